/*
 * Collects the results of the transcription passes into one outcome and finishes it with cleanup.
 * Each attempt either supplies the transcript or leaves a note, and the caller can ask in between
 * whether text has arrived or an account error blocks the take. Audio and token use is reported
 * along the way if the pipeline has somewhere to record it. Completing comes last, since it cleans
 * whatever transcript was accepted.
 */
#include "TolvaneCore/Dictation/OutcomeBuilder.h"

#include "TolvaneCore/Services/TranscriptionError.h"
#include "TolvaneCore/Storage/Log.h"

namespace tolvane {

// The clock starts here, so create the builder when the recording ends. The pipeline and the clock
// are held by reference and must outlive it.
OutcomeBuilder::OutcomeBuilder(const DictationPipeline& pipeline, Seconds audioSeconds, Clock& clock)
    : m_pipeline(pipeline), m_clock(clock), m_releasedAt(clock.uptime())
{
    m_outcome.audioSeconds = audioSeconds;
}

void OutcomeBuilder::addBatchPass(Attempt attempt)
{
    const QString id = m_pipeline.finalTranscriber->id();
    if (attempt.error())
        addFailure(id, attempt.error());
    else if (const TranscriptResult result = takeBilled(attempt); result.text.isEmpty())
        m_outcome.notes.append(id + ": empty transcript");
    else
        use(result);
}

void OutcomeBuilder::addStream(Attempt attempt)
{
    // Paused live text is no failure: another pass supplies the text.
    if (errorAs<LiveTextPaused>(attempt.error()))
        return;
    const QString id = m_pipeline.primary->id();
    // A note at this point can only come from an earlier pass, so the stream must be added before
    // the fallback. The note is extended in place: "a: empty transcript" becomes "a: empty
    // transcript, using b".
    const bool followsFailedBatchPass = !m_outcome.notes.isEmpty();
    if (followsFailedBatchPass)
        m_outcome.notes.back() += ", using " + id;
    if (attempt.error()) {
        addFailure(id, attempt.error());
        return;
    }

    const TranscriptResult result = takeBilled(attempt);
    // A partial is still used as the transcript, and the note only tells that the final text did
    // not come in time.
    if (result.usedPartial)
        m_outcome.notes.append(id + ": final timeout, used last partial");
    if (result.text.isEmpty())
        m_outcome.notes.append(id + ": empty transcript for audible audio");
    else
        use(result);
}

void OutcomeBuilder::addFallback(Attempt attempt)
{
    const QString stage = "fallback " + m_pipeline.fallback->id();
    if (attempt.error()) {
        addFailure(stage, attempt.error());
        return;
    }
    m_outcome.notes.append(stage + " used");
    // The text is taken without a check for emptiness, so the take counts as having a transcript
    // from here on.
    use(takeBilled(attempt));
}

void OutcomeBuilder::recordAudio(const QString& provider, Seconds seconds) const
{
    if (m_pipeline.usage)
        m_pipeline.usage->recordAudio(provider, seconds, m_clock.now());
}

DictationOutcome OutcomeBuilder::complete(DictationStyle style, bool skipCleanup, const std::stop_token& stop)
{
    // Read before the cleanup starts, so the cleaner's time shows only in the total.
    m_outcome.latencies.stt = m_clock.uptime() - m_releasedAt;
    // Skipping passes the raw text through as a local result, with no usage or failure to report.
    addCleanup(skipCleanup ? CleanupResult{.text = m_outcome.raw, .path = CleanupPath::shortLocal}
                           : m_pipeline.cleaner->clean(m_outcome.raw, style, stop));
    m_outcome.latencies.total = m_clock.uptime() - m_releasedAt;
    Log::pipeline.info("Dictation ready: %1 via %2/%3", m_outcome.latencies.summary(), m_outcome.provider,
                       rawValue(m_outcome.cleanupPath));
    return m_outcome;
}

// Takes the result out of the attempt, so callers rule out an error first and call it once.
TranscriptResult OutcomeBuilder::takeBilled(Attempt& attempt) const
{
    TranscriptResult result = attempt.take();
    recordAudio(result.provider, result.billedSeconds);
    return result;
}

// A later transcript replaces an earlier one, and the provider changes with it.
void OutcomeBuilder::use(const TranscriptResult& result)
{
    m_hasTranscript = true;
    m_outcome.raw = result.text;
    m_outcome.provider = result.provider;
}

void OutcomeBuilder::addFailure(const QString& stage, const std::exception_ptr& error)
{
    m_outcome.notes.append(stage + " failed: " + describe(error));
    // The first account error is kept. Other errors leave this empty, so a later stage can still
    // set it.
    if (!m_outcome.blocked)
        m_outcome.blocked = errorAs<AccountError>(error);
    if (const auto code = DiagnosticsCode::outcome(error).code)
        m_outcome.failureCodes.push_back(*code);
}

void OutcomeBuilder::addCleanup(const CleanupResult& cleanup)
{
    m_outcome.text = cleanup.text;
    m_outcome.cleanupPath = cleanup.path;
    m_outcome.latencies.llm = cleanup.llmSeconds;
    // The tokens go to the model that the cleanup names, or else to the cleaner's own.
    if (cleanup.usage && m_pipeline.usage)
        m_pipeline.usage->recordTokens(cleanup.model.value_or(m_pipeline.cleaner->model()), *cleanup.usage,
                                       m_clock.now());
    if (cleanup.failure)
        m_outcome.notes.append("cleanup fallback: " + *cleanup.failure);
    if (cleanup.failureCode)
        m_outcome.failureCodes.push_back(*cleanup.failureCode);
    // An account error met while transcribing takes precedence over one from the cleanup.
    if (!m_outcome.blocked)
        m_outcome.blocked = cleanup.blocked;
}

} // namespace tolvane
