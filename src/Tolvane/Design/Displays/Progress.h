#pragma once

#include <QWidget>

#include <optional>

namespace tolvane {

/// A share of a whole, as a thin bar that takes the width it is given or as a ring.
class Progress : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] static Progress* bar(const QString& name);
    [[nodiscard]] static Progress* ring(const QString& name, int diameter);

    [[nodiscard]] double fraction() const { return m_fraction; }
    /// Cut to 0...1.
    void setFraction(double fraction);
    /// In place of the skin's accent.
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Progress(const QString& name, bool isRing);

    void paintBar(QPainter& painter, const QColor& track, const QColor& done) const;
    void paintRing(QPainter& painter, const QColor& track, const QColor& done) const;

    bool m_isRing;
    double m_fraction = 0;
    std::optional<QColor> m_color;
};

} // namespace tolvane
