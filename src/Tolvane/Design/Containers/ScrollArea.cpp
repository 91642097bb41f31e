#include "Tolvane/Design/Containers/ScrollArea.h"

#include "Tolvane/Design/Containers/Stacks.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace tolvane {

ScrollArea::ScrollArea(QLayout* content)
{
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(boxed(vstack({content, Stretch{}}, 0)));
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void ScrollArea::scrollTo(const QWidget* widget, int margin)
{
    finishLayout();
    verticalScrollBar()->setValue(widget->mapTo(this->widget(), QPoint()).y() - margin);
}

void ScrollArea::scrollToEnd()
{
    finishLayout();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ScrollArea::finishLayout()
{
    // Each round carries a change of size one widget further out.
    constexpr int deepestNesting = 8;
    for (int round = 0; round < deepestNesting; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace tolvane
