/*
 * Chooses which spell-check languages can tell new words from known ones, then applies that choice
 * to single corrections. The plan is made from the spoken languages and the checker's list, and
 * judging a correction needs only the plan and the checker.
 */
#include "TolvaneCore/Dictation/LearningSpellCheck.h"

#include <algorithm>

namespace tolvane {
namespace {

// Prefers the exact code and otherwise takes the first regional form, so "pt" may give "pt_BR".
// The underscore keeps a longer code with the same first letters from matching.
std::optional<QString> checkerLanguage(const QString& code, const QStringList& available)
{
    if (available.contains(code))
        return code;
    const auto regional =
        std::ranges::find_if(available, [&](const QString& name) { return name.startsWith(code + '_'); });
    return regional == available.end() ? std::nullopt : std::optional(*regional);
}

} // namespace

LearningSpellCheck LearningSpellCheck::plan(const SpokenLanguages& spoken, const QStringList& available)
{
    QStringList languages;
    if (spoken.profile() == SpokenLanguages::Profile::home) {
        if (!available.contains(u"ro"))
            return {Kind::learnEverything, {}};
        languages.append("ro");
    } else {
        for (const QString& code : spoken.codes()) {
            const auto language = checkerLanguage(code, available);
            // Words of an unchecked language would all look new, so a single gap gives up the
            // whole plan.
            if (!language)
                return {Kind::learnNothing, {}};
            languages.append(*language);
        }
    }
    // Known English words then do not pass for new vocabulary, even if English is not among the
    // spoken languages.
    if (available.contains(u"en") && !languages.contains(u"en"))
        languages.append("en");
    return {Kind::check, languages};
}

bool LearningSpellCheck::worthLearning(const CorrectionLearner::Correction& correction, SpellChecker& checker) const
{
    if (kind != Kind::check)
        return kind == Kind::learnEverything;
    // A word counts as known as soon as one language knows it.
    return CorrectionLearner::worthLearning(correction, [&](const QString& word) {
        return std::ranges::any_of(languages, [&](const QString& language) { return checker.knows(word, language); });
    });
}

} // namespace tolvane
