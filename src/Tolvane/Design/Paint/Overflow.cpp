/*
 * Paints the part of a widget's picture that lies outside it onto its ancestors. When the widget
 * is shown, Overflow joins an OverflowLayer on each ancestor in reach; the layer filters that
 * ancestor's paint events and calls paintOn for each picture once the ancestor has painted itself.
 * Hiding or destroying detaches it again, and update() repaints both the old area and the new.
 */
#include "Tolvane/Design/Paint/Overflow.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>

namespace tolvane {

/// Paints what overflows from a widget's descendants onto it.
class OverflowLayer : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static OverflowLayer* of(QWidget* widget)
    {
        // The layer is a direct child of its widget, so there is one per widget and it is deleted
        // along with it.
        auto* layer = widget->findChild<OverflowLayer*>(QString(), Qt::FindDirectChildrenOnly);
        return layer ? layer : new OverflowLayer(widget);
    }

    void add(Overflow* overflow) { m_overflows.push_back(overflow); }
    void remove(Overflow* overflow) { std::erase(m_overflows, overflow); }

private:
    explicit OverflowLayer(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !m_overflows.empty()) {
            // The widget paints first, so the picture lands on top of its background but beneath
            // its children, which Qt paints later. Returning true keeps the widget from painting
            // again and covering it.
            watched->event(event);
            for (const Overflow* overflow : m_overflows)
                overflow->paintOn(widget, static_cast<QPaintEvent*>(event)->rect());
            return true;
        }
        if (event->type() == QEvent::Move) {
            for (Overflow* overflow : m_overflows) {
                // A widget gets no move event when an ancestor moves, yet its place in the
                // outermost one changes. A move of the outermost itself changes nothing within it.
                if (overflow->m_outermost != widget)
                    overflow->update();
            }
        }
        return false;
    }

    std::vector<Overflow*> m_overflows;
};

namespace {

/// The next widget outwards that a picture may spill onto.
QWidget* surroundings(const QWidget* widget)
{
    if (widget->isWindow())
        return nullptr;
    QWidget* parent = widget->parentWidget();
    return qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) ? nullptr : parent;
}

} // namespace

Overflow::Overflow(QWidget* widget, std::function<void(QPainter&)> draw) : m_widget(widget), m_draw(std::move(draw))
{
    widget->installEventFilter(this);
}

Overflow::~Overflow()
{
    detach();
}

void Overflow::setReach(const QMargins& reach)
{
    m_reach = reach;
    update();
}

void Overflow::update()
{
    m_widget->update();
    // The ancestry is checked because the widget may have a new parent by now, and mapTo needs a
    // real ancestor.
    if (m_outermost && m_outermost->isAncestorOf(m_widget)) {
        m_outermost->update(m_area);
        m_area = areaIn(m_outermost);
        m_outermost->update(m_area);
    }
}

bool Overflow::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show: attach(); break;
    case QEvent::Hide: detach(); break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange: update(); break;
    default: break;
    }
    return false;
}

void Overflow::attach()
{
    detach();
    for (QWidget* ancestor = surroundings(m_widget); ancestor; ancestor = surroundings(ancestor)) {
        m_layers.emplace_back(OverflowLayer::of(ancestor))->add(this);
        m_outermost = ancestor;
    }
    update();
}

void Overflow::detach()
{
    for (const auto& layer : std::exchange(m_layers, {})) {
        if (layer)
            layer->remove(this);
    }
    if (m_outermost)
        m_outermost->update(m_area);
    m_outermost.clear();
    m_area = {};
}

void Overflow::paintOn(QWidget* ancestor, const QRect& exposed) const
{
    if (!ancestor->isAncestorOf(m_widget))
        return;
    const QRect area = areaIn(ancestor) & exposed;
    if (area.isEmpty())
        return;
    // `branch` is the ancestor's child that holds the widget; what lies within it is left to the
    // inner layers. A 20 x 20 widget at 10,10 in a 40 x 40 panel at 50,50, with a reach of 15,
    // covers 45 to 95 in the window, which paints just the 5 pixels around the panel.
    const QWidget* branch = m_widget;
    while (branch->parentWidget() != ancestor)
        branch = branch->parentWidget();
    const QRegion leftOut = QRegion(area) - branch->geometry();
    if (leftOut.isEmpty())
        return;

    QPainter painter(ancestor);
    painter.setClipRegion(leftOut);
    painter.translate(m_widget->mapTo(ancestor, QPoint()));
    painter.setRenderHint(QPainter::Antialiasing);
    m_draw(painter);
}

QRect Overflow::areaIn(const QWidget* ancestor) const
{
    return QRect(m_widget->mapTo(ancestor, QPoint()), m_widget->size()) + m_reach;
}

} // namespace tolvane

#include "Overflow.moc"
