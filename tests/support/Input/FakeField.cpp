/*
 * Keeps a text and a selection under one lock, and answers accessibility calls from them as the
 * public switches tell. Typing goes around those switches.
 */
#include "support/Input/FakeField.h"

namespace tolvane {

void FakeField::setText(const QString& text)
{
    const std::scoped_lock lock(m_mutex);
    m_text = text;
    m_start = text.size();
    m_length = 0;
}

void FakeField::select(qsizetype start, qsizetype length)
{
    const std::scoped_lock lock(m_mutex);
    m_start = start;
    m_length = length;
}

void FakeField::type(const QString& text)
{
    const std::scoped_lock lock(m_mutex);
    // The exchange empties the selection, so typing "X" over 2 characters at position 3 leaves the
    // caret at 4 with nothing selected.
    m_text.replace(m_start, std::exchange(m_length, 0), text);
    m_start += text.size();
}

QString FakeField::text() const
{
    const std::scoped_lock lock(m_mutex);
    return m_text;
}

std::optional<QString> FakeField::value()
{
    return isReadable ? std::optional(text()) : std::nullopt;
}

std::optional<QString> FakeField::selectedText()
{
    const std::scoped_lock lock(m_mutex);
    return isReadable ? std::optional(m_text.mid(m_start, m_length)) : std::nullopt;
}

std::optional<qsizetype> FakeField::caretIn(const QString&)
{
    const std::scoped_lock lock(m_mutex);
    return hasCaret ? std::optional(m_start) : std::nullopt;
}

AccessibleElement::Edit FakeField::replaceSelection(const QString& text)
{
    // No lock is held here, since type() takes the same mutex, which cannot be locked twice by one
    // thread.
    if (answer == Edit::accepted && !ignoresEdits)
        type(text);
    return answer;
}

} // namespace tolvane
