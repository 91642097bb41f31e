#pragma once

#include "TolvaneCore/Storage/Json.h"

#include <optional>

namespace tolvane {

/// Which sound a transcript line came from.
enum class MeetingSpeaker {
    me,   ///< The user's microphone.
    them, ///< The computer's own sound: the other people in a call.
    room, ///< One microphone that heard everybody.
};

constexpr auto enumCases(MeetingSpeaker)
{
    using enum MeetingSpeaker;
    return std::to_array<EnumCase<MeetingSpeaker>>({{me, "me"}, {them, "them"}, {room, "room"}});
}

[[nodiscard]] QString label(MeetingSpeaker speaker);

/// One line of a transcript.
struct MeetingSegment {
    MeetingSpeaker speaker = MeetingSpeaker::me;
    /// Counted from the start of the meeting or recording.
    Seconds start = 0s;
    QString text;
    /// Given by a service that tells voices apart; live lines have none.
    std::optional<QString> label;

    /// The placeholder for audio that could not be transcribed. It is shown, but counts as no content.
    [[nodiscard]] static MeetingSegment gap(MeetingSpeaker speaker, Seconds start);
    [[nodiscard]] bool isGap() const;

    bool operator==(const MeetingSegment&) const = default;
    /// Over all fields, so that a line can be the key of a map.
    bool operator<(const MeetingSegment& other) const;

    static void jsonFields(auto& self, auto& field)
    {
        field("speaker", self.speaker);
        field("start", self.start);
        field("text", self.text);
        field("label", self.label);
    }
};

} // namespace tolvane
