#pragma once

#include "Tolvane/Design/Controls/Control.h"
#include "Tolvane/Design/Paint/AnimatedValue.h"
#include "Tolvane/Design/Paint/Symbol.h"
#include "Tolvane/State/Sections.h"

namespace tolvane {

/// One section of the sidebar. It is checked while selected, and leaves the keyboard to the group around it.
class SidebarRow : public Control {
    Q_OBJECT

public:
    SidebarRow(DashboardSection section, Action action, Clock& clock);

    /// How far a row stands from the sidebar's sides; `openness` is 0 in the rail and 1 in the open sidebar.
    [[nodiscard]] static double inset(double openness);

    void setCount(std::optional<int> count);
    void setOpenness(double openness);
    void setShowsRing(bool shows);

protected:
    bool event(QEvent* event) override;
    void draw(QPainter& painter) override;
    [[nodiscard]] bool hitButton(const QPoint& point) const override;
    void nextCheckState() override {}

private:
    void drawGlass(QPainter& painter) const;
    void drawTitleAndCount(QPainter& painter) const;

    Symbol m_symbol;
    QString m_count;
    double m_openness = 1;
    bool m_showsRing = false;
    AnimatedValue m_hover;
};

} // namespace tolvane
