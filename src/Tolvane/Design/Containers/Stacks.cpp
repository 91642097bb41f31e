#include "Tolvane/Design/Containers/Stacks.h"

#include "TolvanePlatform/Base/Overloaded.h"

#include <memory>

namespace tolvane {

namespace {

template <class Box>
Box* stackOf(const std::vector<StackItem>& items, int spacing, const QMargins& margins)
{
    auto* stack = new Box;
    stack->setSpacing(spacing);
    stack->setContentsMargins(margins);
    for (const StackItem& item : items)
        append(stack, item);
    return stack;
}

/// Unless it is aligned, a widget that cannot grow keeps the whole stack from growing across.
Qt::Alignment alignmentIn(const QBoxLayout* stack, const QWidget* widget)
{
    const auto isRigid = [](QSizePolicy::Policy policy, int maximum) {
        return policy == QSizePolicy::Fixed || policy == QSizePolicy::Maximum || maximum < QWIDGETSIZE_MAX;
    };
    const bool isNarrow = isRigid(widget->sizePolicy().horizontalPolicy(), widget->maximumWidth()) &&
                          widget->sizePolicy().horizontalPolicy() != QSizePolicy::Expanding;
    return stack->direction() == QBoxLayout::TopToBottom && isNarrow ? Qt::AlignLeft : Qt::Alignment();
}

} // namespace

QVBoxLayout* vstack(const std::vector<StackItem>& items, int spacing, const QMargins& margins)
{
    return stackOf<QVBoxLayout>(items, spacing, margins);
}

QHBoxLayout* hstack(const std::vector<StackItem>& items, int spacing, const QMargins& margins)
{
    return stackOf<QHBoxLayout>(items, spacing, margins);
}

void append(QBoxLayout* stack, const StackItem& item)
{
    const auto addWidget = [stack](QWidget* widget) {
        if (widget)
            stack->addWidget(widget, 0, alignmentIn(stack, widget));
    };
    std::visit(Overloaded{addWidget, [stack](QLayout* layout) { stack->addLayout(layout); },
                          [stack](Stretch) { stack->addStretch(); },
                          [stack](Space space) { stack->addSpacing(space.length); },
                          [stack](Aligned aligned) { stack->addWidget(aligned.widget, 0, aligned.alignment); },
                          [stack](Stretched stretched) { stack->addWidget(stretched.widget, 1); }},
               item);
}

QWidget* boxed(QLayout* layout)
{
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

void clearLayout(QLayout* layout)
{
    while (const std::unique_ptr<QLayoutItem> item{layout->takeAt(0)}) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* nested = item->layout()) {
            clearLayout(nested);
        }
    }
}

} // namespace tolvane
