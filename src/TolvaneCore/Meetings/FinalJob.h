#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"
#include "TolvaneCore/Notes/MeetingSegment.h"
#include "TolvaneCore/Storage/Json.h"

#include <vector>

namespace tolvane {

/// The order to make one meeting's final transcript, and how the attempts have gone so far.
struct FinalJob {
    struct Track {
        /// The stem of all the track's files.
        QString name;
        MeetingSpeaker speaker = MeetingSpeaker::me;
        /// Whether several voices are to be told apart on it.
        bool speakers = false;
        /// From the meeting's start to the track's first audio.
        Seconds offset = 0s;

        /// The microphone, and the computer's own sound.
        [[nodiscard]] static Track me(Seconds offset = 0s) { return {"me", MeetingSpeaker::me, false, offset}; }
        [[nodiscard]] static Track them(Seconds offset = 0s) { return {"them", MeetingSpeaker::them, true, offset}; }

        bool operator==(const Track&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("name", self.name);
            field("speaker", self.speaker);
            field("speakers", self.speakers);
            field("offset", self.offset);
        }
    };

    /// How long a meeting's audio waits for its final transcript.
    static constexpr Seconds lifetime = 7 * 24h;

    QUuid noteID;
    QString language;
    std::vector<Track> tracks;
    QDateTime createdAt;
    /// Failures since the job was made, or since the user last asked for it again.
    qint64 attempts = 0;
    std::optional<QString> lastError;
    /// True after a failure that only the user can mend.
    std::optional<bool> stopped;
    /// After a failure: no run takes the job before this.
    std::optional<QDateTime> nextTryAt;
    /// After a postponement: timed runs leave the job alone until this, the others take it at once.
    std::optional<QDateTime> wakeAt;
    std::optional<qint64> quietTries;
    std::optional<QString> lastCodeName;
    std::optional<qint64> lastCodeNumber;

    /// Whether trying again is pointless until the user has done something about `error`.
    [[nodiscard]] static bool isPermanent(const std::exception_ptr& error);

    /// Counts an attempt, then waits longer than the last time, or stops.
    void recordFailure(const std::exception_ptr& error, const QDateTime& now);
    /// Waits longer than the last time without counting an attempt.
    void postpone(const QDateTime& now);
    /// Forgets all failures and waits.
    void restart();

    [[nodiscard]] bool isStopped() const { return stopped.value_or(false); }
    [[nodiscard]] bool isWaiting() const { return nextTryAt || wakeAt; }
    /// With `wakeAll`, a postponement does not hold the job back.
    [[nodiscard]] bool isDue(const QDateTime& now, bool wakeAll) const;
    [[nodiscard]] DiagnosticsCode lastCode() const;

    bool operator==(const FinalJob&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("noteID", self.noteID);
        field("language", self.language);
        field("tracks", self.tracks);
        field("createdAt", self.createdAt);
        field("attempts", self.attempts);
        field("lastError", self.lastError);
        field("stopped", self.stopped);
        field("nextTryAt", self.nextTryAt);
        field("wakeAt", self.wakeAt);
        field("quietTries", self.quietTries);
        field("lastCodeName", self.lastCodeName);
        field("lastCodeNumber", self.lastCodeNumber);
    }
};

} // namespace tolvane
