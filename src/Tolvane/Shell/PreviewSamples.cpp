/*
 * Supplies the content of preview mode, in two independent parts. `seed` fills the stores with
 * notes, activity, history and a snippet, while `pill` sets the live values of one dictation:
 * levels, flags, partial text and status. Face names are plain strings, compared separately
 * wherever they matter, so a face is the sum of several small choices, and a name that matches
 * none of them falls through to the defaults.
 */
#include "Tolvane/Shell/PreviewSamples.h"

#include "Tolvane/State/AppState.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Services/AccountError.h"

#include <cmath>

namespace tolvane::PreviewData {
namespace {

SavedNote sampleNote(const QString& title, const QString& templateID, Seconds duration, const QStringList& tasks)
{
    SavedNote note;
    note.id = QUuid::createUuid();
    note.title = title;
    note.duration = duration;
    note.summary = "## Rezumat\nDiscuție despre studio și ofertă [00:42].\n\n## Decizii\n- Filmăm vineri";
    note.templateID = templateID;
    // Creates the list even when there are no tasks, so such a note carries an empty list and not
    // an absent one.
    note.tasks.emplace();
    for (const QString& text : tasks)
        note.tasks->push_back({QUuid::createUuid(), "", text});
    return note;
}

std::vector<SavedNote> sampleNotes()
{
    SavedNote newest = sampleNote("Planificare episod 38", "general", 2538s,
                                  {"Trimite oferta revizuită", "Confirmă studioul pentru vineri"});
    newest.segments = {{MeetingSpeaker::me, 4s, "Începem cu studioul pentru vineri."},
                       {MeetingSpeaker::them, 42s, "Da, e liber de la zece. Trimit și oferta revizuită."}};
    // Only the newest note is marked as failed, and its segments stay filled in beside the
    // message.
    if (has("--hours")) {
        newest.stage = TranscriptStage::failed;
        newest.stageMessage = AccountError::meetingKeptMessage();
    }
    return {newest, sampleNote("Apel client, campanie de iarnă", "sales", 1625s, {"Pregătește întrebările"}),
            sampleNote("Ședință de echipă", "standup", 1900s, {}),
            sampleNote("Interviu invitat", "interview", 3312s, {})};
}

void seedNotes(NoteStore& store, const QDateTime& now)
{
    constexpr qint64 hour = 3600;
    // The ages come to 1, 25, 49 and 73 hours, so the order of the samples is also newest first by
    // date.
    qint64 age = hour;
    for (SavedNote& note : sampleNotes()) {
        note.createdAt = now.addSecs(-age);
        store.save(note);
        age += 24 * hour;
    }
}

HistoryEntry sampleEntry(const QString& raw, const QString& cleaned, const QString& appName, const QDateTime& now)
{
    return {.id = QUuid::createUuid(),
            .date = now,
            .raw = raw,
            .cleaned = cleaned,
            .appName = appName,
            .provider = "probă",
            .cleanupPath = "llm",
            .mode = "dictation",
            .latencies = {.total = 0.9s}};
}

QString partialTextOf(const QString& face)
{
    if (face == "russian")
        return "завтра увидимся в студии в десять";
    if (face == "japanese")
        return "明日の十時にスタジオで会いましょう";
    if (face == "text" || face == "handsfree")
        return "mâine ne vedem la studio la zece și aduc eu lavalierele";
    // Faces without words, such as "error" or "notice", clear any text left from before.
    return face == "command" ? "fă-l mai scurt" : "";
}

TolvaneStatus statusOf(const QString& face)
{
    if (face == "notice")
        return TolvaneStatus::notice("ok", "Textul e în clipboard: lipește-l cu Ctrl+V unde ai nevoie de el.");
    if (face == "error") {
        return TolvaneStatus::error(
            "E04", "Nu am auzit nimic. Verifică microfonul ales în Setări și încearcă din nou, mai aproape de el.");
    }
    // Faces such as "paused" and "wait" still count as listening; what sets them apart is the
    // flags set in `pill`.
    return face == "writing" ? TolvaneStatus::processing() : TolvaneStatus::listening();
}

} // namespace

void seed(AppState& state)
{
    // One existing note is enough to skip everything below, history and snippets included.
    if (!state.notes->all().empty())
        return;
    const QDateTime now = state.clock.now();
    seedNotes(*state.notes, now);
    state.activity->record(18240, now);
    state.history->add(sampleEntry("aa trimite te rog oferta revizuita pana vineri",
                                   "Trimite, te rog, oferta revizuită până vineri.", "Mail", now));
    state.history->add(sampleEntry("Ne vedem la studio la șase.", "Ne vedem la studio la șase.", "Messages", now));
    // Setting the snippets hands over a whole list, so this is done only when there are none.
    if (state.snippets().empty())
        state.setSnippets({{.trigger = "adresa firmei", .expansion = "Strada Exemplului 12, București"}});
}

void pill(const QString& face, AppState& state)
{
    // Pushes as many levels as the state listed on entry. The values stay between 0.1 and 0.9:
    // index 0 gives 0.1, and index 3 gives about 0.9.
    const std::size_t levelCount = state.levels().size();
    for (std::size_t index = 0; index < levelCount; ++index)
        state.pushLevel(std::abs(std::sin(0.55F * static_cast<float>(index))) * 0.8F + 0.1F);
    state.setAudioFlowing(face != "wait");
    state.setCommandMode(face == "command");
    state.setHandsFree(face == "handsfree");
    state.setLivePaused(face == "paused");
    // Backdated, so that the recording is already 42 seconds old.
    state.setRecordingStartedAt(state.clock.now().addSecs(-42));
    state.setPartialText(partialTextOf(face));
    state.setStatus(statusOf(face));
}

} // namespace tolvane::PreviewData
