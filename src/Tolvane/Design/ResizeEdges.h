#pragma once

#include <QWidget>

namespace tolvane {

/// The invisible border by which a frameless window is resized. It lies over the whole window, but takes the pointer
/// only near the edges.
class ResizeEdges : public QWidget {
    Q_OBJECT

public:
    explicit ResizeEdges(QWidget* window);

    /// Follows the window's outline, so that rounded corners can be gripped too.
    void setOutline(const QPainterPath& inner);

    [[nodiscard]] Qt::Edges edgesAt(QPoint point) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tolvane
