/*
 * Normalises the user's language codes and derives from them the codes for live streaming, the
 * filler-word pattern and the names to display. The constructor builds the clean list once, and
 * `profile` sorts it into one of three groups, which selects the fillers and the form of the
 * streaming codes. The raw codes are kept as well, because the home profile streams with them.
 */
#include "TolvaneCore/Settings/SpokenLanguages.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Language/LanguageNames.h"

#include <algorithm>

namespace tolvane {
namespace {

QString fillers(SpokenLanguages::Profile profile)
{
    switch (profile) {
    // After a number, "mm" is millimetres.
    case SpokenLanguages::Profile::home:
        // One lookbehind spares "5mm" and the other "5 mm", while "mm" after a word still counts
        // as a filler.
        return R"(ă{1,}|ăă+|î{2,}|(?<!\p{N})(?<!\p{N}\h)m{2,}|hm+|ăhm|eh+m*|uh+|um+|erm)";
    case SpokenLanguages::Profile::mixed: return "ăhm|hm+|uh+|ă{1,}|î{2,}";
    case SpokenLanguages::Profile::other: return "ăhm|hm+|uh+";
    }
    return {};
}

} // namespace

const QStringList& SpokenLanguages::live()
{
    static const QStringList codes{"ro", "en", "es", "fr", "de", "it", "pt", "nl",
                                   "sv", "ru", "tr", "ja", "ca", "zh", "ko", "hi"};
    return codes;
}

const QStringList& SpokenLanguages::finalOnly()
{
    static const QStringList codes{"pl", "id"};
    return codes;
}

const QStringList& SpokenLanguages::offered()
{
    static const QStringList codes = live() + finalOnly();
    return codes;
}

QString SpokenLanguages::base(const QString& code)
{
    // "PT_br" gives "pt". A blank code or a bare "-" leaves no parts and gives an empty string,
    // which the constructor drops.
    return Text::trimmedSpaces(code.toLower()).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts).value(0);
}

QString SpokenLanguages::name(const QString& code, const QLocale& locale)
{
    const QString name = languageName(code, locale).value_or(code);
    return name == code ? code : Text::capitalizingFirst(name);
}

SpokenLanguages::SpokenLanguages(QStringList codes) : m_raw(std::move(codes))
{
    for (const QString& raw : std::as_const(m_raw)) {
        const QString code = base(raw);
        // Comparing base codes makes "en-US" and "en-GB" a single "en", at the place of the first.
        if (!code.isEmpty() && code != "auto" && !m_codes.contains(code))
            m_codes.append(code);
    }
}

SpokenLanguages::Profile SpokenLanguages::profile() const
{
    // `all_of` is true for an empty list, which is how choosing nothing counts as home.
    if (std::ranges::all_of(m_codes, [](const QString& code) { return code == u"ro" || code == u"en"; }))
        return Profile::home;
    return m_codes.contains(u"ro") ? Profile::mixed : Profile::other;
}

bool SpokenLanguages::hasLiveText() const
{
    return m_codes.isEmpty() || std::ranges::any_of(m_codes, [](const QString& code) { return live().contains(code); });
}

QStringList SpokenLanguages::liveStreamCodes() const
{
    // The raw codes keep their regions and any "auto". The other profiles send base codes without
    // the final-only languages: {"pt-BR", "pl"} gives {"pt"}, and {"pl"} alone gives an empty
    // list.
    if (profile() == Profile::home)
        return m_raw;
    QStringList codes = m_codes;
    codes.removeIf([](const QString& code) { return !live().contains(code); });
    return codes;
}

QString SpokenLanguages::fillerPattern() const
{
    // The letter checks on both sides keep "uh" from matching inside "huh". The pattern is in
    // lower case and sets no case option, so matching "Uh" is up to whoever compiles it.
    return R"((?<![\p{L}])(?:)" + fillers(profile()) + R"()(?![\p{L}])[,.]?)";
}

QString SpokenLanguages::names(const QLocale& locale, const QStringList& excluding) const
{
    QStringList names;
    for (const QString& code : m_codes) {
        // The comparison is with base codes, so `excluding` must hold "pt" rather than "pt-BR" to
        // have an effect.
        if (!excluding.contains(code))
            names.append(languageName(code, locale).value_or(code));
    }
    return names.join(", ");
}

} // namespace tolvane
