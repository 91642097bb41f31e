/*
 * Measures how long two animated displays take to draw a frame, and whether a window at rest still
 * repaints. The frame benchmarks change a widget and render it straight into an image, with no
 * window shown. The rest benchmark needs a shown window: it sets three controls moving, gives them
 * a second to settle and counts the paint events of the next second.
 */
#include "Tolvane/Design/Kit.h"
#include "bench/support/Figures/Figures.h"

#include <QEventLoop>
#include <QTimer>

namespace tolvane {

namespace {

void reportFrames(benchmark::State& state, const QString& name, QWidget& widget, const std::function<void(int)>& change,
                  Target target)
{
    // One image serves all frames and takes the widget's size now, so callers resize the widget
    // before they call.
    QImage frame(widget.size(), QImage::Format_ARGB32_Premultiplied);
    int index = 0;
    const auto times = timeIterations(state, [&] {
        // The number differs for each frame, so the widget is given new content and cannot simply
        // draw the last frame again.
        change(++index);
        widget.render(&frame);
    });
    reportFigure(name, percentile(times, 50), "ms", target);
}

void dotDisplayFrame(benchmark::State& state)
{
    // Larger than any that a window has, and full of text.
    DotMatrixText text({}, Qt::white, {.dot = 1.8, .gap = 0.7, .lines = 3, .showUnlit = true, .alignTrailing = true});
    text.resize(600, 70);
    const QString words = QString("the quick brown fox jumps over the lazy dog ").repeated(4);
    reportFrames(
        state, "Dot display frame, 600 x 70", text, [&](int index) { text.setText(words + QString::number(index)); },
        atMost(2));
}
BENCHMARK(dotDisplayFrame)->Iterations(500);

void waveFrame(benchmark::State& state)
{
    GlassWave wave;
    wave.resize(330, 28);
    // All 40 levels move together in tenths: frame 7 sets 0.7, frame 9 sets 0.9 and frame 10 is
    // back at 0.
    const auto speak = [&](int index) { wave.setLevels(std::vector(40, static_cast<float>(index % 10) / 10)); };
    reportFrames(state, "Level meter frame, 330 x 28", wave, speak, {});
}
BENCHMARK(waveFrame)->Iterations(500);

class PaintCounter : public QObject {
public:
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others. Returning false lets the event
        // go on to its receiver.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

void runFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

void repaintsAtRest(benchmark::State& state)
{
    DisplayOptions::force(DisplayOptions{});
    GlassWindow window("Benchmark");
    auto* wave = new GlassWave;
    auto* toggle = new HardwareSwitch("Switch", false);
    auto* record = new GlassRecordButton(120, "Record");
    window.setContent(boxed(vstack({wave, toggle, record})));
    window.show();
    PaintCounter paints;
    for ([[maybe_unused]] auto iteration : state) {
        wave->setLevels({0.4F, 0.9F});
        toggle->click();
        record->animateClick();
        runFor(1s);
        // Installed only after the first second, so the animations' own paints are not counted. On
        // the application object, the filter sees the events of all widgets, not just of these
        // three.
        qApp->installEventFilter(&paints);
        runFor(1s);
    }
    reportFigure("Repaints in a second once animations have settled", paints.count, "repaints", atMost(0));
}
BENCHMARK(repaintsAtRest)->Iterations(1);

} // namespace

} // namespace tolvane
