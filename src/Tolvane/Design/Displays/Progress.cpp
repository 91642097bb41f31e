/*
 * Shows a fraction as a bar or a ring, a choice fixed on construction. The constructor is private,
 * so widgets come from bar() and ring(), which also set the sizes. setFraction() keeps the value
 * in 0...1, which both painting methods rely on, and passes it to assistive technology as a
 * percentage.
 */
#include "Tolvane/Design/Displays/Progress.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/Skin.h"

#include <QPainter>

#include <algorithm>

namespace tolvane {

Progress::Progress(const QString& name, bool isRing) : m_isRing(isRing)
{
    setFraction(0);
    setAccessibleName(name);
}

// The new widget has no parent, so the caller must put it into one or delete it.
Progress* Progress::bar(const QString& name)
{
    auto* bar = new Progress(name, false);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->setFixedHeight(6);
    bar->setMinimumWidth(40);
    return bar;
}

Progress* Progress::ring(const QString& name, int diameter)
{
    auto* ring = new Progress(name, true);
    ring->setFixedSize(diameter, diameter);
    return ring;
}

void Progress::setFraction(double fraction)
{
    // Testing for more than 0 also turns NaN into 0, because that comparison is false. A fraction
    // of 1.7 becomes 1.
    m_fraction = fraction > 0 ? std::min(fraction, 1.0) : 0;
    setAccessibleValue(this, QAccessible::ProgressBar, QString::number(qRound(m_fraction * 100)) + u'%');
    update();
}

void Progress::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void Progress::paintEvent(QPaintEvent*)
{
    const Skin skin = skinOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_isRing)
        paintRing(painter, skin.hairline, m_color.value_or(skin.accent));
    else
        paintBar(painter, skin.hairline, m_color.value_or(skin.accent));
}

void Progress::paintBar(QPainter& painter, const QColor& track, const QColor& done) const
{
    painter.fillPath(capsule(rect()), track);
    // The filled part is never narrower than it is high, so its ends stay round: 1% of a bar 100
    // wide and 6 high is drawn 6 wide. At 0 nothing is filled.
    if (m_fraction > 0)
        painter.fillPath(capsule(QRectF(0, 0, std::max<double>(m_fraction * width(), height()), height())), done);
}

void Progress::paintRing(QPainter& painter, const QColor& track, const QColor& done) const
{
    // Qt measures arcs in sixteenths of a degree.
    constexpr int fullTurn = 360 * 16;
    const double lineWidth = std::max(width() / 9.0, 2.0);
    // The pen straddles its path, so half its width is taken off to keep the ring inside the
    // widget.
    const QRectF circle = inset(rect(), lineWidth / 2);
    painter.setPen(QPen(track, lineWidth));
    painter.drawEllipse(circle);
    painter.setPen(QPen(done, lineWidth, Qt::SolidLine, Qt::RoundCap));
    // A quarter turn is twelve o'clock, and a negative span runs clockwise. A fraction of 0.25
    // spans -1440, which ends at three o'clock.
    painter.drawArc(circle, fullTurn / 4, -qRound(m_fraction * fullTurn));
}

} // namespace tolvane
