#pragma once

#include "Tolvane/Dashboard/Model/NoteCache.h"

#include <QPlainTextEdit>

namespace tolvane {

/// A note's transcript, to read and to copy from. Only what is in view is laid out, so its length does not matter.
class TranscriptView : public QPlainTextEdit {
    Q_OBJECT

public:
    TranscriptView();

    /// The reader's place is kept.
    void showNote(const SharedNote& note);
    /// Leaves only the lines in which `text` occurs; a blank one leaves all.
    void setFilter(const QString& text);
    /// Brings the line that was being spoken at `time` to the top, and marks it.
    void scrollTo(Seconds time);

    /// When the line at the top was spoken.
    [[nodiscard]] Seconds timeAtTop() const;

private:
    void fill();
    [[nodiscard]] QTextBlock blockAt(Seconds time) const;
    void bringToTop(const QTextBlock& block);

    SharedNote m_note;
    QString m_filter;
    /// One for each block of the text.
    std::vector<Seconds> m_starts;
};

} // namespace tolvane
