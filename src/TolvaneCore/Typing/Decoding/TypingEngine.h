#pragma once

#include "TolvaneCore/Typing/Decoding/TypingContext.h"
#include "TolvaneCore/Typing/Decoding/TypingResult.h"
#include "TolvaneCore/Typing/Decoding/TypingTuning.h"
#include "TolvaneCore/Typing/Words/ShippedWords.h"

#include <map>

namespace tolvane {

/// The decoder of a Romanian and English touch keyboard. It never changes and never fails, and any number of
/// threads may use it at once.
class TypingEngine {
public:
    using Language = LanguageTables;
    using Tuning = TypingTuning;

    struct Frequencies {
        std::optional<Zipf> ro;
        std::optional<Zipf> en;

        /// 0 when neither language has the word.
        [[nodiscard]] Zipf highest() const { return std::max(ro, en).value_or(0); }
    };

    TypingEngine(Language romanian, Language english, KeyGeometry geometry, Tuning tuning = {});

    [[nodiscard]] const ShippedWords& shipped() const { return m_shipped; }
    [[nodiscard]] const KeyGeometry& geometry() const { return m_geometry; }
    [[nodiscard]] const Tuning& tuning() const { return m_tuning; }

    /// Decodes the taps of one word. The correction may be several words that had run together.
    [[nodiscard]] TypingResult result(Taps taps, const TypingContext& context) const;

    /// These take a word in lower case.
    [[nodiscard]] Frequencies zipf(const QString& word) const;
    /// False also for a rare word of the language that the user is clearly not writing in.
    [[nodiscard]] bool treatsAsWord(const QString& word, const TypingContext& context) const;

    /// Up to two words that usually follow `previous`.
    [[nodiscard]] QStringList predictions(const QString& previous, LanguageGuess language) const;

    /// The odds of each letter coming after `prefix`, without Romanian diacritics. They sum to 1, or there are none.
    [[nodiscard]] std::map<char16_t, float> nextLetters(const QString& prefix) const;

    /// The same odds by key, for `KeyResolver`, and beside them the space bar's odds of ending the word.
    /// None unless the taps are real touches that may be corrected.
    [[nodiscard]] std::map<QString, float> likelyLetters(Taps taps) const;

    /// `word` with a capital first letter if `model` has one.
    [[nodiscard]] static QString cased(const QString& word, const QString& model);

    /// How many letters must be added, dropped, changed or swapped with a neighbour. Diacritics do not count.
    [[nodiscard]] static qsizetype changedLetters(const QString& from, const QString& to);

private:
    ShippedWords m_shipped;
    KeyGeometry m_geometry;
    Tuning m_tuning;
};

} // namespace tolvane
