/*
 * A left press hands the move to the window system; other presses, and a move it declines, are
 * left unaccepted.
 */
#include "Tolvane/Design/WindowDrag.h"

#include <QMouseEvent>
#include <QWindow>

namespace tolvane {

WindowDrag::WindowDrag(QLayout* content)
{
    if (content)
        setLayout(content);
}

void WindowDrag::mousePressEvent(QMouseEvent* event)
{
    QWindow* handle = window()->windowHandle();
    event->setAccepted(event->button() == Qt::LeftButton && handle && handle->startSystemMove());
}

} // namespace tolvane
