/*
 * Lays its items out in lines that break where the width runs out. `frames` works on sizes alone;
 * `framesFor` hands it the sizes of the visible items and puts the hidden ones back as empty
 * frames. `sizeHint`, `heightForWidth` and `setGeometry` all go through `framesFor`, so the height
 * announced for a width matches the lines that are then placed.
 */
#include "Tolvane/Settings/WrappingRow.h"

#include <QWidget>

#include <algorithm>
#include <limits>

namespace tolvane {

WrappingRow::WrappingRow(double spacing) : m_spacing(spacing) {}

WrappingRow::~WrappingRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

std::vector<QRectF> WrappingRow::frames(double width, const std::vector<QSizeF>& sizes, double spacing)
{
    std::vector<QRectF> frames;
    frames.reserve(sizes.size());
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    for (const QSizeF& size : sizes) {
        // `x` already includes the gap after the previous item. With width 100, spacing 8 and
        // items 40, 50 and 30 wide, the second starts at 48 and ends at 98, which fits; the third
        // would start at 106, so it opens a new line at 0.
        if (x > 0 && x + size.width() > width) {
            y += lineHeight + spacing;
            x = 0;
            lineHeight = 0;
        }
        frames.emplace_back(QPointF(x, y), size);
        x += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    return frames;
}

void WrappingRow::addItem(QLayoutItem* item)
{
    // The layout owns the item from here until `takeAt` hands it out; the destructor deletes those
    // still held.
    m_items.push_back(item);
    invalidate();
}

QLayoutItem* WrappingRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* WrappingRow::takeAt(int index)
{
    // The null for an index out of range is also what ends the destructor's loop once no item is
    // left.
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

QSize WrappingRow::sizeHint() const
{
    // With infinite width nothing wraps, so the preferred size is a single line.
    return extent(framesFor(std::numeric_limits<double>::infinity())).toSize() +
           QSize(contentsMargins().left() + contentsMargins().right(),
                 contentsMargins().top() + contentsMargins().bottom());
}

QSize WrappingRow::minimumSize() const
{
    // As narrow as the widest item, and one line high: the height that a width needs comes from `heightForWidth`.
    // The height of the narrowest arrangement, one item to a line, would hold for every width, and a scrolling page
    // would keep that much room under its last row.
    QSizeF largest;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            largest = largest.expandedTo(item->sizeHint());
    }
    const QMargins margins = contentsMargins();
    return QSize(static_cast<int>(std::ceil(largest.width())), static_cast<int>(std::ceil(largest.height()))) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int WrappingRow::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const double inner = width - margins.left() - margins.right();
    return static_cast<int>(std::ceil(extent(framesFor(inner)).height())) + margins.top() + margins.bottom();
}

void WrappingRow::setGeometry(const QRect& bounds)
{
    QLayout::setGeometry(bounds);
    const QRect inner = bounds.marginsRemoved(contentsMargins());
    const auto placed = framesFor(inner.width());
    // `framesFor` returns a frame for hidden items too, so index `i` means the same item in both
    // lists.
    for (std::size_t i = 0; i < std::min(placed.size(), m_items.size()); ++i)
        m_items[i]->setGeometry(placed[i].translated(inner.topLeft()).toAlignedRect());
}

std::vector<QRectF> WrappingRow::framesFor(double width) const
{
    std::vector<QSizeF> sizes;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            sizes.emplace_back(item->sizeHint());
    }
    // Hidden widgets take no room: they keep an empty frame where they stand.
    std::vector<QRectF> visible = frames(width, sizes, m_spacing);
    std::vector<QRectF> all;
    auto next = visible.begin();
    // `next` moves on only for a visible item: with the second of three hidden, the result is the
    // first frame, an empty one, then the second frame.
    for (const QLayoutItem* item : m_items)
        all.push_back(item->isEmpty() ? QRectF() : *next++);
    return all;
}

QSizeF WrappingRow::extent(const std::vector<QRectF>& frames)
{
    QSizeF size;
    for (const QRectF& frame : frames) {
        size.setWidth(std::max(size.width(), frame.right()));
        size.setHeight(std::max(size.height(), frame.bottom()));
    }
    return size;
}

} // namespace tolvane
