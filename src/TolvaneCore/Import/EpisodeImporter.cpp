/*
 * Runs an import in two stages on the calling thread. The transcript becomes a note and is stored
 * before the language model is asked, so errors up to that point are thrown, while later ones
 * travel inside the `Outcome` beside the note. The summary is then merged into whatever the store
 * holds by that time.
 */
#include "TolvaneCore/Import/EpisodeImporter.h"

#include "TolvaneCore/Meetings/MeetingSummarizer.h"

#include <QUuid>

namespace tolvane {
namespace {

SavedNote transcriptNote(const EpisodeImporter::Episode& episode, EpisodeTranscript transcript)
{
    SavedNote note;
    note.id = QUuid::createUuid();
    note.kind = SavedNote::Kind::recording;
    note.title = episode.title;
    note.createdAt = episode.startedAt;
    note.duration = transcript.duration;
    note.segments = std::move(transcript.segments);
    note.templateID = episode.summaryTemplate.id;
    note.length = episode.length;
    note.tasks = std::vector<MeetingTask>();
    note.language = episode.language;
    return note;
}

// Call it only inside a `catch` block: it reads the exception being handled, and outside one there
// is none. The note goes back as it was saved, without a summary.
EpisodeImporter::Outcome failedSummary(const SavedNote& note)
{
    return {note, describe(std::current_exception()), DiagnosticsCode::summaryFailure(std::current_exception())};
}

} // namespace

EpisodeImporter::Outcome EpisodeImporter::run(const Episode& episode, const std::function<void(EpisodeStage)>& progress,
                                              const std::stop_token& stop) const
{
    progress(EpisodeStage::transcribing);
    EpisodeTranscript transcript =
        transcriber->transcribe(episode.file, episode.language, true, episode.terms, std::nullopt, stop);
    const SavedNote note = transcriptNote(episode, std::move(transcript));
    if (!store->save(note))
        throw EpisodeError(EpisodeError::Kind::couldNotSave);
    progress(EpisodeStage::summarizing);
    return summarize(note, episode, stop);
}

EpisodeImporter::Outcome EpisodeImporter::summarize(const SavedNote& note, const Episode& episode,
                                                    const std::stop_token& stop) const
{
    LLMResponse answer;
    try {
        answer = MeetingSummarizer::summarize(note.meetingNotes(), episode.summaryTemplate, episode.length, *llm, model,
                                              stop);
        // Recorded before the truncation test, so the tokens of a truncated answer are counted as
        // well.
        if (usage)
            usage->recordTokens(answer.model, answer.usage, QDateTime::currentDateTimeUtc());
        if (answer.isTruncated())
            throw LLMError::truncated();
    } catch (const std::exception&) {
        return failedSummary(note);
    }

    // The user may have renamed or deleted the note meanwhile: only the summary is written, into what is stored.
    const auto takeSummary = [&](SavedNote& stored) {
        stored.summary = answer.text;
        stored.templateID = episode.summaryTemplate.id;
        stored.length = episode.length;
        // Tasks parsed from the answer are merged with those already in the stored note instead of
        // replacing them.
        stored.tasks =
            MeetingTask::merge(stored.tasks.value_or(std::vector<MeetingTask>()), MeetingTask::parse(answer.text));
    };
    const NoteUpdate update = store->update(note.id, takeSummary);
    // When the store returns no note, the summary is put into the local copy, so the outcome
    // carries it either way.
    SavedNote summarized = update.note.value_or(note);
    if (!update.note)
        takeSummary(summarized);
    // `missing` is no failure: the note was deleted during the summary, and it is not saved again.
    if (update.kind == NoteUpdate::Kind::saved || update.kind == NoteUpdate::Kind::missing)
        return {summarized, std::nullopt, std::nullopt};
    const EpisodeError unsaved(EpisodeError::Kind::couldNotSave);
    return {summarized, unsaved.description(), unsaved.diagnosticsCode()};
}

} // namespace tolvane
