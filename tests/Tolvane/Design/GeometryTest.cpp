/*
 * Checks the arithmetic behind the glass look without painting to a screen: colours and gradients,
 * window and wave layout, outlines, and the motion of springs. Most cases sit on or just beside a
 * limit, and several pass NaN, negative or oversized input to pin down how it is clamped. The
 * expected numbers are tied to the constants of the functions under test, so a changed constant
 * needs its number worked out again here.
 */
#include "Tolvane/Design/Geometry/AdaptiveLayout.h"
#include "Tolvane/Design/Geometry/Curve.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Geometry/GlassWaveLayout.h"
#include "Tolvane/Design/Geometry/NotchGeometry.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Geometry/SidebarLayout.h"
#include "Tolvane/Design/Geometry/SidebarSpring.h"
#include "support/Base/Testing.h"

#include <cmath>

namespace tolvane {

namespace {

// Mixing colours leaves rounding errors, so the channels are compared with a tolerance instead of
// exactly.
void expectNear(const GlassColor& actual, const GlassColor& expected)
{
    EXPECT_NEAR(actual.red, expected.red, 1e-9);
    EXPECT_NEAR(actual.green, expected.green, 1e-9);
    EXPECT_NEAR(actual.blue, expected.blue, 1e-9);
}

TEST(GlassColor, ReadsHexAndMeasuresContrast)
{
    // The top byte, AB, is ignored: FF gives 1, 4A is 74 and 12 is 18.
    EXPECT_EQ(GlassColor::fromHex(0xABFF4A12), (GlassColor{1, 74 / 255.0, 18 / 255.0}));
    // An empty colour is black. The contrast is the same whichever of the two colours is asked.
    EXPECT_NEAR(GlassPalette::white.contrast({}), 21, 1e-9);
    EXPECT_NEAR(GlassColor{}.contrast(GlassPalette::white), 21, 1e-9);
    EXPECT_NEAR(GlassColor::fromHex(0x777777).contrast(GlassPalette::white), 4.48, 0.005);
}

TEST(GlassPalette, EvaluatesItsGradients)
{
    using namespace GlassPalette;
    // Anything before the start, and NaN too, gets the colour of the first stop.
    for (const double before : {-1.0, 0.0, std::nan("")})
        expectNear(pillColor(before, white), GlassColor::fromHex(0x4C70B0).over(white, 0.94));
    expectNear(pillColor(0.55, white), GlassColor::fromHex(0x16274B).over(white, 0.96));
    expectNear(pillColor(7, white), GlassColor{17 / 255.0, 54 / 255.0, 66 / 255.0}.over(white, 0.95));
    // The point lies between two stops, so the expected colour is a mix with a share of 0.12 /
    // 0.26, about 46 percent.
    expectNear(onboardingColor(0.5), GlassColor::fromHex(0x2D58A4).over(GlassColor::fromHex(0x3F74C8), 0.12 / 0.26));

    expectNear(sidebarColor(-3, 720), sidebarTop);
    // The second stop lies 84 down, so 42 is halfway to it.
    expectNear(sidebarColor(42, 720), sidebarUpper.over(sidebarTop, 0.5));
    // A sidebar only 50 high ends before that stop. The later stops are all pushed to its lower
    // end, where the upper colour still holds; one step further the bottom colour applies.
    expectNear(sidebarColor(50, 50), sidebarUpper);
    expectNear(sidebarColor(51, 50), sidebarBottom);
    const auto locations = [](double height) {
        std::vector<double> result;
        for (const Stop& stop : sidebarStops(height))
            result.push_back(stop.location);
        return result;
    };
    EXPECT_THAT(locations(50), testing::ElementsAre(0, 1, 1, 1));
    EXPECT_THAT(locations(720), testing::ElementsAre(0, 84 / 720.0, 360 / 720.0, 1));
    // A height of 0 must not lead to a division by zero.
    EXPECT_THAT(locations(0), testing::ElementsAre(0, 1, 1, 1));

    EXPECT_NEAR(pillFraction(0, 0, 430, 58), 0, 1e-9);
    EXPECT_NEAR(pillFraction(430, 58, 430, 58), 1, 1e-9);
    // An empty pill is treated as one that measures 1 by 1.
    EXPECT_EQ(pillGradientEnds(0, 0).start, pillGradientEnds(1, 1).start);

    EXPECT_EQ(templateDot({}), templateDot("general"));
    EXPECT_EQ(templateDot("General"), GlassColor::fromHex(0xD7DEEE));
}

TEST(GlassPalette, MeasuresTheKeyboardsWaveAndThePage)
{
    using namespace GlassPalette;
    EXPECT_THAT(keyboardWave(true), testing::ElementsAre(white, waveMiddle, waveBottom));
    EXPECT_THAT(keyboardWave(false), testing::ElementsAre(waveMiddle, waveBottom, GlassColor::fromHex(0x1F4FB0)));
    EXPECT_DOUBLE_EQ(pulseReach(50), 7);

    const QRectF column(120, 40, 600, 800);
    // Without a usable page, the column itself is the canvas, moved to the origin. A page with a
    // width of 0 counts as unusable too.
    EXPECT_EQ(pageCanvas(column, {}), QRectF(0, 0, 600, 800));
    EXPECT_EQ(pageCanvas(column, {130, 40, 0, 300}), QRectF(0, 0, 600, 800));
    // The page in the column's coordinates: 150 - 120 = 30 and 100 - 40 = 60.
    EXPECT_EQ(pageCanvas(column, {150, 100, 400, 300}), QRectF(30, 60, 400, 300));
}

TEST(AdaptiveLayout, SplitsOnlyARegularWideWindowAndCentresTheColumn)
{
    using namespace AdaptiveLayout;
    EXPECT_FALSE(usesTwoPanes(759, true));
    EXPECT_TRUE(usesTwoPanes(760, true));
    EXPECT_FALSE(usesTwoPanes(2000, false));
    EXPECT_EQ(readableMargin(600), 0);
    EXPECT_EQ(readableMargin(640), 0);
    // What exceeds 640 is shared between both sides: (1000 - 640) / 2 = 180.
    EXPECT_EQ(readableMargin(1000), 180);
}

TEST(GlassWaveLayout, SpreadsTheNewestLevelsFromTheMiddle)
{
    using namespace GlassWaveLayout;
    // Bars are added in pairs and never fall below two: 15.99 still gives 2, while 16 gives 4.
    for (const auto& [width, count] : {std::pair{0.0, 2}, {15.99, 2}, {16, 4}, {100, 20}, {std::nan(""), 2}})
        EXPECT_EQ(barCount(width), count) << width;
    // The share is cut to the range from 0 to 1, and the bar is at least 3 high: 0.05 * 40 would
    // be only 2.
    for (const auto& [share, expected] : {std::pair{-1.0, 3}, {std::nan(""), 3}, {0.05, 3}, {0.5, 20}, {7, 40}})
        EXPECT_EQ(height(share, 40), expected) << share;

    const std::vector levels{0.25F, 0.5F};
    std::vector<double> shown;
    shown.reserve(6);
    for (int slot = 0; slot < 6; ++slot)
        shown.push_back(level(distance(slot, 6), levels, false, 0));
    // The two middle slots show the newest level, 0.5, their neighbours the one before, and slots
    // without a level show 0.
    EXPECT_THAT(shown, testing::ElementsAre(0, 0.25, 0.5, 0.5, 0.25, 0));
    EXPECT_DOUBLE_EQ(level(0, levels, true, 0), 0.13);
    EXPECT_DOUBLE_EQ(opacity(9, 20), 0.325);
}

TEST(NotchGeometry, DipsInTheMiddleOfTheTopEdge)
{
    const auto steps = NotchGeometry{400}.steps(300);
    ASSERT_EQ(steps.size(), 12U);
    EXPECT_EQ(steps[2].to, QPointF(141.5, 14));
    // The deepest point, in the middle of the width of 400.
    EXPECT_EQ(steps[4].to, QPointF(200, 48.5));
    EXPECT_EQ(steps[9].to, QPointF(400, 300));
}

TEST(Shapes, CornersStayInsideAndBecomeACircle)
{
    const QRectF card(0, 0, 200, 100);
    EXPECT_EQ(roundedRect(card, 18).boundingRect(), card);
    // The corner's centre is at 18, 18. The point 5, 5 is about 18.4 away and so outside, while
    // 5.6, 5.6 is about 17.5 away and inside.
    EXPECT_FALSE(roundedRect(card, 18).contains(QPointF(5, 5)));
    EXPECT_TRUE(roundedRect(card, 18).contains(QPointF(5.6, 5.6)));

    // A radius of 99 is cut to half the side, 20, which makes a circle. Curves only approximate
    // one, hence the small tolerance.
    const QPainterPath circle = roundedRect({-20, -20, 40, 40}, 99);
    for (int step = 0; step < 20; ++step)
        EXPECT_NEAR(QLineF({}, circle.pointAtPercent(step / 20.0)).length(), 20, 0.02);

    const QRectF row(0, 0, 233, 40);
    EXPECT_EQ(JoinedTab{0.5}.path(row), capsule(row));
    // The tab reaches 18 beyond the row above and below: 40 + 2 * 18 = 76.
    EXPECT_EQ(JoinedTab{18}.path(row).boundingRect().toRect(), QRect(0, -18, 233, 76));
}

TEST(SidebarSpring, StretchesOnItsWayAndSettles)
{
    for (const auto& [from, to] : {std::pair{0, 5}, {5, 0}}) {
        const double target = SidebarLayout::rowTop(to);
        SidebarSpring spring(SidebarLayout::rowTop(from), SidebarLayout::rowTop(from) + 40);
        double tallest = 0;
        // 144 frames of 1/120 second are 1.2 seconds, enough to come to rest.
        for (int frame = 0; frame < 144; ++frame) {
            spring.advance(target, target + 40, Seconds(1.0 / 120));
            tallest = std::max(tallest, spring.height());
        }
        // At rest the marker is 40 high; on its way it stretches to about 109, equally in both
        // directions.
        EXPECT_NEAR(tallest, 109, 1);
        EXPECT_NEAR(spring.top(), target, 0.001);
        EXPECT_NEAR(spring.height(), 40, 0.002);
    }
}

TEST(SidebarSpring, StepsByTimeAndNotByFrames)
{
    const auto topAfter = [](std::initializer_list<double> frames) {
        SidebarSpring spring(92, 132);
        for (const double elapsed : frames)
            spring.advance(322, 362, Seconds(elapsed));
        return spring.top();
    };
    // Five milliseconds are too short for a step, and negative or NaN times are ignored, so the
    // top hasn't moved at all.
    EXPECT_EQ(topAfter({0.005, -1, std::nan("")}), 92);
    // The short time isn't lost, though: two such frames add up to a step.
    EXPECT_GT(topAfter({0.005, 0.005}), 92);
    // A long pause is capped, so a second without frames moves the spring no further than three
    // frames of 0.02.
    EXPECT_EQ(topAfter({1}), topAfter({0.02, 0.02, 0.02}));
}

TEST(Curve, ASpringOvershootsAndEndsWithoutAJump)
{
    const Curve spring = Curve::spring(180ms, 0.7);
    EXPECT_EQ(spring.progress(0s), 0);
    // Half a damped period in, 90 ms / 0.714 = 126 ms, a damping of 0.7 overshoots by about 4.6
    // percent.
    EXPECT_NEAR(spring.progress(126ms), 1.046, 0.001);
    // Just before the end the curve is within about a thousandth of 1, so stopping there shows no
    // jump.
    EXPECT_NEAR(spring.progress(spring.duration() - 1ms), 1, 0.0011);
}

} // namespace

} // namespace tolvane
