/*
 * Places dot-matrix text and level waves on a grid of dots. `text` normalises first, then settles
 * the dot size, from which follow the columns, the slots that fit the height and the wrapping, so
 * the order of these steps matters.
 */
#include "Tolvane/Design/Geometry/DotLayout.h"

#include "Tolvane/Design/Geometry/DotFont.h"
#include "TolvaneCore/Text/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tolvane::DotLayout {

namespace {

constexpr int characterPitches = DotFont::width + 1;
constexpr int pitchesBetweenLines = 2;
constexpr int linePitches = DotFont::height + pitchesBetweenLines;

int slotCount(int lines, double height, double pitch)
{
    // n lines take 9n - 2 pitches, so adding 2 allows a plain division: height 50 at pitch 3 gives
    // 56 / 27, two lines.
    const qint64 fitting = Numbers::toInteger((height + pitchesBetweenLines * pitch) / (linePitches * pitch));
    return static_cast<int>(std::max<qint64>(std::min<qint64>(lines, fitting), 1));
}

} // namespace

QStringList wrap(const QString& characters, qsizetype width)
{
    // A width of 0 would keep the cutting loop below from ever ending.
    width = std::max<qsizetype>(width, 1);
    QStringList lines;
    QString line;
    for (QString word : characters.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        for (; word.size() > width; word.remove(0, width))
            lines.append(word.left(width));
        line = word;
    }
    lines.append(line);
    return lines;
}

DotTextLayout text(const QString& text, const DotTextFormat& format, QSizeF canvas)
{
    // Normalising can lengthen a text ("ß" becomes "SS"), so it comes before the fitting.
    const QString characters = DotFont::normalize(text);
    DotTextLayout layout;
    layout.size = format.fits ? DotFit::fitted(characters.size(), canvas.width(), format.dot, format.gap)
                              : DotSize{format.dot, format.gap};
    layout.columns = layout.size.columnsIn(canvas.width());

    const double pitch = layout.size.pitch();
    const int count = slotCount(format.lines, canvas.height(), pitch);
    // The last character needs no spacer, hence the + 1: 23 columns hold 24 / 6 = 4 characters.
    const QStringList wrapped = wrap(characters, (layout.columns + 1) / characterPitches);
    // Trailing text drops its earliest lines: five wrapped lines in two slots start at the fourth.
    const qsizetype first = format.alignTrailing ? std::max<qsizetype>(wrapped.size() - count, 0) : 0;
    const double block = pitch * (linePitches * count - pitchesBetweenLines) - layout.size.gap;
    for (int slot = 0; slot < count; ++slot) {
        const QString line = wrapped.value(first + slot);
        const int spare = layout.columns - (static_cast<int>(line.size()) * characterPitches - 1);
        layout.lines.push_back({.top = (canvas.height() - block) / 2 + linePitches * pitch * slot,
                                .firstColumn = format.alignTrailing && count == 1 ? std::max(spare, 0) : 0,
                                .text = line});
    }
    return layout;
}

std::vector<int> waveReach(std::span<const float> levels, int columns, int rows)
{
    std::vector<int> reach(static_cast<std::size_t>(columns), 0);
    // Filled from the right, so missing levels leave zeros on the left and surplus old ones are
    // dropped. With 7 rows, level 0.5 gives 1.75, rounded to 2; a negative level can give -1.
    const auto shown = levels.last(std::min(levels.size(), reach.size()));
    std::transform(shown.rbegin(), shown.rend(), reach.rbegin(), [rows](float level) {
        const qint64 lit = Numbers::toInteger(std::round(static_cast<double>(level) * rows * 0.5));
        return static_cast<int>(std::clamp<qint64>(lit, -1, std::max(rows, 0)));
    });
    return reach;
}

} // namespace tolvane::DotLayout
