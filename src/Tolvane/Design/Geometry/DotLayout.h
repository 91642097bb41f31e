#pragma once

#include "Tolvane/Design/Geometry/DotFit.h"

#include <QSizeF>
#include <QStringList>

#include <span>
#include <vector>

namespace tolvane {

struct DotTextFormat {
    double dot = 2;
    double gap = 1;
    /// The most lines to show.
    int lines = 1;
    bool showUnlit = false;
    /// Keeps the end of the text in view, and pushes a single line to the right edge.
    bool alignTrailing = false;
    /// Shrinks the dots until the whole text fits one line.
    bool fits = false;

    bool operator==(const DotTextFormat&) const = default;
};

/// Where the lines of a dot-matrix text fall on a canvas.
struct DotTextLayout {
    /// A place for one line. Its text is normalised, and empty where the lines have run out.
    struct Slot {
        double top = 0;
        int firstColumn = 0;
        QString text;
    };

    DotSize size;
    int columns = 0;
    std::vector<Slot> lines;
};

namespace DotLayout {

/// Greedy word wrap that cuts words longer than a line. Gives at least one line.
[[nodiscard]] QStringList wrap(const QString& characters, qsizetype width);

[[nodiscard]] DotTextLayout text(const QString& text, const DotTextFormat& format, QSizeF canvas);

/// For each column of a dot wave, how many rows light up on either side of the middle one. The newest is last.
[[nodiscard]] std::vector<int> waveReach(std::span<const float> levels, int columns, int rows);

} // namespace DotLayout

} // namespace tolvane
