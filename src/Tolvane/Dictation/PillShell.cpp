#include "Tolvane/Dictation/PillShell.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Design/Paint/Surfaces.h"

#include <utility>

namespace tolvane {
namespace {

Shadow pillShadow()
{
    return {blackAt(0.4), 8, {0, 5}};
}

QBrush fillFor(const QSizeF& size)
{
    if (DisplayOptions::current().reduceTransparency)
        return GlassPalette::page.color();

    const auto ends = GlassPalette::pillGradientEnds(size.width(), size.height());
    const auto scale = QTransform::fromScale(size.width(), size.height());
    QLinearGradient gradient(scale.map(ends.start), scale.map(ends.end));
    gradient.setStops(GlassPalette::gradientStops(GlassPalette::pillStops));
    return gradient;
}

} // namespace

PillShell::PillShell(QWidget* parent) : Overflowing(parent)
{
    setReach(pillShadow().reach());
}

void PillShell::setRim(const std::optional<QColor>& rim)
{
    if (std::exchange(m_rim, rim) != rim)
        update();
}

void PillShell::draw(QPainter& painter)
{
    constexpr double rimWidth = 1.5;

    paintShadow(painter, rect(), cornerRadius, pillShadow());
    paintFill(painter, rect(), cornerRadius, fillFor(size()));
    GlassRim::paint(painter, rect(), cornerRadius);
    if (m_rim)
        paintBorder(painter, rect(), cornerRadius, *m_rim, rimWidth);
}

} // namespace tolvane
