#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Application/Application.h"

#include <QElapsedTimer>

#include <unistd.h>

namespace tolvane {
namespace {

/// The processor time that a process has used so far, in seconds.
double processorSeconds(qint64 pid)
{
    // After the command's closing parenthesis come the state and then, as fields 12 and 13, the user and system time.
    const QString stat = QString::fromUtf8(Files::read(QString("/proc/%1/stat").arg(pid)));
    const QStringList fields = stat.sliced(stat.lastIndexOf(u')') + 2).split(u' ');
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Both voices talking for about a minute and a half.
QString talk()
{
    QStringList sentences;
    for (int sentence = 0; sentence < 22; ++sentence)
        sentences.append("We meet at the studio on Friday, and the revised offer goes out before noon.");
    return synthesizeSpeech(sentences.join(u' '));
}

/// The real program records a meeting with its window closed, while both tracks carry speech.
void recordingWithTheWindowClosed(benchmark::State& state)
{
    Application app;
    app.services.setSpeech("We meet at the studio on Friday.");
    app.launch();
    app.tray->choose("Meeting notes…");
    if (!waitFor(Application::isMicrophoneOpen)) {
        state.SkipWithError("the meeting did not start");
        return;
    }
    // The window's own close button, at its top left.
    const QString window = app.awaitWindow("Meeting notes");
    outputOf("xdotool", {"mousemove", "--window", window, "28", "22", "click", "1"});
    if (!waitFor([&] { return !app.findWindow("Meeting notes"); })) {
        state.SkipWithError("the meeting window did not close");
        return;
    }

    const QString speech = talk();
    const auto microphone = app.desktop.play(speech, PrivateDesktop::voiceSink);
    const auto speakers = app.desktop.play(speech, PrivateDesktop::speakers);
    // From the first chunk sent for transcription on, past the start's work that is done once.
    if (!waitFor([&] { return !app.services.groq.requests().empty(); }, 60s)) {
        state.SkipWithError("no chunk was transcribed");
        return;
    }
    const double memoryBefore = residentMemory(app.pid());
    const double processorBefore = processorSeconds(app.pid());
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        const bool ended = waitFor(
            [&] { return microphone->state() == QProcess::NotRunning && speakers->state() == QProcess::NotRunning; },
            120s);
        if (!ended) {
            state.SkipWithError("the speech did not end");
            return;
        }
    }
    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    const double share = (processorSeconds(app.pid()) - processorBefore) / seconds * 100;
    const double growth = residentMemory(app.pid()) - memoryBefore;
    app.tray->choose("Stop meeting notes");
    (void)app.quit();

    reportFigure("Recording a meeting with its window closed, processor", share, "% of a core", atMost(3));
    reportFigure(QString("Recording a meeting, memory growth over %1 s").arg(qRound(seconds)), growth, "MB", atMost(5));
}
BENCHMARK(recordingWithTheWindowClosed)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tolvane
