#pragma once

#include "Tolvane/Meeting/LiveMeeting.h"
#include "Tolvane/Meeting/MeetingEquipment.h"
#include "Tolvane/Meeting/MeetingStatus.h"
#include "TolvaneCore/Settings/RecordingLanguage.h"
#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Base/Timer.h"

namespace tolvane {

class AppState;

/// Starts and stops meetings, and tells how the newest one is doing. It lives on the main thread.
///
/// A stopped meeting is saved in the background, and the next may start meanwhile. The older one is stored all the
/// same, but no longer shows in the status.
class MeetingRecorder : public QObject {
    Q_OBJECT

public:
    using Phase = MeetingPhase;

    explicit MeetingRecorder(AppState& state, MeetingEquipment equipment = MeetingEquipment::standard());
    ~MeetingRecorder() override;

    /// What a meeting is called until the user renames it.
    [[nodiscard]] static QString title(const QDateTime& startedAt);

    [[nodiscard]] const MeetingStatus& status() const { return m_status; }
    [[nodiscard]] Phase phase() const { return m_status.phase; }
    [[nodiscard]] float themLevel() const { return m_themLevel; }
    [[nodiscard]] float meLevel() const { return m_meLevel; }

    /// How many stopped meetings are still being saved.
    [[nodiscard]] int pendingFinishes() const { return m_pendingFinishes; }
    /// Whether ending the program now would cut a meeting short.
    [[nodiscard]] bool isBusy() const { return m_meeting != nullptr || m_pendingFinishes > 0; }

    /// The settings' language, unless the user picks another for this meeting.
    [[nodiscard]] const QString& language() const { return m_language.code(); }
    [[nodiscard]] QStringList languageOptions() const;
    void setLanguage(const QString& code);

    /// Refuses while recording. Without the computer's sound it fails; without a microphone it goes on.
    void start(DiagnosticsScreen screen);
    /// Does nothing unless recording.
    void stop(DiagnosticsScreen screen);
    /// Forgets the last meeting and the picked language. Does nothing while recording.
    void reset();

    /// Resets and starts, unless a meeting is being recorded.
    void startAfresh(DiagnosticsScreen screen);
    /// Stops a recording or starts one, but leaves a stopped meeting on show.
    void toggle(DiagnosticsScreen screen);

    /// Calls `completion` once no meeting is being saved, which may be at once.
    void finishForQuit(std::function<void()> completion);

    /// Opens the desktop's sound settings, where the output that a call plays through is chosen.
    void openSystemAudioSettings();

    /// Takes on one of `MeetingStatus`'s samples.
    void showPreview(const QString& name);

Q_SIGNALS:
    /// The status, the language or its options changed.
    void changed();
    void phaseChanged();
    void levelsChanged();
    /// The desktop has no sound settings that we can open, so our own should be shown.
    void settingsRequested();

private:
    [[nodiscard]] std::shared_ptr<LiveMeeting> makeMeeting(DiagnosticsScreen screen);
    void startSystemSound(const std::shared_ptr<LiveMeeting>& meeting);
    [[nodiscard]] bool startMicrophone(const std::shared_ptr<LiveMeeting>& meeting, DiagnosticsScreen screen);
    void stopCapture();
    void showUpdate(int generation, const MeetingNotes& notes, const std::optional<QString>& file);
    void showDiskTrouble(int generation);
    void systemLevel(float level);
    void setNoSystemAudio(bool missing);

    void endFinish(int generation, Result<LiveMeeting::Outcome> result);
    void showOutcome(LiveMeeting::Outcome outcome);
    void refreshFinished();
    void forgetFinished();
    void enter(Phase phase, std::optional<QString> failure = std::nullopt);

    AppState& m_state;
    const MeetingEquipment m_equipment;
    MeetingStatus m_status;
    RecordingLanguageChoice m_language;

    std::shared_ptr<LiveMeeting> m_meeting;
    std::optional<DiagnosticsActionToken> m_startAction;
    Timer m_systemAudioWatchdog;
    float m_themLevel = 0;
    float m_meLevel = 0;
    std::optional<Seconds> m_themLevelShownAt;

    /// Raised by every start and reset, so that the work of an earlier meeting can tell that it is not on show.
    int m_generation = 0;
    std::optional<QUuid> m_finishedID;
    int m_pendingFinishes = 0;
    std::vector<std::function<void()>> m_whenAllSaved;
};

} // namespace tolvane
