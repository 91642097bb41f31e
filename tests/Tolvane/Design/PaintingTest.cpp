/*
 * Paints controls into a window and reads back single pixels, or counts paint events, to check
 * glows, shadows, skins, focus rings and animations. Animated controls are given the fixture's
 * test clock, so time passes only when a test advances it, and events have to be processed before
 * a repaint shows up in a count. Display options are forced for the whole process, which the
 * fixture sets up before each test and undoes afterwards.
 */
#include "Tolvane/Design/Kit.h"
#include "Tolvane/Design/Paint/Images.h"
#include "support/Base/TestClock.h"
#include "support/Widgets/Widgets.h"

namespace tolvane {

namespace {

class Painting : public testing::Test {
protected:
    // Starts from default options, so that the settings of the desktop the tests run on don't
    // change the colours.
    Painting() { DisplayOptions::force(DisplayOptions{}); }
    ~Painting() override { DisplayOptions::force({}); }

    // The stretch keeps the content at its own height, and the padding leaves room around it for
    // glows and shadows to be measured.
    void show(QLayout* content)
    {
        window.setContent(boxed(vstack({content, Stretch{}}, 0, padding(60))));
        window.resize(400, 300);
        Widgets::show(window);
    }

    // Paints the window anew on each call. The point is relative to the widget but may lie outside
    // it, as with a negative x, which is how glows and shadows are sampled.
    QColor colorAt(const QWidget* widget, QPoint point)
    {
        return window.grab().toImage().pixelColor(widget->mapTo(&window, point));
    }

    TestClock clock;
    GlassWindow window{"Test"};
    // Without its alpha, so it has to be compared with the rgb value of a pixel.
    const QRgb page = GlassPalette::page.color().rgb();
};

// Counts the paint events of one widget by watching them from outside, without changing the
// widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    /// How often the widget is painted while `duration` passes.
    int during(TestClock& clock, Seconds duration)
    {
        // Paints that were already due are done before counting starts, so an immediate repaint
        // after a change isn't counted.
        processEvents();
        m_count = 0;
        // Goes in steps of 20 ms, because paints requested between two rounds of events are merged
        // into one: 200 ms can show up to ten or so.
        for (Seconds passed{}; passed < duration; passed += 20ms) {
            clock.advance(20ms);
            processEvents();
        }
        return m_count;
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == QEvent::Paint;
        // Lets the event through, as the widget has to go on painting normally.
        return false;
    }

    int m_count = 0;
};

TEST_F(Painting, AGlowReachesPastTightParentsWhileTheLampIsLit)
{
    auto* lamp = new LED(Qt::red, true, 8);
    show(vstack({Aligned{boxed(vstack({boxed(vstack({lamp}))})), Qt::AlignLeft}}));
    // Two pixels to the left of the lamp, outside the lamp and the boxes that fit tightly around
    // it.
    EXPECT_GT(colorAt(lamp, {-2, 4}).red(), qRed(page) + 15);
    lamp->setLit(false);
    EXPECT_EQ(colorAt(lamp, {-2, 4}).rgb(), page);
    lamp->setLit(true);
    lamp->hide();
    // The lamp is lit but hidden, and its glow has to go with it.
    EXPECT_EQ(colorAt(lamp, {-2, 4}).rgb(), page);
}

TEST_F(Painting, ACardFollowsTheSkinAndTheDesktop)
{
    auto* label = new Label("Text", Fonts::system(), Tone::muted);
    auto* card = new InstrumentCard(vstack({label}, 0, padding(40)));
    // Outside a window the card has the light skin; it takes on the window's glass skin once it is
    // shown there.
    EXPECT_EQ(skinOf(card), Skin::light());
    show(vstack({card}));
    const QPoint inside(card->width() / 2, 20);
    const QPoint below(card->width() / 2, card->height() + 6);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Skin::glass().muted);
    EXPECT_LT(colorAt(card, below).blue(), qBlue(page) - 10);

    DisplayOptions::force(DisplayOptions{.reduceTransparency = true});
    EXPECT_EQ(colorAt(card, inside).rgb(), GlassPalette::solidSurface.color().rgb());
    // With less transparency the card is solid and casts no shadow, so the page shows unchanged
    // below it.
    EXPECT_EQ(colorAt(card, below).rgb(), page);

    // Set on the window only, and it has to reach the card and the label inside.
    setSkin(&window, Skin::light());
    EXPECT_EQ(colorAt(card, inside), Qt::white);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Skin::light().muted);
}

TEST_F(Painting, AWindowsCornersAreClearOrMaskedOff)
{
    show(vstack());
    EXPECT_EQ(colorAt(&window, {1, 1}).alpha(), 0);
    EXPECT_TRUE(window.mask().isEmpty());

    DisplayOptions::force(DisplayOptions{.reduceTransparency = true});
    window.resize(500, 300);
    EXPECT_FALSE(window.mask().contains(QPoint(1, 1)));
    // The point lies beyond the former width of 400, so the mask must have followed the resize.
    EXPECT_TRUE(window.mask().contains(QPoint(498, 150)));
}

TEST_F(Painting, AStretchedShadowMatchesOneBlurredAtFullSize)
{
    const QRectF shape(40, 40, 301, 203);
    for (const double ratio : {1.0, 2.0}) {
        const auto picture = [ratio](const auto& draw) { return paintedImage({380, 290}, ratio, draw); };
        const QImage stretched = picture([&](QPainter& painter) {
            paintShadow(painter, shape, 18, {Qt::black, 6, {0, 5}});
        });
        // The reference: the same shape moved by the shadow's offset and blurred in full by the
        // same radius, 6.
        const QImage whole =
            blurred(picture([&](QPainter& painter) { paintFill(painter, shape.translated(0, 5), 18, Qt::black); }), 6);
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                worst = std::max(worst, std::abs(qAlpha(whole.pixel(x, y)) - qAlpha(stretched.pixel(x, y))));
        }
        // The two may differ by at most 2 of 255 levels of alpha at any pixel.
        EXPECT_LE(worst, 2) << ratio;
    }
}

TEST_F(Painting, DotsLightUpWhereTheGlyphHasThem)
{
    auto* text = new DotMatrixText("l", Qt::red, {.dot = 6, .gap = 2, .showUnlit = true});
    text->setFixedSize(200, 54);
    show(vstack({text}));
    // A dot of 6 and a gap of 2 repeat every 8 pixels, and adding 3 hits the middle of the dot.
    const auto dot = [&](int column, int row) { return colorAt(text, {8 * column + 3, 8 * row + 3}); };
    EXPECT_EQ(dot(0, 0), Qt::red);
    // The lower right end of the L, as the small letter is drawn as a capital. The upper right
    // dot, 4, 0, stays unlit.
    EXPECT_EQ(dot(4, 6), Qt::red);
    EXPECT_NEAR(dot(4, 0).red(), qRed(page) + 14, 2);
    // The unlit grid runs on to the edge: column 24 starts at 192 and still fits into 200.
    EXPECT_EQ(dot(24, 3), dot(4, 0));
}

TEST_F(Painting, NothingIsRepaintedOnceItHasSettled)
{
    auto* wave = new GlassWave(clock);
    auto* toggle = new HardwareSwitch("Sounds", false, {}, clock);
    auto* record = new GlassRecordButton(64, "Record", {}, clock);
    show(vstack({wave, toggle, record}));
    PaintCounter wavePaints(wave);
    PaintCounter togglePaints(toggle);
    PaintCounter recordPaints(record);

    wave->setLevels({0.5F, 1.0F});
    EXPECT_GT(wavePaints.during(clock, 200ms), 1);
    toggle->click();
    EXPECT_GT(togglePaints.during(clock, 200ms), 1);
    record->setPhase(GlassRecordButton::Phase::recording);
    EXPECT_GT(recordPaints.during(clock, 200ms), 5);
    record->setPhase(GlassRecordButton::Phase::idle);
    // The clock is shared, so by the time the record button is counted it has had 400 ms to
    // settle.
    for (PaintCounter* paints : {&wavePaints, &togglePaints, &recordPaints})
        EXPECT_EQ(paints->during(clock, 200ms), 0);

    DisplayOptions::force(DisplayOptions{.reduceMotion = true});
    record->setPhase(GlassRecordButton::Phase::writing);
    wave->setProcessing(true);
    // With reduced motion even the writing and processing states, which go on for as long as they
    // are set, must not animate.
    EXPECT_EQ(recordPaints.during(clock, 200ms) + wavePaints.during(clock, 200ms), 0);
}

TEST_F(Painting, AKnobSlidesOnlyWhenTheUserFlipsTheSwitch)
{
    auto* toggle = new HardwareSwitch("Sounds", false, {}, clock);
    show(vstack({Aligned{toggle, Qt::AlignLeft}}));
    const QPoint rightEnd(toggle->width() - 12, toggle->height() / 2);
    const QPoint leftEnd(toggle->width() - 32, toggle->height() / 2);
    toggle->setChecked(true);
    // Set by code, the knob is at its new place at once, without the clock moving.
    EXPECT_EQ(colorAt(toggle, rightEnd), Qt::white);
    toggle->click();
    // Clicked by the user, it is still at the old end, since no time has passed yet.
    EXPECT_EQ(colorAt(toggle, rightEnd), Qt::white);
    clock.advance(200ms);
    processEvents();
    EXPECT_EQ(colorAt(toggle, leftEnd), Qt::white);
    EXPECT_NE(colorAt(toggle, rightEnd), Qt::white);
}

TEST_F(Painting, TheFocusRingStandsOutOnEitherLook)
{
    auto* button = new Button("Save");
    show(vstack({Aligned{button, Qt::AlignLeft}}));
    button->setFocus();
    Widgets::press(window, Qt::Key_Tab);
    // Leaves the button and comes back, so that it ends up focused by the keyboard and not by the
    // call above.
    Widgets::press(window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(showsFocus(button));
    for (const auto& [skin, ring] :
         {std::pair{Skin::glass(), GlassPalette::focusRing.color()}, {Skin::light(), Theme::cmd.color()}}) {
        setSkin(&window, skin);
        // Three pixels outside the button, where the ring is drawn. It may blend with what lies
        // behind it, hence the tolerance.
        const QColor shown = colorAt(button, {-3, button->height() / 2});
        EXPECT_NEAR(shown.red(), ring.red(), 12) << skin.isGlass;
        EXPECT_NEAR(shown.green(), ring.green(), 12) << skin.isGlass;
        EXPECT_NEAR(shown.blue(), ring.blue(), 12) << skin.isGlass;
    }
}

TEST_F(Painting, AFrameClockRestsWhileItsWindowIsHidden)
{
    int frames = 0;
    FrameClock frameClock(
        &window, [&] { ++frames; }, clock);
    // Started before the window is shown, so it has to pick up its pace once the window appears.
    frameClock.setRunning(true);
    show(vstack());
    clock.advance(1s);
    // About 60 frames in a second; reading the count also resets it for the hidden second.
    EXPECT_NEAR(std::exchange(frames, 0), 60, 3);
    window.hide();
    clock.advance(1s);
    EXPECT_EQ(frames, 0);
}

} // namespace

} // namespace tolvane
