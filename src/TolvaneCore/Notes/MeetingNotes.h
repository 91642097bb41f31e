#pragma once

#include "TolvaneCore/Notes/SpeakerNames.h"

#include <QDateTime>

namespace tolvane {

/// A whole meeting or recording in memory.
struct MeetingNotes {
    /// In the Markdown file, the line between the summary and the transcript.
    static constexpr QStringView transcriptHeading = u"## Transcript";

    QDateTime startedAt;
    /// Zero until it is known.
    Seconds duration = 0s;
    /// In order of their start, which `add` keeps.
    std::vector<MeetingSegment> segments;
    std::optional<QString> summary;
    std::optional<SpeakerNames::Map> speakerNames;
    /// The code of the language that the notes are to be written in.
    std::optional<QString> language;

    /// "01:05", or "1:02:05" from an hour on.
    [[nodiscard]] static QString timestamp(Seconds offset);

    /// Adds the line, trimmed, after all that start no later. A blank line is dropped.
    void add(MeetingSegment segment);

    /// The plain transcript, for the language model.
    [[nodiscard]] QString transcriptText() const;
    /// The text of the meeting's Markdown file.
    [[nodiscard]] QString markdown(const QString& title) const;

    bool operator==(const MeetingNotes&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("startedAt", self.startedAt);
        field("duration", self.duration);
        field("segments", self.segments);
        field("summary", self.summary);
        field("speakerNames", self.speakerNames);
        field("language", self.language);
    }
};

} // namespace tolvane
