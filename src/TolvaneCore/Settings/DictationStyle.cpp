/*
 * Gives each dictation style its shown name and its paragraph for the language model, and handles
 * the choice made on the phone keyboard. `nextOnPhone` steps through `phoneStyles`, while
 * `savePhoneChoice` and `phoneChoice` write and read the selection as raw text under one settings
 * key. Renaming a raw value therefore makes a choice stored under the old one fall back to
 * standard.
 */
#include "TolvaneCore/Settings/DictationStyle.h"

#include "TolvanePlatform/Base/Localized.h"

#include <QSettings>

#include <algorithm>

namespace tolvane {

QString displayName(DictationStyle style)
{
    switch (style) {
    case DictationStyle::messaging: return localized("Messaging");
    case DictationStyle::email: return localized("Email");
    case DictationStyle::code: return localized("Code / terminal");
    case DictationStyle::standard: return localized("Default");
    case DictationStyle::formal: return localized("Formal");
    case DictationStyle::business: return localized("Business");
    case DictationStyle::funny: return localized("Funny");
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn about a new style without a case.
    return {};
}

// The paragraphs are Romanian and bypass `localized`, so the model gets the same text in any
// interface language. Formal, business and funny allow rewording without new ideas, while code
// forbids it.
QString promptInstruction(DictationStyle style)
{
    switch (style) {
    case DictationStyle::messaging:
        return "Mesagerie (chat). Ton casual, natural, exact cum vorbește omul. Fără punct la finalul ultimei "
               "propoziții (păstrează ? și !). Nu face textul formal.";
    case DictationStyle::email:
        return "Email. Propoziții complete, punctuație și majuscule corecte, paragrafe acolo unde vorbitorul schimbă "
               "ideea. Nu adăuga formule de salut sau semnătură dacă nu au fost dictate.";
    case DictationStyle::code:
        return "Cod / terminal. Rescriere minimă: scoate doar filler-ele și pune punctuația necesară. Păstrează exact "
               "termenii tehnici, comenzile, numele de fișiere, flag-urile și identificatorii. Nu reformula nimic.";
    case DictationStyle::standard:
        return "General. Curățare normală: punctuație corectă, fără filler, formulare fidelă vorbitorului.";
    case DictationStyle::formal:
        return "Formal. Ton politicos și îngrijit: propoziții complete, formule de politețe potrivite (în română forma "
               "de politețe «dumneavoastră» doar dacă vorbitorul se adresează cuiva), fără expresii de argou. Poți "
               "reformula ca să sune formal, dar nu adaugi idei și nu schimbi sensul.";
    case DictationStyle::business:
        return "Business. Clar, concis și profesionist, ca într-un mesaj de lucru: fraze scurte și directe, fără "
               "umplutură și fără ezitări. Poți reformula ca să sune profesionist, dar nu adaugi idei, nu adaugi salut "
               "sau semnătură și nu schimbi sensul.";
    case DictationStyle::funny:
        return "Haios. Ton relaxat și jucăuș, cu 1-2 emoji potrivite puse natural în text. Poți reformula ușor ca să "
               "sune amuzant, dar păstrezi exact mesajul și informațiile vorbitorului, fără să adaugi idei noi.";
    }
    return {};
}

DictationStyle nextOnPhone(DictationStyle style)
{
    // A style that the phone lacks, such as code, is not found, so the distance to the end is 0
    // and the first style is returned. Email, the last, has distance 1 and wraps round to the
    // first as well. Formal has distance 5 and moves on to business.
    const auto* current = std::ranges::find(phoneStyles, style);
    return phoneStyles.end() - current > 1 ? *std::next(current) : phoneStyles.front();
}

namespace {
constexpr auto phoneChoiceKey = "phoneDictationStyle";
} // namespace

DictationStyle phoneChoice(const QSettings& store)
{
    const QVariant stored = store.value(phoneChoiceKey);
    // A missing entry comes back as an invalid QVariant, so it ends here together with values of
    // any other type.
    if (stored.typeId() != QMetaType::QString)
        return DictationStyle::standard;
    return fromRawValue<DictationStyle>(stored.toString()).value_or(DictationStyle::standard);
}

void savePhoneChoice(DictationStyle style, QSettings& store)
{
    store.setValue(phoneChoiceKey, rawValue(style));
}

} // namespace tolvane
