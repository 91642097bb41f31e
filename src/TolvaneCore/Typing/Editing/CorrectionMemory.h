#pragma once

#include "TolvaneCore/Typing/Editing/UndoCounts.h"

namespace tolvane {

/// The last correction, for as long as it can be taken back, and the corrections that the user has refused.
class CorrectionMemory {
public:
    struct Correction {
        QString original;
        QString replacement;
        /// What was typed after the word.
        QString ending;
        /// The field's text after the cursor.
        QString after;
        bool atSentenceStart = false;
    };

    /// What a take-back does to the field. The backspace that asked for it uses up the ending's last character.
    struct Undo {
        qsizetype deleteCount = 0;
        QString insert;
        QString original;
        bool atSentenceStart = false;

        bool operator==(const Undo&) const = default;
    };

    explicit CorrectionMemory(UndoCounts undos = {}) : m_undos(std::move(undos)) {}

    [[nodiscard]] const UndoCounts& undos() const { return m_undos; }
    /// Merges saved counts with those gathered since.
    void restore(UndoCounts saved);

    void applied(Correction correction) { m_last = std::move(correction); }

    /// Nothing once the text around the cursor is no longer as the correction left it.
    [[nodiscard]] std::optional<Undo> undoable(const QString& before, const QString& after) const;

    /// Counts a take-back, and returns whether `word` has been restored before.
    bool undone(const QString& word, std::optional<QUuid> field, bool atSentenceStart);

    /// The restored word was edited, so it was not what the user meant either and its take-back does not count.
    /// Returns whether there was one.
    bool wordChanged();

    /// `word` is finished and nothing can be taken back any more. If it was just restored for at least the second
    /// time, returns it as a dictionary would spell it.
    std::optional<QString> stood(const QString& word);

    /// One take-back refuses a word's correction in that field, and two refuse it everywhere.
    [[nodiscard]] bool isRefused(const QString& word, std::optional<QUuid> field) const;

private:
    struct Restored {
        QString word;
        std::optional<QUuid> previousField;
    };

    void forgetWord();

    UndoCounts m_undos;
    std::optional<Correction> m_last;
    std::optional<Restored> m_restored;
    std::optional<QString> m_earned;
};

} // namespace tolvane
