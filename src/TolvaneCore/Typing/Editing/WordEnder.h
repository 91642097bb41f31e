#pragma once

#include "TolvaneCore/Typing/Editing/CorrectionMemory.h"
#include "TolvaneCore/Typing/Editing/WordField.h"
#include "TolvaneCore/Typing/Editing/WordTracker.h"

namespace tolvane {

/// Applies a word's correction when the word ends, and takes it back on a backspace.
///
/// After a period or a colon the correction waits for a space or a line break, so that abbreviations and addresses
/// are left alone. The caller makes sure that the tracked word really stands before the cursor.
class WordEnder {
public:
    struct Finished {
        /// The word as it now stands; empty while its correction waits, and after a take-back.
        QString written;
        /// A word the user has restored twice or more, reported once.
        std::optional<QString> kept;
        /// Whether a plain space ended the word, so that the next one follows on from it.
        bool carriesOn = false;

        bool operator==(const Finished&) const = default;
    };

    /// Whether `text` is one of the punctuation marks that end a word.
    [[nodiscard]] static bool endsWord(const QString& text);

    /// Ends the tracked word, replacing it by `fix` if there is one, and always writes `ending`.
    Finished finish(const QString& ending, const std::optional<QString>& fix, WordTracker& tracker,
                    CorrectionMemory& memory, WordField& field);

    /// Nothing, with nothing changed, when there is no correction to take back and the backspace is an ordinary one.
    [[nodiscard]] static std::optional<Finished> takeBack(WordTracker& tracker, CorrectionMemory& memory,
                                                          std::optional<QUuid> fieldID, WordField& field);

private:
    struct Waiting {
        QString word;
        std::optional<QString> fix;
        QString ending;
        QString after;
        bool atSentenceStart = false;

        [[nodiscard]] bool isStillIn(const WordField& field) const;
        /// Applies the fix, if any, just before `nextEnding` is written. Returns the word as it then stands.
        QString settle(const QString& nextEnding, CorrectionMemory& memory, WordField& field) const;
    };

    std::optional<Waiting> m_waiting;
};

} // namespace tolvane
