#pragma once

#include "TolvaneCore/Notes/EchoCut.h"
#include "TolvaneCore/Notes/MeetingNotes.h"
#include "TolvaneCore/Notes/MeetingTask.h"
#include "TolvaneCore/Notes/SummaryTemplate.h"
#include "TolvaneCore/Notes/TranscriptStage.h"

namespace tolvane {

/// The durable record of a meeting, an imported recording or a dictation digest. Its JSON is a contract between the
/// application and the notes server, and between their versions.
struct SavedNote {
    enum class Kind { meeting, recording, digest };

    QUuid id;
    Kind kind = Kind::meeting;
    QString title;
    /// Stored in whole seconds.
    QDateTime createdAt;
    Seconds duration = 0s;
    std::vector<MeetingSegment> segments;
    std::optional<QString> summary;
    /// The template and the length that the summary was written with.
    std::optional<QString> templateID;
    std::optional<SummaryLength> length;
    std::optional<std::vector<MeetingTask>> tasks;
    std::optional<SpeakerNames::Map> speakerNames;
    /// The code of the language that the notes are written in.
    std::optional<QString> language;
    /// Absent counts as final.
    std::optional<TranscriptStage> stage;
    std::optional<QString> stageMessage;
    std::optional<std::vector<EchoCut>> echo;

    /// The language is not taken over.
    [[nodiscard]] static SavedNote fromNotes(const QUuid& id, Kind kind, const QString& title,
                                             const MeetingNotes& notes);

    [[nodiscard]] MeetingNotes meetingNotes() const;
    [[nodiscard]] QString markdown() const { return meetingNotes().markdown(title); }

    [[nodiscard]] bool hasFinalTranscript() const { return !stage || stage == TranscriptStage::final; }
    [[nodiscard]] bool canRetryFinal() const { return stage == TranscriptStage::failed; }
    [[nodiscard]] bool showsCleaning() const { return stage == TranscriptStage::waiting && !stageMessage; }

    /// Takes over the summary with its template and length, and merges its tasks into these.
    void takeSummary(const SavedNote& regenerated);

    /// The note with its lines as they were before echo removal.
    [[nodiscard]] SavedNote withEchoRestored() const;

    bool operator==(const SavedNote&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("id", self.id);
        field("kind", self.kind);
        field("title", self.title);
        field("createdAt", self.createdAt);
        field("duration", self.duration);
        field("segments", self.segments);
        field("summary", self.summary);
        field("templateID", self.templateID);
        field("length", self.length);
        field("tasks", self.tasks);
        field("speakerNames", self.speakerNames);
        field("language", self.language);
        field("stage", self.stage);
        field("stageMessage", self.stageMessage);
        field("echo", self.echo);
    }
};

constexpr auto enumCases(SavedNote::Kind)
{
    using enum SavedNote::Kind;
    return std::to_array<EnumCase<SavedNote::Kind>>(
        {{meeting, "meeting"}, {recording, "recording"}, {digest, "digest"}});
}

} // namespace tolvane
