/*
 * Two editors that use Qt's modified flag to tell typed text from stored text. Typing sets the
 * flag and a commit clears it; while it is set, showStored() leaves the visible text alone.
 */
#include "Tolvane/Dashboard/Lists/StoredField.h"

#include <QKeyEvent>

namespace tolvane {

StoredField::StoredField(const QString& name, const QString& placeholder, Commit commit) : TextField(name, placeholder)
{
    connect(this, &QLineEdit::editingFinished, this, [this, commit = std::move(commit)] {
        // Return and the later loss of focus can both emit editingFinished. The flag is cleared
        // before the commit, so the second one finds nothing to store.
        if (!isModified())
            return;
        setModified(false);
        commit(text());
    });
}

void StoredField::showStored(const QString& text)
{
    // Kept even during an edit, so that Escape goes back to the newest stored text.
    m_stored = text;
    if (isModified() || text == this->text())
        return;
    setText(text);
    if (!hasFocus())
        setCursorPosition(0);
}

void StoredField::keyPressEvent(QKeyEvent* event)
{
    // setText() also clears the modified flag, so leaving the field afterwards commits nothing.
    if (event->key() == Qt::Key_Escape && isModified())
        setText(m_stored);
    else
        TextField::keyPressEvent(event);
}

StoredEditor::StoredEditor(const QString& name, const QString& placeholder, int visibleLines, Commit commit)
    : TextEditor(name, placeholder, visibleLines), m_commit(std::move(commit))
{}

void StoredEditor::showStored(const QString& text)
{
    if (!document()->isModified() && text != toPlainText())
        setPlainText(text);
}

void StoredEditor::focusOutEvent(QFocusEvent* event)
{
    TextEditor::focusOutEvent(event);
    if (!document()->isModified())
        return;
    document()->setModified(false);
    m_commit(toPlainText());
}

} // namespace tolvane
