#pragma once

#include "Tolvane/Design/Paint/Overflow.h"
#include "Tolvane/Design/Paint/Theme.h"

namespace tolvane {

/// A round lamp that glows while it is lit.
class LED : public Overflowing<QWidget> {
    Q_OBJECT

public:
    LED(const QColor& color, bool lit, int size, const QColor& off = Theme::ledOff);

    [[nodiscard]] bool isLit() const { return m_lit; }
    [[nodiscard]] QColor color() const { return m_color; }
    void setLit(bool lit);
    void setColor(const QColor& color);

    /// For a view that paints its lamp itself.
    static void paint(QPainter& painter, const QRectF& rect, const QColor& color, bool glows);

protected:
    void draw(QPainter& painter) override;

private:
    QColor m_color;
    QColor m_off;
    bool m_lit;
};

} // namespace tolvane
