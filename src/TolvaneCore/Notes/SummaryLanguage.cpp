/*
 * Works out which language a text is in and builds the prompt text that asks for one. `rule` gives
 * an addition to Romanian instructions and `digestPrompt` a whole prompt, both with the name from
 * `englishName`. `isEnglish` can hold only under the `home` profile, and `dominant` answers only
 * under `other`.
 */
#include "TolvaneCore/Notes/SummaryLanguage.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvanePlatform/Language/LanguageGuess.h"
#include "TolvanePlatform/Language/LanguageNames.h"

namespace tolvane::SummaryLanguage {
namespace {

constexpr auto ruleText =
    "\n\n# Output language: %1\n\n"
    "The instructions above are in Romanian, but the reader speaks %1 and cannot read Romanian. "
    "Write every word in %1. Translate every section heading into %1, and also the words the instructions put in "
    "quotes, such as „Eu”, „Ei” and „Nimic.”. No Romanian word may appear in your answer.";

constexpr auto digestText =
    "You summarise what one person dictated over a period. You get the dictations one per line, as "
    "\"[date time] (where) text\": messages, emails, notes. The text is already clean.\n\n"
    "Write all of it in %1, section headings included. Use exactly these Markdown sections, their titles translated "
    "into %1:\n\n"
    "## In short\n"
    "3–6 sentences: what the person wrote in this period and to whom, by broad themes.\n\n"
    "## Promises and to-dos\n"
    "A list of what they promised or have to do, as \"what · for whom · by when\" (when it was said). "
    "If there is nothing, say so.\n\n"
    "## Topics\n"
    "A short list of the main subjects.\n\n"
    "## People\n"
    "The names mentioned, each with a few words of context. Leave the section out if no name appears.\n\n"
    "Rules:\n"
    "- Invent nothing that is not in the dictations.\n"
    "- No introduction or closing; start directly with the first section.\n"
    "- Keep names, figures, dates and terms exactly.\n"
    "- Do not use the long dash (—).";

} // namespace

QString englishName(const QString& code)
{
    // A code without a known name is used as it is, so the prompt never has a gap.
    return languageName(code, QLocale::c()).value_or(code);
}

QString rule(const std::optional<QString>& code)
{
    const QString base = SpokenLanguages::base(code.value_or(QString()));
    // An empty result means that nothing is added: for no code, for Romanian, which the
    // instructions already use, and for English.
    if (base.isEmpty() || base == u"ro" || base == u"en")
        return {};
    return QString(ruleText).arg(englishName(base));
}

bool isEnglish(const QStringList& texts, const SpokenLanguages& spoken)
{
    if (spoken.profile() != SpokenLanguages::Profile::home || !spoken.codes().contains(u"en"))
        return false;
    // With English but no Romanian there is nothing to tell apart, so the texts are not even read.
    if (!spoken.codes().contains(u"ro"))
        return true;

    // Counted in characters, so one long text outweighs several short ones.
    qsizetype english = 0;
    qsizetype total = 0;
    for (const QString& text : texts) {
        const qsizetype characters = Text::count(text);
        total += characters;
        if (guessLanguage(text) == QString("en"))
            english += characters;
    }
    // English needs more than half: 60 of 100 characters pass, as 100 < 120, but 50 of 100 do not.
    // No text at all gives 0 < 0, so false.
    return total < 2 * english;
}

std::optional<QString> dominant(const QString& text, const SpokenLanguages& spoken)
{
    if (spoken.profile() != SpokenLanguages::Profile::other)
        return std::nullopt;
    // English is a candidate even if it is not among the spoken codes. Codes "zh" and "en" give
    // "en", "zh-Hans", "zh-Hant" and "en" again, and the repeat is then removed.
    QStringList candidates{"en"};
    for (const QString& code : spoken.codes())
        candidates += code == u"zh" ? QStringList{"zh-Hans", "zh-Hant"} : QStringList{code};
    candidates.removeDuplicates();
    return guessLanguage(text, candidates);
}

QString digestPrompt(const QString& code)
{
    // A single `arg` call fills every "%1" in the text.
    return QString(digestText).arg(englishName(code));
}

} // namespace tolvane::SummaryLanguage
