#pragma once

#include "TolvaneCore/Typing/Keys/Tap.h"

#include <optional>
#include <vector>

namespace tolvane {

/// The word being typed and the taps that made it. `before` is always the field's text in front of the cursor.
class WordTracker {
public:
    /// The taps cover only the end of the word when its beginning was adopted from the field.
    [[nodiscard]] const std::vector<Tap>& taps() const { return m_taps; }
    [[nodiscard]] const QString& word() const { return m_word; }

    void reset() { *this = {}; }
    /// A letter, hyphen or apostrophe joins the word; anything else ends it.
    void typed(const Tap& tap);
    void deleted();
    /// Adopts the field's last word, unless that is the tracked word or a beginning of it: a field may lag behind.
    void sync(const QString& before);
    void forgetPositions();

    /// One tap for each letter of the word, for the decoder. Adopted letters have no position.
    [[nodiscard]] std::vector<Tap> lookupTaps() const;
    [[nodiscard]] bool wasTypedHere() const;
    [[nodiscard]] bool canReplaceWord(const QString& before) const;
    /// `offered`, while the word it was computed for is still the tracked one.
    [[nodiscard]] std::optional<QString> correction(std::optional<QString> offered, const QString& computedFor) const;

    /// The letters, hyphens and apostrophes at the end of `text`.
    [[nodiscard]] static QString lastWord(QStringView text);
    /// Whether a word right after `text` would start a sentence.
    [[nodiscard]] static bool opensSentence(QStringView text);

    /// These ask about the last word of `before`.
    [[nodiscard]] static bool wordOpensSentence(QStringView before);
    [[nodiscard]] static bool wordIsInsideAddress(QStringView before);
    [[nodiscard]] static bool wordFollowsADigit(QStringView before);

    bool operator==(const WordTracker&) const = default;

private:
    std::vector<Tap> m_taps;
    QString m_word;
};

} // namespace tolvane
