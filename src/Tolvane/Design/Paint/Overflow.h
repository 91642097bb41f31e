#pragma once

#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace tolvane {

class OverflowLayer;

/// Lets a widget's picture reach past its bounds, for shadows, glows and focus rings, without taking room in a layout.
///
/// Qt clips a widget to its rectangle. So each ancestor, after painting itself, paints the part of the picture that
/// the previous one had to leave out. Only a window or a scroll area cuts it off.
class Overflow : private QObject {
public:
    /// `draw` paints the whole picture in the widget's coordinates. It is called several times for one frame.
    Overflow(QWidget* widget, std::function<void(QPainter&)> draw);
    ~Overflow() override;

    void setReach(const QMargins& reach);

    /// Repaints the picture, inside the widget and out.
    void update();

private:
    friend class OverflowLayer;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void attach();
    void detach();
    void paintOn(QWidget* ancestor, const QRect& exposed) const;
    [[nodiscard]] QRect areaIn(const QWidget* ancestor) const;

    QWidget* m_widget;
    std::function<void(QPainter&)> m_draw;
    QMargins m_reach;
    std::vector<QPointer<OverflowLayer>> m_layers;
    QPointer<QWidget> m_outermost;
    QRect m_area;
};

/// A widget that paints in `draw`, as far past its bounds as `setReach` allows.
template <class Widget>
class Overflowing : public Widget {
public:
    using Widget::Widget;

protected:
    virtual void draw(QPainter& painter) = 0;

    void setReach(const QMargins& reach) { m_overflow.setReach(reach); }
    void setReach(int reach) { setReach({reach, reach, reach, reach}); }
    /// In place of `update()`, when the part outside the widget changes too.
    void redraw() { m_overflow.update(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }

private:
    Overflow m_overflow{this, [this](QPainter& painter) { draw(painter); }};
};

} // namespace tolvane
