/*
 * Turns each step in a note's final transcript into a small function that edits a note, and hands
 * it to the store to run on the stored copy. `finalize` first asks `TranscriptMerge` which
 * transcript wins, then stores that decision, and only then requests a summary. The result passes
 * from step to step, carrying the note as last known and whether it reached the store, because a
 * later step has to make up for an earlier one that failed.
 */
#include "TolvaneCore/Meetings/NoteFinalizer.h"

#include "TolvaneCore/Meetings/NoteRegeneration.h"
#include "TolvaneCore/Meetings/TranscriptMerge.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

// The message is overwritten even when it is absent, so a reason left by an earlier stage does not
// linger.
std::function<void(SavedNote&)> settingStage(TranscriptStage stage, std::optional<QString> message)
{
    return [stage, message = std::move(message)](SavedNote& note) {
        note.stage = stage;
        note.stageMessage = message;
    };
}

std::function<void(SavedNote&)> keepingLive(const TranscriptMerge::KeepLive& verdict)
{
    Log::stt.info("Final transcript not used: %1", verdict.reason);
    return settingStage(TranscriptStage::live, verdict.reason);
}

std::function<void(SavedNote&)> usingFinal(const TranscriptMerge::Use& verdict, const FinalTranscript& transcript)
{
    auto split = EchoFilter::split(verdict.lines, transcript.wordTimes);
    Log::stt.info("Final transcript used. Echo filter: %1", split.stats.description());
    // The function owns copies of all it needs and copies from them again on each call. `finalize`
    // may have it run a second time in `storeSummary`, so moving `split` out into the note would
    // leave that run with nothing.
    return [split = std::move(split), duration = transcript.duration, message = verdict.note](SavedNote& note) {
        note.segments = split.kept;
        note.echo = split.cuts.empty() ? std::nullopt : std::optional(split.cuts);
        // The length can grow but not shrink: a note of 600 seconds with a final transcript of 580
        // stays at 600.
        note.duration = std::max(note.duration, duration);
        note.stage = TranscriptStage::final;
        note.stageMessage = message;
    };
}

} // namespace

NoteFinalizer::NoteFinalizer(std::shared_ptr<LLMClient> llm, QString model, std::shared_ptr<UsageTracker> usage,
                             std::shared_ptr<NoteStore> store, TemplateLookup summaryTemplate)
    : m_llm(std::move(llm)), m_model(std::move(model)), m_usage(std::move(usage)), m_store(std::move(store)),
      m_template(std::move(summaryTemplate))
{}

NoteUpdate NoteFinalizer::wait(const QUuid& id, const std::optional<QString>& message) const
{
    return m_store->update(id, settingStage(TranscriptStage::waiting, message));
}

NoteUpdate NoteFinalizer::fail(const QUuid& id, const QString& message) const
{
    return m_store->update(id, settingStage(TranscriptStage::failed, message));
}

NoteUpdate NoteFinalizer::giveUp(const QUuid& id) const
{
    // The elapsed time is not checked here; the caller decides when to give up.
    const QString message = localized("The final transcript wasn't made within 7 days, so the quick transcript stays.");
    return m_store->update(id, settingStage(TranscriptStage::live, message));
}

NoteFinalizer::Result NoteFinalizer::finalize(const SavedNote& note, const FinalTranscript& transcript,
                                              const std::stop_token& stop) const
{
    const auto verdict =
        TranscriptMerge::merge(transcript.tracks, transcript.recorded, note.segments, transcript.echoCancelled);
    // The quick transcript has not changed, so no new summary is requested for it.
    if (const auto* keepLive = std::get_if<TranscriptMerge::KeepLive>(&verdict))
        return storeTranscript(note, keepingLive(*keepLive));

    const Change change = usingFinal(std::get<TranscriptMerge::Use>(verdict), transcript);
    // Storing comes before the slow request, so that a stop or an error there cannot cost the
    // transcript.
    Result stored = storeTranscript(note, change);
    if (!m_llm || !NoteRegeneration::canRegenerate(stored.note))
        return stored;
    return summarize(std::move(stored), change, stop);
}

NoteFinalizer::Result NoteFinalizer::storeTranscript(SavedNote note, const Change& change) const
{
    NoteUpdate update = m_store->update(note.id, change);
    if (update.note)
        return {.note = std::move(*update.note), .saved = update.isSaved()};
    // The store returned no note, so the change goes into the caller's copy. That copy is saved
    // only if the note was missing; after any other failure it is just returned, marked as not
    // saved.
    change(note);
    const bool saved = update.kind == NoteUpdate::Kind::missing && m_store->save(note);
    return {.note = std::move(note), .saved = saved};
}

NoteFinalizer::Result NoteFinalizer::summarize(Result stored, const Change& change, const std::stop_token& stop) const
{
    try {
        // The model client is dereferenced unchecked, so `finalize` must have tested it.
        // `regenerate` and `storeSummary` both work on copies, which leaves `stored` whole for the
        // handler below.
        const SavedNote summarized = NoteRegeneration::regenerate(stored.note, m_template(stored.note.templateID),
                                                                  stored.note.length.value_or(SummaryLength::short_),
                                                                  *m_llm, m_model, m_usage.get(), stop);
        return storeSummary(stored, change, summarized);
    } catch (const std::exception&) {
        // The note may have been edited during the request, so it is read again. If the transcript
        // was not saved, the stored note would lack it, and the copy in hand is returned instead.
        if (stored.saved)
            stored.note = m_store->note(stored.note.id).value_or(stored.note);
        stored.summaryFailed = true;
        stored.summaryFailureCode = DiagnosticsCode::summaryFailure(std::current_exception());
        return stored;
    }
}

NoteFinalizer::Result NoteFinalizer::storeSummary(Result stored, const Change& change,
                                                  const SavedNote& summarized) const
{
    NoteUpdate update = m_store->update(stored.note.id, [&](SavedNote& note) {
        // The summary must not arrive without the transcript it was written from.
        if (!stored.saved)
            change(note);
        note.takeSummary(summarized);
    });
    if (!update.note)
        return stored;
    return {.note = std::move(*update.note), .saved = stored.saved && update.isSaved()};
}

} // namespace tolvane
