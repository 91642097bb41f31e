/*
 * Walks the widgets under a root in layout order, gathers those that can take the focus, and
 * chains each to the next.
 */
#include "Tolvane/Dashboard/Lists/TabOrder.h"

#include <QLayout>
#include <QScrollArea>

namespace tolvane {
namespace {

void collect(QWidget* widget, QWidgetList& stops);

void collect(const QLayout* layout, QWidgetList& stops)
{
    for (int index = 0; QLayoutItem* item = layout->itemAt(index); ++index) {
        if (item->widget())
            collect(item->widget(), stops);
        else if (item->layout())
            collect(item->layout(), stops);
    }
}

void collect(QWidget* widget, QWidgetList& stops)
{
    // A hidden widget is left out with all it holds, so the order has to be set again once it is
    // shown.
    if (widget->isHidden() || widget->isWindow())
        return;
    // A widget with a focus proxy passes its focus on, so it is no stop of its own.
    if (widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
        stops.append(widget);
    // The contents of a scroll area hang on its inner widget, so the walk goes on there.
    if (const auto* area = qobject_cast<QScrollArea*>(widget)) {
        collect(area->widget(), stops);
    } else if (widget->layout()) {
        collect(widget->layout(), stops);
    } else {
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            collect(child, stops);
    }
}

} // namespace

void orderTabsByLayout(QWidget* root)
{
    QWidgetList stops;
    collect(root, stops);
    for (qsizetype index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);
}

} // namespace tolvane
