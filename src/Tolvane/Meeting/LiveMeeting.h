#pragma once

#include "Tolvane/Meeting/MeetingStatus.h"
#include "Tolvane/Meeting/MeetingTracks.h"
#include "TolvaneCore/Diagnostics/ActionTimer.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvaneCore/Meetings/MeetingSession.h"

namespace tolvane {

/// One meeting from its start until it is stored: the quick transcript, the audio, and what recovery needs of both.
///
/// It belongs to the main thread until `end`, and then to whichever thread calls `finish`. Any thread may call `hear`.
class LiveMeeting {
public:
    struct Setup {
        MeetingSession::Setup session;
        QString language;
        std::shared_ptr<NoteStore> store;
        std::shared_ptr<FinalTranscriptionQueue> queue;
        /// Called on a thread of the session with the transcript so far, and its Markdown file if that was written.
        std::function<void(const MeetingNotes&, const std::optional<QString>& file)> onUpdate;
        /// Called on any thread when `unwritten` may have changed.
        std::function<void()> onDiskTrouble;
    };

    struct Outcome {
        MeetingNotes notes;
        std::optional<QString> markdownFile;
        bool saved = false;
        bool queued = false;
        /// There was something to save and the store refused it.
        bool saveFailed = false;
        /// The next start makes the note that could not be saved, from the meeting's folder or its Markdown copy.
        bool savedAtNextStart = false;
    };

    /// When the audio cannot be kept, that is reported for `screen` and the meeting goes on without it.
    LiveMeeting(Setup setup, DiagnosticsScreen screen, Clock& clock);

    [[nodiscard]] const QUuid& noteID() const { return m_noteID; }
    [[nodiscard]] const QDateTime& startedAt() const { return m_startedAt; }
    [[nodiscard]] MeetingDiskTrouble unwritten() const { return {m_audioUnwritten, m_markerUnwritten}; }

    /// Locks the folder and writes its marker. From here on, a crash no longer loses the meeting.
    void protect();
    /// For a meeting that could not begin after all.
    void discard();

    void hear(const QByteArray& pcm, MeetingSpeaker speaker);
    void setLanguage(const QString& code);

    /// Call it once capture has stopped. There are no more updates after it.
    void end();
    /// Transcribes what is left, saves the note, queues its final transcript and closes `action` with the result.
    /// A stop skips only the waits for the services.
    [[nodiscard]] Outcome finish(DiagnosticsActionToken action, const std::stop_token& stop);

private:
    void openTracks(DiagnosticsScreen screen);
    void writeMarker(bool noteSaved = false);
    void audioFailed();
    [[nodiscard]] bool leftForRecovery(bool noteSaved);
    [[nodiscard]] bool save(const MeetingNotes& notes, bool hasAudio);
    [[nodiscard]] bool enqueue(std::vector<FinalJob::Track> tracks);

    Clock& m_clock;
    const std::shared_ptr<NoteStore> m_store;
    const std::shared_ptr<FinalTranscriptionQueue> m_queue;
    const std::function<void()> m_onDiskTrouble;
    const QUuid m_noteID = QUuid::createUuid();
    const QDateTime m_startedAt;
    const QString m_templateID;
    QString m_language;
    QDateTime m_endedAt;
    std::atomic<bool> m_ended = false;
    std::atomic<bool> m_audioUnwritten = false;
    std::atomic<bool> m_markerUnwritten = false;
    std::optional<MeetingLock> m_lock;
    std::optional<MeetingTracks> m_tracks;
    /// Last, so that its threads end before anything they use.
    MeetingSession m_session;
};

} // namespace tolvane
