/*
 * Turns pointer positions near the border of a window into resize cursors and resizes run by the
 * window system. The mask limits where events arrive, and edgesAt then decides which edges they
 * mean.
 */
#include "Tolvane/Design/ResizeEdges.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <QWindow>

namespace tolvane {

namespace {

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

ResizeEdges::ResizeEdges(QWidget* window) : QWidget(window)
{
    // Without tracking, moves would arrive only while a button is down, and the cursor would not
    // change on hovering.
    setMouseTracking(true);
}

void ResizeEdges::setOutline(const QPainterPath& inner)
{
    setGeometry(parentWidget()->rect());
    setMask(QRegion(rect()) - QRegion(inner.toFillPolygon().toPolygon()));
}

Qt::Edges ResizeEdges::edgesAt(QPoint point) const
{
    constexpr int corner = 28;
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < corner);
    edges.setFlag(Qt::TopEdge, point.y() < corner);
    edges.setFlag(Qt::RightEdge, point.x() >= width() - corner);
    edges.setFlag(Qt::BottomEdge, point.y() >= height() - corner);
    return edges;
}

void ResizeEdges::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(cursorFor(edgesAt(event->pos())));
}

void ResizeEdges::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        window()->windowHandle()->startSystemResize(edgesAt(event->pos()));
}

} // namespace tolvane
