#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Application/Application.h"
#include "support/Base/Sandbox.h"

#include <QElapsedTimer>
#include <QFileInfo>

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

/// The same speech into the microphone and through the speakers at once.
struct Speech {
    Speech(const PrivateDesktop& desktop, const QString& file)
        : microphone(desktop.play(file, PrivateDesktop::voiceSink)),
          speakers(desktop.play(file, PrivateDesktop::speakers))
    {
        started.start();
    }

    [[nodiscard]] bool awaitEnd() const
    {
        return waitFor(
            [&] { return microphone->state() == QProcess::NotRunning && speakers->state() == QProcess::NotRunning; },
            120s);
    }

    std::unique_ptr<Program> microphone;
    std::unique_ptr<Program> speakers;
    QElapsedTimer started;
};

/// A process's share of a core over a stretch of time.
class ProcessorWatch {
public:
    explicit ProcessorWatch(qint64 pid) : m_pid(pid), m_before(processorSeconds(pid)) { m_wall.start(); }

    [[nodiscard]] Seconds elapsed() const { return Seconds(static_cast<double>(m_wall.elapsed()) / 1000); }
    /// In percent.
    [[nodiscard]] double share() const { return (processorSeconds(m_pid) - m_before) / elapsed().count() * 100; }

private:
    qint64 m_pid;
    double m_before;
    QElapsedTimer m_wall;
};

/// ffmpeg records the microphone and the default output's monitor, as the program does: the format of its tracks,
/// the same fast coder, each frame written through. Its share is measured from `lead` into the speech to its end.
std::optional<double> ffmpegShare(const PrivateDesktop& desktop, const QString& speech, Seconds lead)
{
    const QString folder = scratchPath("ffmpeg");
    Files::makeFolder(folder);
    QStringList arguments{"-nostdin", "-nostats", "-loglevel", "error"};
    for (const QString& source : {QString(PrivateDesktop::microphone), QString(PrivateDesktop::speakers) + ".monitor"})
        arguments += QStringList{"-f", "pulse", "-sample_rate", "16000", "-channels", "1", "-i", source};
    for (const auto& [input, track] : {std::pair("0:a", "me"), std::pair("1:a", "them")}) {
        arguments += QStringList{"-map", input, "-c:a", "aac", "-aac_coder", "fast", "-b:a", "32k"};
        arguments += QStringList{"-flush_packets", "1", "-f", "adts", Files::join(folder, QString(track) + ".aac")};
    }
    Program ffmpeg("ffmpeg", arguments);
    const auto writing = [&](const QString& track) {
        return QFileInfo(Files::join(folder, track + ".aac")).size() > 0;
    };
    if (!waitFor([&] { return writing("me") && writing("them"); }))
        return std::nullopt;

    const Speech both(desktop, speech);
    if (!waitFor([&] { return Seconds(static_cast<double>(both.started.elapsed()) / 1000) >= lead; }, lead + 10s))
        return std::nullopt;
    const ProcessorWatch processor(ffmpeg.processId());
    if (!both.awaitEnd() || ffmpeg.state() != QProcess::Running)
        return std::nullopt;
    return processor.share();
}

/// The real program records a meeting with its window closed, while both tracks carry speech. Then ffmpeg records
/// the same speech from the same sound server.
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
    const Speech both(app.desktop, speech);
    // From the first chunk sent for transcription on, past the start's work that is done once.
    if (!waitFor([&] { return !app.services.groq.requests().empty(); }, 60s)) {
        state.SkipWithError("no chunk was transcribed");
        return;
    }
    const Seconds lead(static_cast<double>(both.started.elapsed()) / 1000);
    const double memoryBefore = residentMemory(app.pid());
    const ProcessorWatch processor(app.pid());
    for (auto _ : state) {
        if (!both.awaitEnd()) {
            state.SkipWithError("the speech did not end");
            return;
        }
    }
    const Seconds seconds = processor.elapsed();
    const double share = processor.share();
    const double growth = residentMemory(app.pid()) - memoryBefore;
    app.tray->choose("Stop meeting notes");
    (void)app.quit();

    const std::optional<double> reference = ffmpegShare(app.desktop, speech, lead);
    if (!reference) {
        state.SkipWithError("ffmpeg did not record");
        return;
    }

    reportFigure("Recording a meeting with its window closed, processor", share, "% of a core", atMost(3));
    reportFigure("ffmpeg recording the same two tracks, processor", *reference, "% of a core");
    reportFigure("Recording a meeting, processor, against ffmpeg recording the same two tracks", share / *reference,
                 "times", atMost(1.0));
    reportFigure(QString("Recording a meeting, memory growth over %1 s").arg(qRound(seconds.count())), growth, "MB",
                 atMost(5));
}
BENCHMARK(recordingWithTheWindowClosed)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tolvane
