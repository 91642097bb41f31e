#pragma once

#include "TolvaneCore/Meetings/MeetingChunker.h"
#include "TolvaneCore/Meetings/MeetingSummarizer.h"
#include "TolvaneCore/Services/Transcription.h"
#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Base/SerialQueue.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace tolvane {

/// The quick transcript of a running meeting, and its first summary.
///
/// Each speaker's chunks are transcribed in order, and the speakers side by side. A chunk that fails twice leaves a gap
/// line. Any thread may use the session; destroying it calls off the chunks that are left.
class MeetingSession {
public:
    struct Setup {
        std::shared_ptr<BatchTranscriber> transcriber;
        TranscriptionConfig config;
        /// Null for no summary.
        std::shared_ptr<LLMClient> llm;
        QString model;
        /// May be null.
        std::shared_ptr<UsageTracker> usage;
        QDateTime startedAt;
        SummaryTemplate summaryTemplate = SummaryTemplate::general();
    };

    /// Called on one of the session's threads after each new line. It must not own the session.
    using UpdateHandler = std::function<void(const MeetingNotes&)>;

    explicit MeetingSession(Setup setup, Clock& clock = Clock::system());
    ~MeetingSession();

    void setOnUpdate(UpdateHandler handler);
    /// Applies from the next request on.
    void setLanguage(std::optional<QString> code);
    [[nodiscard]] std::optional<QString> language() const;

    /// Returns at once.
    void feed(QByteArrayView pcm, MeetingSpeaker speaker);

    /// Call it once, after the last `feed`: waits for the remaining chunks, then writes the summary. It does not fail.
    /// A stop gives up on both, and returns the notes as far as they got.
    [[nodiscard]] MeetingNotes finish(const std::optional<QString>& language, const std::stop_token& stop);

    [[nodiscard]] MeetingNotes current() const;
    [[nodiscard]] int failedChunks() const;
    [[nodiscard]] std::optional<QString> lastFailure() const;
    [[nodiscard]] std::optional<DiagnosticsCode> lastFailureCode() const;
    [[nodiscard]] std::optional<DiagnosticsCode> summaryFailureCode() const;

    /// Whether `text` is no more than one of the phrases that speech models make up when nobody speaks.
    [[nodiscard]] static bool isHallucination(const QString& text);

private:
    struct Lane {
        MeetingChunker chunker;
        SerialQueue requests{"meeting-chunks"};
    };

    void enqueue(MeetingChunker::Chunk chunk, MeetingSpeaker speaker);
    void transcribeRemainder(const std::stop_token& stop);
    void transcribe(const MeetingChunker::Chunk& chunk, MeetingSpeaker speaker);
    [[nodiscard]] QString requestText(const QByteArray& pcm);
    void recordFailure(const QString& message, const std::optional<DiagnosticsCode>& code);
    void publish(const MeetingSegment& line);

    const Setup m_setup;
    Clock& m_clock;
    std::stop_source m_stop;
    std::atomic<bool> m_closing = false;
    std::mutex m_publishing;

    mutable std::mutex m_mutex;
    MeetingNotes m_notes;
    UpdateHandler m_onUpdate;
    std::optional<QString> m_language;
    int m_failedChunks = 0;
    std::optional<QString> m_lastFailure;
    std::optional<DiagnosticsCode> m_lastFailureCode;
    std::optional<DiagnosticsCode> m_summaryFailureCode;
    /// Last, so that their threads end before anything they use.
    std::map<MeetingSpeaker, Lane> m_lanes;
};

} // namespace tolvane
