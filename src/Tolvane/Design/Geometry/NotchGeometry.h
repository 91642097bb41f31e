#pragma once

#include <QPointF>

#include <vector>

namespace tolvane {

/// The outline of a panel with a notch for a round microphone in the middle of its top edge.
struct NotchGeometry {
    struct Step {
        enum class Kind { move, line, quad, curve, close };

        Kind kind = Kind::close;
        QPointF to;
        QPointF control1;
        QPointF control2;

        bool operator==(const Step&) const = default;
    };

    double width = 0;
    double edgeY = 14;
    double bottomY = 48.5;
    double halfWidth = 58.5;
    double cornerRadius = 28;
    double micDiameter = 42;
    double micTop = 1.5;

    [[nodiscard]] double centerX() const { return width * 0.5; }
    [[nodiscard]] std::vector<Step> steps(double height) const;
};

} // namespace tolvane
