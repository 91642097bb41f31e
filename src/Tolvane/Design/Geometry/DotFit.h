#pragma once

#include <QtGlobal>

namespace tolvane {

struct DotSize {
    double dot = 0;
    double gap = 0;

    [[nodiscard]] double pitch() const { return dot + gap; }
    /// How many dots fit side by side into `width`.
    [[nodiscard]] int columnsIn(double width) const;

    bool operator==(const DotSize&) const = default;
};

namespace DotFit {

/// Dot and gap, shrunk in proportion until one line of `characters` fits `width`. Never enlarges.
[[nodiscard]] DotSize fitted(qsizetype characters, double width, double dot, double gap);

/// The height of the whole lines that `height` holds: at least one, at most `limit`.
[[nodiscard]] double wholeLines(double height, double lineHeight, int limit);

} // namespace DotFit

} // namespace tolvane
