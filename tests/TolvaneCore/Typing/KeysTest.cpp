/*
 * Covers the path from a touch point to a key: geometry scores it, the resolver picks a target
 * using the likely next letters, and the touch bias shifts it by the user's habitual error. The
 * simulator goes the other way and makes repeatable taps from text. Layout sizes and
 * device-dependent choices are checked last.
 */
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Typing/Keys/KeyResolver.h"
#include "TolvaneCore/Typing/Keys/KeyboardBar.h"
#include "TolvaneCore/Typing/Keys/KeyboardRow.h"
#include "TolvaneCore/Typing/Keys/TouchBias.h"
#include "TolvaneCore/Typing/Keys/TypoSimulator.h"
#include "support/Base/Testing.h"
#include "support/Typing/TestKeyboard.h"

namespace tolvane {
namespace {

TEST(KeyGeometry, ScoresByDistanceWhereThereIsOneAndByLetterElsewhere)
{
    // -40 is the floor for a letter that does not fit. A position decides over the tapped letter,
    // so ş at the place of a scores 0 for a, but the digit 1 there does not. é has no key of its
    // own and matches only é itself, while a tap without a position is compared by folded letter.
    const struct {
        const char* letter;
        Tap tap;
        float score;
    } cases[] = {
        {"q", {"Q", 21.99F, 22.5F}, 0},
        {"m", {"m", 297.84F, 134.5F}, 0},
        {"h", {"g", 187.5F, 78.5F}, -1.653F},
        {"p", {"a", 40.38F, 78.5F}, -40},
        {"a", {"ş", 40.38F, 78.5F}, 0},
        {"a", {"1", 40.38F, 78.5F}, -40},
        {"é", {"e", 95.55F, 22.5F}, -40},
        {"é", {"é", 95.55F, 22.5F}, 0},
        {"e", {"é"}, 0},
        {"r", {"e"}, -40},
    };
    for (const auto& [letter, tap, score] : cases)
        EXPECT_NEAR(testGeometry().logScore(letter, tap), score, 0.001) << letter << " for " << tap.letter;

    const KeyGeometry withoutSpread{{{"a", {1, 1}}}, 0};
    EXPECT_EQ(withoutSpread.logScore("a", {"a", 1, 1}), -40);
}

TEST(TypoSimulator, GivesTheSameTapsForASeedEverywhere)
{
    EXPECT_EQ(SeededGenerator(0).next(), 0xE220A8397B1DCDAF);

    SeededGenerator rng(7);
    // The 1 has no key and so gets no position, and the accented capital is tapped on the plain t
    // key.
    const auto taps = TypoSimulator::taps("1Ță", testGeometry(), rng, 20);
    EXPECT_EQ(typedText(taps), "1ta");
    EXPECT_FALSE(taps[0].hasPosition());
    EXPECT_NEAR(taps[2].x, 39.024, 0.01);
    EXPECT_NEAR(taps[2].y, 93.247, 0.01);
}

TEST(KeyResolver, ALikelierNeighbourWinsOnlyNearTheEdgeOfALetter)
{
    // The letters are 30 wide with a gap of 6 between them, and space lies below.
    enum { a, s, shift, space };
    const std::vector<KeyResolver::Target> keys{{a, "a", {0, 0, 30, 40}},
                                                {s, "s", {36, 0, 30, 40}},
                                                {shift, std::nullopt, {72, 0, 30, 40}},
                                                {space, std::nullopt, {0, 44, 66, 40}, true}};
    const struct {
        double x, y;
        std::map<QString, float> likely;
        int pressed;
    } cases[] = {
        {29, 20, {}, a},
        {29, 20, {{"s", 0.9F}, {"a", 0.1F}}, a},
        {29, 20, {{"s", 0.9F}, {"a", 0.05F}}, s},
        {23.9, 20, {{"s", 1}}, a},
        {24, 20, {{"s", 1}}, s},
        {21, 1, {{"s", 1}}, a},
        {15, 39, {{" ", 0.5F}}, space},
        {73, 20, {{"s", 1}}, shift},
        {68, 20, {{"s", 1e-9F}, {" ", 1}}, s},
        {-50, 20, {{"s", 1}}, a},
    };
    for (const auto& [x, y, likely, pressed] : cases)
        EXPECT_EQ(KeyResolver::resolve(x, y, keys, likely), pressed) << x << ", " << y;
    EXPECT_EQ(KeyResolver::resolve(0, 0, {}, {}), std::nullopt);
}

TEST(TouchBias, CorrectsEachHalfOnceItHasSeenEnoughAndWithinALimit)
{
    TouchBias bias;
    // The offsets 3 and 7 average 5, but nothing is corrected until 40 touches are in; then 100
    // becomes 95. The point 160 belongs to the right half, which has seen none.
    for (int touch = 0; touch < 40; ++touch) {
        EXPECT_EQ(bias.adjusted(100, 320), 100);
        bias.landed(touch % 2 == 0 ? 3 : 7, 100, 320);
    }
    EXPECT_NEAR(bias.adjusted(100, 320), 95, 1e-9);
    EXPECT_EQ(bias.adjusted(160, 320), 160);
    EXPECT_EQ(Json::fromBytes<TouchBias>(Json::toBytes(bias)), bias);

    // Old touches do not weigh in full: a plain mean of 501 would move by about 0.1, yet one touch
    // 50 off moves the left half by 1. The right offset of -20 is limited to 8.
    bias = Json::fromBytes<TouchBias>(R"({"left": {"offset": 0, "taps": 500}, "right": {"offset": -20, "taps": 40}})");
    bias.landed(50, 0, 320);
    EXPECT_DOUBLE_EQ(bias.adjusted(100, 320), 99);
    EXPECT_EQ(bias.adjusted(160, 320), 168);
    EXPECT_FALSE(Json::tryFromBytes<TouchBias>(R"({"left": {"offset": 0, "taps": 1}, "right": {"offset": 0}})"));
}

TEST(KeyboardLayout, FollowsTheModelThatTheEnvironmentMayReplace)
{
    EXPECT_EQ(KeyboardRow::sideKeyWidth(30, 6, 3), 18);
    // The frame grows upwards by 10, and its bottom edge stays at 140.
    EXPECT_EQ(KeyboardRow::spaceFrame({0, 100, 200, 40}, 10), QRectF(0, 90, 200, 50));

    for (const bool compact : {false, true}) {
        const QString machine = KeyboardDevice::machine();
        EXPECT_NE(machine, "");
        EXPECT_EQ(KeyboardBar::of(machine).micDiameter, compact ? 40 : 48);
        EXPECT_EQ(KeyboardDevice::showsGlobe(false, machine), compact);
        EXPECT_EQ(KeyboardDevice::showsSessionIsland(false, machine), !compact);
        // Set at the end of the body, so the first pass sees the machine's own model and the
        // second the replacement.
        qputenv("SIMULATOR_MODEL_IDENTIFIER", "iPhone19,4");
    }
    qputenv("SIMULATOR_MODEL_IDENTIFIER", "");
    EXPECT_EQ(KeyboardDevice::machine(), "");
}

} // namespace
} // namespace tolvane
