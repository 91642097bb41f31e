/*
 * Measures the dashboard with 1,001 notes on the disk: how soon its window is painted and the
 * notes are listed, how search answers each keystroke, and how a long transcript opens and
 * scrolls. The notes are written before the model exists. One model and one window then serve the
 * measurements in turn, so search and transcript start from a loaded list. No event loop runs by
 * itself here: paintUntil turns it by hand, both to let results arrive and to have them painted.
 */
#include "Tolvane/Dashboard/DashboardWindow.h"
#include "Tolvane/Dashboard/Meetings/TranscriptView.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Widgets/Widgets.h"

#include <QFile>
#include <QScrollBar>

namespace tolvane {
namespace {

SavedNote meeting(int number, int lines, Seconds length)
{
    SavedNote note{.id = QUuid::createUuid(),
                   .title = QString("Meeting %1").arg(number),
                   .createdAt = QDateTime::currentDateTimeUtc().addDays(-number),
                   .duration = length,
                   .summary = "## Plan\nWe film on Friday [00:42].\n- [ ] Ana: send the offer"};
    note.tasks = MeetingTask::parse(*note.summary);
    for (int line = 0; line < lines; ++line) {
        note.segments.push_back({MeetingSpeaker::them, length * line / lines,
                                 QString("Punctul %1: trimitem oferta revizuită până vineri, apoi vorbim cu echipa "
                                         "despre bugetul campaniei și despre ședința următoare.")
                                     .arg(line),
                                 QString(QChar('A' + line % 3))});
    }
    return note;
}

/// A thousand notes of 60 kB from an earlier day, and one of three hours, which is returned.
QUuid writeNotes()
{
    const QString folder = TolvanePaths::ensure(NoteStore::defaultDirectory());
    const auto write = [&](const SavedNote& note) {
        QFile file(Files::join(folder, uuidText(note.id) + ".json"));
        JSONFile::save(note, file.fileName());
        // QFile sets a file time only while the file is open. Append opens it without cutting off
        // the JSON that was just saved.
        file.open(QIODevice::Append);
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
        return note.id;
    };
    for (int number = 1; number <= 1000; ++number)
        write(meeting(number, 240, 1h));
    // Number 0 is dated today and the others 1 to 1,000 days back, so the long note is the newest
    // by its creation date.
    return write(meeting(0, 2000, 3h));
}

/// Returns once the screen shows what `condition` waits for.
void paintUntil(const std::function<bool()>& condition = [] { return true; })
{
    // Sleeps until an event comes and has no time limit, so whatever makes the condition true must
    // also wake this thread's event loop.
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Handling one event may post another, as a change of layout asks for a repaint, so a single
    // round could return before the painting is done.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void measureSearch(DashboardModel& model, QWidget& window)
{
    auto& field = Widgets::find(window, "Search");
    std::vector<double> blocked;
    std::vector<double> answered;
    // Each note's lines contain "bugetul campaniei", so what has been typed occurs in all of them
    // up to "bugetul c" and in none from "bugetul cu" on. The twenty keystrokes thus cover both
    // many matches and no match.
    for (const QChar letter : QString("bugetul cu totul nou")) {
        answered.push_back(millisecondsOf([&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, letter);
            // sendEvent returns only when the field has handled the key, so this inner time is how
            // long typing is held up. The outer time includes it and goes on until the results are
            // painted.
            blocked.push_back(millisecondsOf([&] { QCoreApplication::sendEvent(&field, &key); }));
            paintUntil([&] { return !model.awaitsResults(); });
        }));
    }
    reportFigure("Dashboard: search results after a keystroke, slowest", percentile(answered, 100), "ms", atMost(100));
    // Typing is not blocked while each key is handled within a frame at 60 Hz.
    reportFigure("Dashboard: a keystroke holds the search field, slowest", percentile(blocked, 100), "ms", atMost(16));
}

void measureTranscript(DashboardModel& model, QWidget& window, const QUuid& id)
{
    const double opening = millisecondsOf([&] {
        model.showNote(id);
        paintUntil();
    });
    reportFigure("Dashboard: a three-hour transcript opens", opening, "ms", atMost(100));

    QScrollBar* bar = window.findChild<TranscriptView*>()->verticalScrollBar();
    constexpr int frameCount = 500;
    std::vector<double> frames;
    frames.reserve(frameCount);
    // setValue stops at the bar's maximum, where nothing would be left to scroll. The transcript
    // must therefore be taller than the 4,500 units that 500 steps of 9 cover, or the later frames
    // would look too cheap.
    for (int frame = 0; frame < frameCount; ++frame) {
        frames.push_back(millisecondsOf([&] {
            bar->setValue(bar->value() + 9);
            paintUntil();
        }));
    }
    reportFigure("Dashboard: a frame of scrolling it, 95th percentile", percentile(frames, 95), "ms", atMost(8));
}

void dashboardWithAThousandNotes(benchmark::State& run)
{
    const QUuid longest = writeNotes();
    AppState state;
    const MeetingRecorder recorder(state);
    // Optionals, so that both can be built inside the timed function and still outlive it. The
    // model comes first because the window is built on it and has to be destroyed before it.
    std::optional<DashboardModel> model;
    std::optional<DashboardWindow> window;
    const double painted = timeIterations(run, [&] {
                               window.emplace(model.emplace(state), recorder, DashboardActions());
                               window->show();
                               paintUntil();
                           }).front();
    // The second wait starts where the first ended, so the two are added: 200 ms to paint and 300
    // ms more to load mean listed after 500 ms.
    const double listed = painted + millisecondsOf([&] { paintUntil([&] { return model->isLoaded(); }); });
    reportFigure("Dashboard: window painted, 1,000 notes", painted, "ms", atMost(500));
    reportFigure("Dashboard: all of them listed", listed, "ms");
    measureSearch(*model, *window);
    measureTranscript(*model, *window, longest);
}
BENCHMARK(dashboardWithAThousandNotes)->Iterations(1);

} // namespace
} // namespace tolvane
