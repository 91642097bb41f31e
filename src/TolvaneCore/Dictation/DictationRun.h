#pragma once

#include "TolvaneCore/Dictation/DictationOutcome.h"
#include "TolvaneCore/Dictation/DictationPipeline.h"
#include "TolvaneCore/Dictation/OutcomeBuilder.h"

#include <future>
#include <mutex>
#include <thread>

namespace tolvane {

/// One take, from the key press to its text. It streams the audio and keeps it for a batch pass.
/// End it with either `finish` or `cancel`; dropping it cancels. Any thread may call it.
class DictationRun {
public:
    DictationRun(DictationPipeline pipeline, DictationPipeline::Listeners listeners, Clock& clock);
    ~DictationRun() { cancel(); }

    [[nodiscard]] const QDateTime& startedAt() const { return m_startedAt; }
    /// 0 again once the take is being finished.
    [[nodiscard]] Seconds recordedSeconds() const;

    /// Returns at once.
    void append(QByteArrayView pcm);
    /// Blocks until the text is ready; nothing for a silent take. What fails on the way is told in the outcome, and
    /// only a stop throws. `skipCleanup` leaves the transcript as it is, as an instruction should be.
    [[nodiscard]] std::optional<DictationOutcome> finish(DictationStyle style, bool skipCleanup,
                                                         const std::stop_token& stop);
    void cancel();

private:
    using Attempt = OutcomeBuilder::Attempt;

    void startSession(const DictationPipeline::Listeners& listeners, const std::stop_token& stop);
    void cancelSession();
    [[nodiscard]] QByteArray takeAudio();

    void transcribeHybrid(QByteArray audio, OutcomeBuilder& outcome, const std::stop_token& stop);
    void transcribeStreaming(QByteArray audio, OutcomeBuilder& outcome, const std::stop_token& stop);
    [[nodiscard]] Attempt streamingResult(const std::stop_token& stop);
    [[nodiscard]] Attempt batchResult(BatchTranscriber& transcriber, QByteArray audio, Seconds timeout,
                                      const std::stop_token& stop) const;

    const DictationPipeline m_pipeline;
    Clock& m_clock;
    const QDateTime m_startedAt;
    const Seconds m_startUptime;
    const std::shared_ptr<TranscriptionSession> m_session;

    mutable std::mutex m_mutex;
    QByteArray m_audio;
    bool m_finished = false;

    std::atomic<bool> m_refusedAtStart = false;
    std::stop_source m_stopStart;
    /// The session's start, on a thread of its own. It comes last because its destructor waits for that thread.
    std::shared_future<void> m_start;
};

} // namespace tolvane
