#pragma once

#include "TolvaneCore/Dictation/CorrectionLearner.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvanePlatform/Language/SpellChecker.h"

#include <QStringList>

namespace tolvane {

/// How to tell whether a correction brings new vocabulary, which is the only kind worth learning.
struct LearningSpellCheck {
    enum class Kind {
        check,           ///< A word is new unless one of `languages` knows it.
        learnEverything, ///< Romanian cannot be checked, so every correction counts as new.
        learnNothing,    ///< One of the spoken languages cannot be checked, so none does.
    };

    Kind kind = Kind::learnNothing;
    QStringList languages;

    /// `available` are the spell checker's languages.
    [[nodiscard]] static LearningSpellCheck plan(const SpokenLanguages& spoken, const QStringList& available);

    /// Carries out the plan. It may have to load a word list, so keep it off the main thread.
    [[nodiscard]] bool worthLearning(const CorrectionLearner::Correction& correction, SpellChecker& checker) const;

    bool operator==(const LearningSpellCheck&) const = default;
};

} // namespace tolvane
