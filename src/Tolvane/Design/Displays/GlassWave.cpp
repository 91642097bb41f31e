/*
 * Paints a level meter of bars and their glow from one cached image. A change of levels, mode or
 * size, and the callbacks of both animations, lead to dropFrame(), which discards the image and
 * asks for a redraw; draw() then renders it again. New levels are blended in from the heights that
 * were on show, while the processing mode takes its movement from the ripple clock.
 */
#include "Tolvane/Design/Displays/GlassWave.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Geometry/GlassWaveLayout.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Design/Paint/Images.h"
#include "Tolvane/Design/Paint/Surfaces.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double glowRadius = 4;
// The frame extends this far beyond the widget on each side, so it is also the offset between
// frame and widget coordinates.
constexpr int glowReach = 12;

void paintBar(QPainter& painter, const QRectF& bar)
{
    using namespace GlassPalette;
    painter.fillPath(capsule(bar), verticalGradient(bar, {{0, waveTop.color()},
                                                          {0.34, waveMiddle.color()},
                                                          {0.72, waveBottom.color()},
                                                          {1, waveMiddle.color()}}));
    painter.fillPath(capsule({bar.left(), bar.top() + 1, 0.8, bar.height() - 2}), whiteAt(0.75));
}

QImage tinted(QImage image, const QColor& color)
{
    QPainter painter(&image);
    // SourceIn keeps the shape held in the image's alpha and replaces its colours, which turns the
    // bars into a flat silhouette for the glow.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    // The painter must release the image before the return, because locals are destroyed only
    // after the return value is built.
    painter.end();
    return image;
}

} // namespace

GlassWave::GlassWave(Clock& clock)
    : m_glide(
          this, 1, [this] { dropFrame(); }, clock),
      m_ripple(
          this, [this] { dropFrame(); }, clock)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hideFromAssistiveTechnology(this);
    setReach(glowReach);
}

void GlassWave::setLevels(std::vector<float> levels)
{
    if (levels == m_levels)
        return;
    // The heights on show are sampled before either list is replaced. A glide that is interrupted
    // halfway therefore continues from where the bars stand instead of jumping.
    std::vector<float> shown;
    // Distance 0 is the newest level, which is stored last, so counting down rebuilds the list
    // oldest first.
    for (auto distance = static_cast<int>(m_levels.size()) - 1; distance >= 0; --distance)
        shown.push_back(static_cast<float>(shownLevel(distance)));
    m_previous = std::move(shown);
    m_levels = std::move(levels);
    // At 0 the glide shows m_previous, which now holds the heights just sampled, and at 1 it shows
    // m_levels.
    m_glide.jumpTo(0);
    m_glide.animateTo(1, Curve::linear(80ms));
}

void GlassWave::setProcessing(bool processing)
{
    if (std::exchange(m_processing, processing) == processing)
        return;
    // With reduced motion the clock stays off and shownLevel() uses time 0, so the pattern stands
    // still. The dropFrame() below shows the change of mode even then.
    m_ripple.setRunning(processing && !DisplayOptions::current().reduceMotion);
    dropFrame();
}

QSize GlassWave::sizeHint() const
{
    return {100, 28};
}

void GlassWave::draw(QPainter& painter)
{
    const double ratio = pixelRatio(painter);
    // The ratio is compared as well, since a frame rendered for one pixel density does not suit
    // another.
    if (m_frame.isNull() || m_frame.devicePixelRatio() != ratio)
        m_frame = renderFrame(ratio);
    painter.drawImage(-glowReach, -glowReach, m_frame);
}

void GlassWave::resizeEvent(QResizeEvent*)
{
    dropFrame();
}

double GlassWave::shownLevel(int distance) const
{
    const double time = m_ripple.isRunning() ? m_ripple.now().count() : 0;
    const auto levelIn = [&](const std::vector<float>& levels) {
        const double level = GlassWaveLayout::level(distance, levels, m_processing, time);
        // A NaN would otherwise spread through the blend into the bar's height.
        return std::isfinite(level) ? level : 0;
    };
    // A glide of 0.25 between 0.2 and 0.6 gives 0.3.
    return std::lerp(levelIn(m_previous), levelIn(m_levels), m_glide.value());
}

QImage GlassWave::renderFrame(double ratio) const
{
    // A widget of 100 by 28 gets a canvas of 124 by 52.
    const QSizeF canvas = inset(rect(), -glowReach).size();
    const QImage bars = paintedImage(canvas, ratio, [this](QPainter& painter) {
        painter.translate(glowReach, glowReach);
        paintBars(painter);
    });
    // A glow has no detail, so it is blurred at half the logical resolution and enlarged.
    constexpr double glowRatio = 0.5;
    const QImage small = bars.scaled((canvas * glowRatio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage glow = blurred(tinted(small, srgb(0.47, 0.78, 1.0, 0.55)), glowRadius * glowRatio / ratio);
    return paintedImage(canvas, ratio, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target rectangle stretches the small glow over the full canvas. The sharp bars go on
        // top of it.
        painter.drawImage(QRectF(QPointF(), canvas), glow);
        painter.drawImage(0, 0, bars);
    });
}

void GlassWave::paintBars(QPainter& painter) const
{
    using namespace GlassWaveLayout;
    const int count = barCount(width());
    // The last bar has no spacing after it, so one is subtracted before the row is centred.
    const double left = std::round((width() - (count * (barWidth + spacing) - spacing)) / 2);
    for (int slot = 0; slot < count; ++slot) {
        const int fromMiddle = distance(slot, count);
        const double barHeight = GlassWaveLayout::height(shownLevel(fromMiddle), height());
        // Opacity stays set on the painter, so it is set afresh for each bar.
        painter.setOpacity(opacity(fromMiddle, count));
        paintBar(painter, {left + slot * (barWidth + spacing), (height() - barHeight) / 2, barWidth, barHeight});
    }
}

void GlassWave::dropFrame()
{
    m_frame = {};
    redraw();
}

} // namespace tolvane
