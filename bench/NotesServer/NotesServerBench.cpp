/*
 * Fills the default notes folder with a thousand generated notes and times a notes server on them.
 * Each round starts a new server, asks it for one transcript and one search, then runs a plain
 * Python search over the same folder. The median Python time becomes the ceiling for the server's
 * search, so that target moves with the machine. A wrong answer ends the benchmark before a figure
 * is reported.
 */
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/FileDescriptor.h"
#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Notes/McpClient.h"
#include "support/Notes/SampleNotes.h"

#include <fcntl.h>

namespace tolvane {
namespace {

/// Prints how many milliseconds the plainest possible search takes, without the interpreter's start.
constexpr auto pythonSearch = R"(
import json, pathlib, sys, time
start = time.perf_counter()
for path in pathlib.Path(sys.argv[1]).glob("*.json"):
    with open(path, encoding="utf-8") as file:
        note = json.load(file)
    sys.argv[2] in note["title"].lower() or any(sys.argv[2] in line["text"].lower() for line in note["segments"])
print((time.perf_counter() - start) * 1000)
)";

// The transcript check relies on this count: 265 lines joined without a closing newline hold 264
// newlines.
constexpr int linesPerNote = 265;

/// Writes 1,000 notes of 60 kB, one in a hundred with `rareWord` near its end, and returns the id of one.
QString fillFolder(const QString& folder, const QString& rareWord)
{
    const QString sentence =
        "Am discutat în ședință despre ofertă și rămâne să trimitem bugetul până săptămâna viitoare.";
    SavedNote note = sampleNote("Ședință");
    for (int line = 0; line < linesPerNote; ++line)
        note.segments.push_back({MeetingSpeaker::room, line * 7.31s, sentence, line % 2 == 0 ? "A" : "B"});
    // One note object is written again and again under a new id. The last line has to be set back
    // to `sentence` each time, or the rare word from note 0 would stay in all that follow. It
    // lands in notes 0, 100 and so on up to 900, ten in all, which is the number of hits the
    // benchmark expects.
    for (int number = 0; number < 1000; ++number) {
        note.id = QUuid::createUuid();
        note.segments.back().text = number % 100 == 0 ? rareWord : sentence;
        FileDescriptor::open(Files::join(folder, uuidText(note.id) + ".json"), O_WRONLY | O_CREAT)
            .writeAll(Json::toBytes(note, Json::Layout::pretty));
    }
    // The id is that of note 999, which does not hold the rare word.
    return uuidText(note.id);
}

void notesServer(benchmark::State& state)
{
    const QString folder = TolvanePaths::ensure(NoteStore::defaultDirectory());
    // Has to be lower case, since the Python script lowers the text of the notes but not the
    // query.
    const QString query = "zeppelin";
    const QString id = fillFolder(folder, query);

    std::vector<double> start, transcript, search, python;
    for ([[maybe_unused]] const auto iteration : state) {
        // Declared inside the loop, so that each round builds a new client and the start is timed
        // afresh.
        std::optional<McpClient> server;
        QString lines, found;
        start.push_back(millisecondsOf([&] { server.emplace().request("initialize"); }));
        transcript.push_back(millisecondsOf([&] { lines = server->call("get_transcript", {{"id", id}}); }));
        search.push_back(millisecondsOf([&] { found = server->call("search", {{"query", query}}); }));
        // The script prints its own measurement, so the launch of `python3` stays out of the
        // figure.
        python.push_back(outputOf("python3", {"-c", pythonSearch, folder, query}).trimmed().toDouble());
        // Fast answers count only when they are the right ones.
        if (lines.count(u'\n') != linesPerNote - 1 || found.count(query) != 10)
            return state.SkipWithError("the notes server answered wrongly");
    }
    reportFigure("Notes server: start to first reply", percentile(start, 50), "ms", atMost(20));
    reportFigure("Notes server: one transcript of 1,000", percentile(transcript, 50), "ms", atMost(10));
    reportFigure("Notes server: search in 1,000 notes, against Python", percentile(search, 50), "ms",
                 atMost(percentile(python, 50)));
}
BENCHMARK(notesServer)->Iterations(7);

} // namespace
} // namespace tolvane
