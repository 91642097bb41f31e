#pragma once

#include "TolvaneCore/Meetings/FinalJob.h"

namespace tolvane {

/// All that is needed to rebuild a meeting's note and job, should the program die before it has written them.
struct MeetingMarker {
    QUuid noteID;
    QString title;
    QString language;
    QString templateID;
    /// Stored as seconds since 2001, unlike every other date.
    QDateTime startedAt;
    std::vector<FinalJob::Track> tracks;
    /// The name of the file that the live transcript is saved to.
    std::optional<QString> markdownFile;
    /// Set once the note is stored while the folder still waits for its job, so that a note which is missing later
    /// counts as deleted.
    std::optional<bool> noteSaved;

    bool operator==(const MeetingMarker&) const = default;

    [[nodiscard]] QJsonValue toJson() const;
    [[nodiscard]] static MeetingMarker fromJson(const QJsonValue& json);

    static void jsonFields(auto& self, auto& field)
    {
        field("noteID", self.noteID);
        field("title", self.title);
        field("language", self.language);
        field("templateID", self.templateID);
        field("tracks", self.tracks);
        field("markdownFile", self.markdownFile);
        field("noteSaved", self.noteSaved);
    }
};

} // namespace tolvane
