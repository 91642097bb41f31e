#pragma once

#include "Tolvane/Design/Geometry/SidebarSpring.h"
#include "Tolvane/Design/Paint/FrameClock.h"

#include <QWidget>

namespace tolvane {

/// The highlight behind the selected row: a tab in the page's colour that flares into the page, or a circle in the
/// rail. It lies over the whole sidebar, and draws frames only while it travels.
class SelectedShape : public QWidget {
    Q_OBJECT

public:
    SelectedShape(int index, QWidget* sidebar, Clock& clock);

    void setIndex(int index);
    /// From 0 in the rail to 1 in the open sidebar.
    void setOpenness(double openness);

    [[nodiscard]] const SidebarSpring& spring() const { return m_spring; }
    [[nodiscard]] bool isMoving() const { return m_frames.isRunning(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();
    void settle();
    /// Repaints only the band that the tab left and the one it took, since the sidebar beneath is costly to paint.
    void moveTo(const SidebarSpring& spring);
    [[nodiscard]] QRect band() const;
    [[nodiscard]] double flare() const;

    int m_index;
    double m_openness = 1;
    SidebarSpring m_spring;
    Seconds m_lastFrame{};
    Seconds m_restsAt{};
    FrameClock m_frames;
};

} // namespace tolvane
