#pragma once

#include "Tolvane/Design/Geometry/DotFit.h"

#include <QWidget>

#include <vector>

namespace tolvane {

/// Audio levels as columns of dots that grow from the middle row, the newest on the right.
class DotWave : public QWidget {
    Q_OBJECT

public:
    DotWave(const QColor& color, double dot, double gap, int rows);

    /// Oldest first, in 0...1.
    void setLevels(std::vector<float> levels);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<float> m_levels;
    QColor m_color;
    DotSize m_size;
    int m_rows;
};

} // namespace tolvane
