/*
 * Draws recent audio levels as a fixed number of dot rows, with as many columns as fit the width.
 * setLevels() stores the levels and asks for a repaint only when they differ. Painting turns them
 * into one reach per column and picks a lit or an unlit stamp for each dot.
 */
#include "Tolvane/Design/Displays/DotWave.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Displays/DotStamp.h"
#include "Tolvane/Design/Geometry/DotLayout.h"

#include <QtMath>

namespace tolvane {

DotWave::DotWave(const QColor& color, double dot, double gap, int rows) : m_color(color), m_size{dot, gap}, m_rows(rows)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hideFromAssistiveTechnology(this);
}

void DotWave::setLevels(std::vector<float> levels)
{
    if (levels == m_levels)
        return;
    m_levels = std::move(levels);
    update();
}

QSize DotWave::sizeHint() const
{
    return {0, qCeil(m_size.pitch() * m_rows)};
}

void DotWave::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DotStamp lit(painter, m_size.dot, m_color, false);
    DotStamp unlit(painter, m_size.dot, unlitDotColor(), false);
    const int columns = m_size.columnsIn(width());
    const std::vector<int> reach = DotLayout::waveReach(m_levels, columns, m_rows);
    // No gap follows the last row, so one gap is taken off the block's height before centring.
    // Seven rows of dot 3 and gap 1 are 27 high, which leaves 6.5 above them in a height of 40,
    // before snapping.
    const QPointF origin(0, snapped((height() - m_size.pitch() * m_rows + m_size.gap) / 2, painter));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < m_rows; ++row) {
            // With 7 rows the middle is row 3, so a reach of 1 lights rows 2 to 4, and a reach of
            // 0 lights row 3 alone.
            DotStamp& dot = std::abs(row - m_rows / 2) <= reach[column] ? lit : unlit;
            dot.stamp(origin + QPointF(column, row) * m_size.pitch());
        }
    }
}

} // namespace tolvane
