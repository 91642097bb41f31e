/*
 * Measures the real program from outside: how soon a launch logs its hotkey, and how soon dictated
 * text reaches an editor once the key is released. The second benchmark also takes idle wake-ups,
 * idle memory and memory growth from the same process, so its order matters: one take, a long
 * rest, the idle figures, then the many takes. Waits that go through awaitOrFail mark the run as
 * failed on a timeout but do not leave the caller. Wake-ups are read from /proc, thread by thread,
 * as the difference between two snapshots.
 */
#include "support/Application/Application.h"

#include "bench/support/Figures/Figures.h"
#include "support/Targets/Mousepad.h"

#include <QDir>

#include <map>

namespace tolvane {
namespace {

/// How often each of its threads has gone to sleep and been woken, or been made to give way.
std::map<QString, qint64> wakeUpsOf(qint64 pid)
{
    // Both counters of a thread are summed under its id, so 12 voluntary and 3 involuntary
    // switches give 15. A thread that ends between the listing and the open has no status file
    // left to read and gets no entry.
    std::map<QString, qint64> counts;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + '/' + task + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                counts[task] += line.split(':').last().trimmed().toLongLong();
    }
    return counts;
}

/// A thread that ended in between woke up to do so.
qint64 wakeUpsBetween(const std::map<QString, qint64>& before, const std::map<QString, qint64>& after)
{
    // A thread that is missing from `before` started in between, so its whole count is taken. With
    // {7: 10, 8: 4} before and {7: 12, 9: 3} after, thread 7 adds 2, thread 9 adds 3 and the ended
    // thread 8 adds 1, which makes 6.
    qint64 count = 0;
    for (const auto& [task, switches] : after)
        count += switches - (before.contains(task) ? before.at(task) : 0);
    for (const auto& [task, switches] : before)
        count += after.contains(task) ? 0 : 1;
    return count;
}

// After a timeout the caller's next statement still runs; a KeepRunning loop ends at its next
// check, because the error makes that return false.
void awaitOrFail(benchmark::State& state, const QString& what, const std::function<bool()>& condition,
                 Seconds limit = 30s)
{
    if (!waitFor(condition, limit))
        state.SkipWithError(("Gave up waiting for " + what).toStdString().c_str());
}

/// The real program on a private desktop, with stand-ins that answer at once.
void launchToAWorkingHotkey(benchmark::State& state)
{
    Application app;
    std::vector<double> times;
    while (state.KeepRunning()) {
        QElapsedTimer clock;
        clock.start();
        app.start();
        awaitOrFail(state, "the hotkey", [&] { return app.log().contains("Hotkey event tap installed"); });
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // The time is already taken, so this wait does not count. It keeps the quit from coming
        // before the program has logged its credentials.
        app.awaitLog("Credentials: ");
        if (app.quit() != 0)
            state.SkipWithError("The program did not end well");
    }
    reportFigure("Launch to a working hotkey, median", percentile(times, 50), "ms", atMost(300));
}
BENCHMARK(launchToAWorkingHotkey)->Iterations(10);

void dictationIntoAnEditor(benchmark::State& state)
{
    constexpr int dictations = 200;
    constexpr int warmUp = 10;

    Application app;
    app.launch();
    const Mousepad editor;
    // Let what starts late settle before it is measured.
    app.dictate("Ready.");
    awaitOrFail(state, "the first text", [&] { return editor.text() == "Ready."; });

    const qint64 pid = app.pid();
    // A take leaves work behind it: files written, the pill fading, the edited field looked at twice, idle threads
    // let go after half a minute.
    QElapsedTimer idle;
    idle.start();
    // Forty seconds outlast the half minute after which idle threads are let go, so their ending
    // is not counted. The limit has to be given, since the default of 30 s would run out first.
    awaitOrFail(
        state, "the take's aftermath", [&] { return idle.elapsed() >= 40'000; }, 60s);
    const auto wakeUpsBefore = wakeUpsOf(pid);
    awaitOrFail(
        state, "fifteen idle seconds", [&] { return idle.elapsed() >= 55'000; }, 60s);
    const qint64 idleWakeUps = wakeUpsBetween(wakeUpsBefore, wakeUpsOf(pid));
    const double idleMemory = residentMemory(pid);

    std::vector<double> times;
    double memoryAfterWarmUp = 0;
    while (state.KeepRunning()) {
        // All 210 takes run within the benchmark's single iteration.
        for (int take = 0; take < dictations + warmUp; ++take) {
            // Read anew for each take, as the text piles up: "Ready.Fine." after the first,
            // "Ready.Fine.Fine." after the second.
            const QString expected = editor.text() + "Fine.";
            app.keys->down(ScanCode::rightAlt);
            app.speak("Fine.");
            QElapsedTimer clock;
            clock.start();
            app.keys->up(ScanCode::rightAlt);
            while (editor.text() != expected) {
                if (clock.elapsed() > 30'000)
                    return state.SkipWithError("The text never came");
            }
            times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            // After ten takes the history holds those and the opening "Ready.", eleven in all.
            // Growth counts from here, so what the first takes allocate once is left out.
            if (take + 1 == warmUp) {
                awaitOrFail(state, "the history", [&] { return Application::history().size() == warmUp + 1; });
                memoryAfterWarmUp = residentMemory(pid);
            }
        }
    }
    // By now 211 takes have been made, yet the wait is for 200 entries, so it relies on a history
    // that stops growing there.
    awaitOrFail(state, "the history", [&] { return Application::history().size() == dictations; });
    const double grown = residentMemory(pid) - memoryAfterWarmUp;

    reportFigure("Idle, resident", idleMemory, "MB", atMost(80));
    reportFigure("Idle, wake-ups in 15 s", static_cast<double>(idleWakeUps), "", atMost(0));
    reportFigure("Key release to text in the editor, median", percentile(times, 50), "ms", atMost(30));
    reportFigure("Key release to text in the editor, 90th percentile", percentile(times, 90), "ms");
    reportFigure("Growth over 200 dictations", grown, "MB", atMost(5));
    std::ignore = app.quit();
}
BENCHMARK(dictationIntoAnEditor)->Iterations(1);

} // namespace
} // namespace tolvane
