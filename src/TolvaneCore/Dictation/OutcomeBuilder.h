#pragma once

#include "TolvaneCore/Dictation/DictationOutcome.h"
#include "TolvaneCore/Dictation/DictationPipeline.h"
#include "TolvanePlatform/Base/Result.h"

namespace tolvane {

/// Gathers what each stage of a finishing take came to: its transcript, notes, codes, usage and timings.
/// The timings count from its creation.
class OutcomeBuilder {
public:
    using Attempt = Result<TranscriptResult>;

    OutcomeBuilder(const DictationPipeline& pipeline, Seconds audioSeconds, Clock& clock);

    [[nodiscard]] bool hasTranscript() const { return m_hasTranscript; }
    [[nodiscard]] bool isBlocked() const { return m_outcome.blocked.has_value(); }

    /// The hybrid batch pass. Add the stream after it only if it gave no transcript.
    void addBatchPass(Attempt attempt);
    void addStream(Attempt attempt);
    void addFallback(Attempt attempt);
    void recordAudio(const QString& provider, Seconds seconds) const;

    /// Cleans the transcript, if any.
    [[nodiscard]] DictationOutcome complete(DictationStyle style, bool skipCleanup, const std::stop_token& stop);

private:
    [[nodiscard]] TranscriptResult takeBilled(Attempt& attempt) const;
    void use(const TranscriptResult& result);
    void addFailure(const QString& stage, const std::exception_ptr& error);
    void addCleanup(const CleanupResult& cleanup);

    const DictationPipeline& m_pipeline;
    Clock& m_clock;
    const Seconds m_releasedAt;
    DictationOutcome m_outcome;
    bool m_hasTranscript = false;
};

} // namespace tolvane
