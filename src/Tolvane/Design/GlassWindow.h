#pragma once

#include "Tolvane/Design/Geometry/Shapes.h"

#include <QWidget>

namespace tolvane {

class ResizeEdges;

/// A frameless window in the glass skin, filled with the page colour. It rounds off whatever is painted into its
/// corners, has close and minimise controls within its top left 84 x 40, and is moved by any free spot of its top 40.
/// It has resize edges unless its size is fixed. Closing hides it.
class GlassWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int titleBarHeight = 40;

    explicit GlassWindow(const QString& title);

    /// Fills the window with `content`, which replaces the previous one.
    void setContent(QWidget* content);

    void setCornerRadii(const CornerRadii& radii);
    [[nodiscard]] CornerRadii cornerRadii() const { return m_radii; }
    /// For a window that has its own way out, such as an alert.
    void hideControls();

    /// Shows the window, restored and in front.
    void present();

    /// Puts the controls and edges back on top of a child that was raised.
    void raiseChrome();
    /// Whether `child` is one of those.
    [[nodiscard]] bool isChrome(const QWidget* child) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Frame;

    [[nodiscard]] bool fillsScreen() const { return isMaximized() || isFullScreen(); }
    void layOutChrome();

    CornerRadii m_radii{26, 26, 26, 26};
    QWidget* m_controls;
    ResizeEdges* m_edges;
    Frame* m_frame;
};

} // namespace tolvane
