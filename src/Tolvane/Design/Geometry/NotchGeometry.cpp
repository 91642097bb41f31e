/*
 * Builds the closed outline of a panel: rounded top corners, square bottom ones and a dip about
 * the centre, mirrored left and right. The curve points written as plain numbers do not follow
 * `halfWidth`, `edgeY` or `bottomY`, so a change to those fields has to be matched here.
 */
#include "Tolvane/Design/Geometry/NotchGeometry.h"

namespace tolvane {

std::vector<NotchGeometry::Step> NotchGeometry::steps(double height) const
{
    using Kind = Step::Kind;
    const double x = centerX();
    return {
        {Kind::move, {0, edgeY + cornerRadius}},
        {Kind::quad, {cornerRadius, edgeY}, {0, edgeY}},
        {Kind::line, {x - halfWidth, edgeY}},
        {Kind::curve, {x - 30.5, 27}, {x - 42.5, edgeY}, {x - 33.5, 17}},
        {Kind::curve, {x, bottomY}, {x - 25.5, 42}, {x - 14.5, bottomY}},
        {Kind::curve, {x + 30.5, 27}, {x + 14.5, bottomY}, {x + 25.5, 42}},
        {Kind::curve, {x + halfWidth, edgeY}, {x + 33.5, 17}, {x + 42.5, edgeY}},
        {Kind::line, {width - cornerRadius, edgeY}},
        {Kind::quad, {width, edgeY + cornerRadius}, {width, edgeY}},
        {Kind::line, {width, height}},
        {Kind::line, {0, height}},
        {Kind::close},
    };
}

} // namespace tolvane
