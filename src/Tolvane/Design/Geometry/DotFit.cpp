/*
 * Works out how many dots fit a width, how far to shrink them for a text, and how much height
 * whole lines take. Throughout, n dots need n pitches less one gap.
 */
#include "Tolvane/Design/Geometry/DotFit.h"

#include "Tolvane/Design/Geometry/DotFont.h"
#include "TolvaneCore/Text/Numbers.h"

#include <algorithm>

namespace tolvane {

int DotSize::columnsIn(double width) const
{
    constexpr qint64 mostColumns = 100'000;
    if (!(pitch() > 0))
        return 0;
    return static_cast<int>(std::clamp<qint64>(Numbers::toInteger((width + gap) / pitch()), 0, mostColumns));
}

DotSize DotFit::fitted(qsizetype characters, double width, double dot, double gap)
{
    // Six columns per character less the last spacer. Four characters at dot 2 and gap 1 need 23
    // columns, 68 wide; a width of 34 scales them by 0.4995.
    const double columns = std::max((DotFont::width + 1.0) * static_cast<double>(characters), 2.0) - 1;
    const double needed = (dot + gap) * columns - gap;
    if (width <= 0 || width >= needed)
        return {dot, gap};
    // A hair under the width, so that rounding cannot cost the last column.
    const double scale = width / needed * 0.999;
    return {dot * scale, gap * scale};
}

double DotFit::wholeLines(double height, double lineHeight, int limit)
{
    constexpr double tolerance = 0.01;
    if (!(lineHeight > 0))
        return height;
    // The tolerance keeps a line that rounding left a hair short: 29.99 at 10 per line counts as
    // 3.
    const qint64 lines = std::min<qint64>(limit, Numbers::toInteger(height / lineHeight + tolerance));
    return lineHeight * static_cast<double>(std::max<qint64>(lines, 1));
}

} // namespace tolvane
