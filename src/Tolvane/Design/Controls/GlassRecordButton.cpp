#include "Tolvane/Design/Controls/GlassRecordButton.h"

#include "Tolvane/Design/Displays/Spinner.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Design/Paint/Images.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/Symbol.h"

#include <QMouseEvent>

#include <cmath>

namespace tolvane {

namespace {

/// Room for the widest shadow.
constexpr int reach = 56;

QRadialGradient radial(const QRectF& rect, QPointF unitCentre, double radius, const QGradientStops& stops)
{
    QRadialGradient gradient(rect.topLeft() + unitCentre * rect.width(), radius);
    gradient.setStops(stops);
    return gradient;
}

void paintBezel(QPainter& painter, const QRectF& frame, bool solid)
{
    const double radius = frame.width() / 2;
    if (solid) {
        paintFill(painter, frame, radius, GlassPalette::solidSurface.color());
        return;
    }
    const QColor cool = srgb(0.59, 0.75, 1.0);
    paintShadowAround(painter, frame, radius, {srgb(0.01, 0.02, 0.08, 0.55), 14, {0, 20}});
    paintFill(painter, frame, radius,
              radial(frame, {0.34, 0.24}, frame.width(),
                     {{0, whiteAt(0.3)}, {0.46, whiteAt(0.06)}, {0.7, faded(cool, 0.14)}, {1, whiteAt(0.1)}}));
    paintInnerShadow(painter, frame, radius, {faded(cool, 0.45), 8, {0, -10}});
    paintInnerShadow(painter, frame, radius, {whiteAt(0.4), 6, {0, 7}});
}

void paintDisc(QPainter& painter, const QRectF& disc, bool recording)
{
    const double side = disc.width();
    const QColor red = GlassPalette::rec;
    paintShadow(painter, disc, side / 2,
                recording ? Shadow{faded(red, 0.55), 23} : Shadow{faded(red, 0.5), 12, {0, 12}});
    paintFill(
        painter, disc, side / 2,
        radial(disc, {0.5, 0.18}, 0.96 * side, {{0, srgb(1.0, 0.584, 0.4)}, {0.46, red}, {1, srgb(0.79, 0.2, 0.04)}}));
    paintInnerShadow(painter, disc, side / 2, {whiteAt(0.45), 1.5, {0, 3}});
    paintInnerShadow(painter, disc, side / 2, {srgb(0.43, 0.07, 0.0, 0.5), 11, {0, -12}});

    QRectF highlight(0, 0, 0.66 * side, 0.34 * side);
    highlight.moveCenter(disc.center() - QPointF(0, 0.28 * side));
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(highlight, {{0, whiteAt(0.3)}, {1, whiteAt(0)}}));
    painter.drawEllipse(highlight);
}

void paintCore(QPainter& painter, const QRectF& frame, bool recording)
{
    const QPointF centre = frame.center();
    // Whole pixels, so that the cached inner shadows meet the disc's edge.
    const double side = 2 * std::round(0.34 * frame.width());
    paintFill(painter, squareAround(centre, side + 14), side, srgb(0.027, 0.05, 0.125, recording ? 0.35 : 0.42));
    paintBorder(painter, squareAround(centre, side + 16), side + 16, whiteAt(recording ? 0.24 : 0.16));
    paintDisc(painter, squareAround(centre, side), recording);
    if (recording)
        paintFill(painter, squareAround(centre, 0.15 * frame.width()), 8, Qt::white);
    else
        paintSymbol(painter, Symbol::mic, centre, 0.17 * frame.width(), Qt::white, QFont::DemiBold);
}

/// Bezel and core stand still, so each is painted once and kept.
void paintCached(QPainter& painter, const QString& name, int diameter, bool variant,
                 void (*paint)(QPainter&, const QRectF&, bool))
{
    const double ratio = pixelRatio(painter);
    const QRectF frame(reach, reach, diameter, diameter);
    const auto render = [&] {
        return paintedImage(inset(frame, -reach).size(), ratio, [&](QPainter& layer) { paint(layer, frame, variant); });
    };
    painter.drawPixmap(-reach, -reach,
                       cachedPixmap(QString("%1 %2 %3").arg(name).arg(diameter).arg(variant), ratio, render));
}

} // namespace

GlassRecordButton::GlassRecordButton(int diameter, const QString& label, Action action, Clock& clock)
    : Control(label, std::move(action)), m_scale(
                                             this, 1, [this] { redraw(); }, clock),
      m_frames(
          this, [this] { redraw(); }, clock)
{
    setFixedSize(diameter, diameter);
    setReach(reach);
    const auto scaleTo = [this](double scale) {
        m_scale.animateTo(DisplayOptions::current().reduceMotion ? 1 : scale, Curve::spring(180ms, 0.7));
    };
    connect(this, &QAbstractButton::pressed, this, [scaleTo] { scaleTo(0.96); });
    connect(this, &QAbstractButton::released, this, [scaleTo] { scaleTo(1); });
}

void GlassRecordButton::setPhase(Phase phase)
{
    if (std::exchange(m_phase, phase) == phase)
        return;
    m_frames.setRunning(phase != Phase::idle && !DisplayOptions::current().reduceMotion);
    setEnabled(phase != Phase::writing);
    redraw();
}

void GlassRecordButton::draw(QPainter& painter)
{
    const QPointF centre = QRectF(rect()).center();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    painter.scale(m_scale.value(), m_scale.value());
    painter.translate(-centre);

    paintCached(painter, "record bezel", width(), DisplayOptions::current().reduceTransparency, paintBezel);
    if (m_phase == Phase::recording && m_frames.isRunning())
        drawPulseRings(painter);
    paintCached(painter, "record core", width(), m_phase == Phase::recording, paintCore);
    if (m_phase == Phase::writing)
        drawWritingIndicator(painter);
    drawFocus(painter, rect(), width() / 2.0);
}

bool GlassRecordButton::hitButton(const QPoint& point) const
{
    return isDown() || QLineF(QRectF(rect()).center(), point).length() <= width() / 2.0;
}

void GlassRecordButton::mouseMoveEvent(QMouseEvent* event)
{
    // A press that began outside the circle does not become one by sliding in.
    event->accept();
}

void GlassRecordButton::drawPulseRings(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (const double offset : {0.0, 0.5}) {
        const double remaining = std::pow(1 - std::fmod(m_frames.phase(2s) + offset, 1.0), 2);
        const double scale = 1 + GlassPalette::pulseGrowth * (1 - remaining);
        painter.setPen(QPen(srgb(1.0, 0.55, 0.39, 0.55 * 0.9 * remaining), 1.5 * scale));
        painter.drawEllipse(squareAround(QRectF(rect()).center(), width() * scale));
    }
}

void GlassRecordButton::drawWritingIndicator(QPainter& painter) const
{
    const QPointF centre = QRectF(rect()).center();
    if (!m_frames.isRunning()) {
        Spinner::paint(painter, squareAround(centre + QPointF(0, 0.2 * width()), Spinner::large), Qt::white, 0);
        return;
    }
    // Qt's angles run anticlockwise, so the tail lies at greater angles than the head.
    constexpr double tail = 0.45;
    const double head = -360 * m_frames.phase(1s);
    // The gradient starts a little ahead, to take in the head's round cap.
    constexpr double lead = 0.02;
    QConicalGradient fade(centre, head - 360 * lead);
    fade.setStops({{lead, whiteAt(0.95)}, {lead + tail, whiteAt(0)}});
    painter.setPen(QPen(fade, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(inset(rect(), 8), qRound(head * 16), qRound(tail * 360 * 16));
}

} // namespace tolvane
