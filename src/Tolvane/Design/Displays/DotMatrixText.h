#pragma once

#include "Tolvane/Design/Geometry/DotLayout.h"

#include <QWidget>

namespace tolvane {

/// Text in lit dots, over all the room it is given. A text with letters that the dot font lacks is set in ordinary
/// type instead.
class DotMatrixText : public QWidget {
    Q_OBJECT

public:
    DotMatrixText(const QString& text, const QColor& color, const DotTextFormat& format);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QColor color() const { return m_color; }

    /// None of these repaints when nothing changes.
    void setText(const QString& text);
    void setColor(const QColor& color);
    void setFormat(const DotTextFormat& format);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDots(QPainter& painter) const;
    void paintLetters(QPainter& painter) const;

    QString m_text;
    QColor m_color;
    DotTextFormat m_format;
};

} // namespace tolvane
