/*
 * Runs one take from the first audio to the finished outcome. The session connects on a background
 * thread while audio is both buffered here and passed to the session. Finishing takes the buffer,
 * then picks one path: report a refusal, drop a silent take, run a batch pass beside the stream,
 * or rely on the stream with an optional fallback. The transcript then goes through cleanup. A
 * mutex guards the buffer and the finished flag, since recording and finishing may overlap.
 */
#include "TolvaneCore/Dictation/DictationRun.h"

#include "TolvaneCore/Audio/PCM.h"
#include "TolvaneCore/Services/TranscriptionError.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Cancellation.h"

#include <utility>

namespace tolvane {

// The background start uses the session at once, so the session has to exist before it. What the
// start throws is held in `m_start` until `streamingResult` asks for it.
DictationRun::DictationRun(DictationPipeline pipeline, DictationPipeline::Listeners listeners, Clock& clock)
    : m_pipeline(std::move(pipeline)), m_clock(clock), m_startedAt(clock.now()), m_startUptime(clock.uptime()),
      m_session(m_pipeline.primary->makeSession(m_pipeline.config)), m_audio(PCM::takeBuffer()),
      m_start(std::async(std::launch::async, &DictationRun::startSession, this, std::move(listeners),
                         m_stopStart.get_token()))
{}

Seconds DictationRun::recordedSeconds() const
{
    const std::scoped_lock lock(m_mutex);
    return PCM::seconds(m_audio, m_pipeline.config.sampleRate);
}

void DictationRun::append(QByteArrayView pcm)
{
    // The lock ends with this statement, so the session is called without it. Audio that arrives
    // after the take is finished is no longer buffered.
    if (const std::scoped_lock lock(m_mutex); !m_finished)
        m_audio.append(pcm);
    m_session->append(pcm);
}

std::optional<DictationOutcome> DictationRun::finish(DictationStyle style, bool skipCleanup,
                                                     const std::stop_token& stop)
{
    // If a stop was already requested, this cancels the session right here; otherwise it happens
    // on the thread that requests the stop.
    const std::stop_callback onStop(stop, [this] { cancelSession(); });
    const int sampleRate = m_pipeline.config.sampleRate;
    QByteArray audio = takeAudio();
    OutcomeBuilder outcome(m_pipeline, PCM::seconds(audio, sampleRate), m_clock);

    // Tested before silence, so that a refusal is reported even for a silent take. The stream's
    // result is then just the error that the start left behind, and no batch service is asked.
    if (m_refusedAtStart) {
        outcome.addStream(streamingResult(stop));
    } else if (PCM::peakLevel(audio, sampleRate) < m_pipeline.silenceThreshold) {
        cancelSession();
        Log::pipeline.info("Silent recording, nothing to transcribe");
        return std::nullopt;
    } else if (m_pipeline.finalTranscriber) {
        transcribeHybrid(std::move(audio), outcome, stop);
    } else {
        transcribeStreaming(std::move(audio), outcome, stop);
    }
    throwIfStopped(stop);
    return outcome.complete(style, skipCleanup, stop);
}

void DictationRun::cancel()
{
    std::ignore = takeAudio();
    cancelSession();
}

void DictationRun::startSession(const DictationPipeline::Listeners& listeners, const std::stop_token& stop)
{
    try {
        m_session->start(
            listeners.onPartial ? listeners.onPartial : [](const QString&) {}, stop);
    } catch (const AccountError&) {
        // Set before the listener is called, so that a finish which the listener brings about
        // already sees it.
        m_refusedAtStart = true;
        if (listeners.onBlocked)
            listeners.onBlocked();
        // Thrown on so that the error reaches `m_start` as well.
        throw;
    } catch (const LiveTextPaused&) {
        if (listeners.onLivePaused)
            listeners.onLivePaused();
        throw;
    }
}

void DictationRun::cancelSession()
{
    m_stopStart.request_stop();
    m_session->cancel();
}

QByteArray DictationRun::takeAudio()
{
    // Setting the flag and emptying the buffer under one lock means that no audio can slip in
    // between. A second call returns an empty buffer.
    const std::scoped_lock lock(m_mutex);
    m_finished = true;
    return std::exchange(m_audio, {});
}

void DictationRun::transcribeHybrid(QByteArray audio, OutcomeBuilder& outcome, const std::stop_token& stop)
{
    constexpr Seconds leastTimeout = 6s;
    constexpr double timeoutPerSecondOfAudio = 0.05;

    // The stream is finished meanwhile, so that its text is ready should the batch pass fail.
    ChildStop streamStop(stop);
    auto stream = std::async(std::launch::async, &DictationRun::streamingResult, this, streamStop.token());

    // A take of 60 seconds gets 9 seconds, and one of 10 minutes gets 36. The length is that of
    // the whole take, before silence is trimmed.
    const Seconds timeout = leastTimeout + timeoutPerSecondOfAudio * PCM::seconds(audio, m_pipeline.config.sampleRate);
    outcome.addBatchPass(batchResult(*m_pipeline.finalTranscriber, std::move(audio), timeout, stop));
    if (!outcome.hasTranscript()) {
        outcome.addStream(stream.get());
        return;
    }

    // The future's destructor waits for its thread, so the stream has to be stopped or this method
    // would be held up by a result it no longer needs.
    streamStop.requestStop();
    cancelSession();
    // A stream is billed for as long as it was open, whether its text is used or not.
    if (!errorAs<LiveTextPaused>(m_session->failure()))
        outcome.recordAudio(m_pipeline.primary->id(), m_clock.uptime() - m_startUptime);
}

void DictationRun::transcribeStreaming(QByteArray audio, OutcomeBuilder& outcome, const std::stop_token& stop)
{
    constexpr Seconds fallbackTimeout = 8s;

    // A session that uploads its own copy of a long take should not find ours still in memory.
    if (!m_pipeline.fallback)
        audio.clear();
    outcome.addStream(streamingResult(stop));
    // The buffer was cleared above if there is no fallback, so audio that is not empty also proves
    // that the pointer may be dereferenced.
    if (!outcome.hasTranscript() && !outcome.isBlocked() && !audio.isEmpty())
        outcome.addFallback(batchResult(*m_pipeline.fallback, std::move(audio), fallbackTimeout, stop));
}

DictationRun::Attempt DictationRun::streamingResult(const std::stop_token& stop)
{
    auto attempt = Attempt::of([&] {
        // Waits until the session is connected, and rethrows what the start threw. A failed start
        // thus becomes the attempt's error, and the session is not asked to finish.
        m_start.get();
        return m_session->finish(m_pipeline.finalTimeout, stop);
    });
    if (attempt.error())
        m_session->cancel();
    return attempt;
}

DictationRun::Attempt DictationRun::batchResult(BatchTranscriber& transcriber, QByteArray audio, Seconds timeout,
                                                const std::stop_token& stop) const
{
    constexpr Seconds padding = 0.25s;
    audio = PCM::trimSilence(audio, m_pipeline.config.sampleRate, padding);
    return Attempt::of([&] { return transcriber.transcribe(audio, m_pipeline.config, timeout, stop); });
}

} // namespace tolvane
