/*
 * Gives a plain text edit a custom field face, painted on the editor itself beneath a see-through
 * viewport that draws the text. The size hint is worked out from the number of visible lines.
 */
#include "Tolvane/Design/Controls/TextEditor.h"

#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/TextLines.h"

namespace tolvane {

namespace {

constexpr QMargins padding(5, 3, 3, 3);

} // namespace

TextEditor::TextEditor(const QString& name, const QString& placeholder, int visibleLines) : m_visibleLines(visibleLines)
{
    setAccessibleName(name);
    setPlaceholderText(placeholder);
    setFont(Fonts::system());
    setTabChangesFocus(true);
    setFrameShape(NoFrame);
    setViewportMargins(padding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Otherwise the viewport's background would cover the face that `event` paints.
    viewport()->setAutoFillBackground(false);
}

QSize TextEditor::sizeHint() const
{
    // Qt rounds each line up, and shows a scroll bar when the last one fits only just.
    const int text = m_visibleLines * (lineHeight(font()) + 1) + 2 * qRound(document()->documentMargin()) + 1;
    // The padding adds 8 to the width and 6 to the height, matching the viewport margins.
    return QSize(240, text).grownBy(padding);
}

bool TextEditor::event(QEvent* event)
{
    // The viewport gets its own paint events, so this one is for the area of the editor around and
    // behind it.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        paintFieldFace(painter, rect(), palette().color(QPalette::Text), hasFocus());
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The face depends on the focus and lies on the editor, so the editor must be repainted,
        // not just its viewport.
        QWidget::update();
    }
    return QPlainTextEdit::event(event);
}

} // namespace tolvane
