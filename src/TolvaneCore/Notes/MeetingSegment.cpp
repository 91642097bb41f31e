/*
 * Names the sound sources in the user's language, handles the placeholder for audio that was not
 * transcribed, and orders transcript lines. `gap` and `isGap` share `gapText`, so what one writes
 * the other recognises.
 */
#include "TolvaneCore/Notes/MeetingSegment.h"

#include "TolvanePlatform/Base/Localized.h"

#include <tuple>

namespace tolvane {
namespace {

QString gapText()
{
    return u'[' + localized("not transcribed: no connection") + u']';
}

} // namespace

QString label(MeetingSpeaker speaker)
{
    switch (speaker) {
    case MeetingSpeaker::me: return localized("Me");
    case MeetingSpeaker::them: return localized("Them");
    case MeetingSpeaker::room: return localized("Room");
    }
    return {};
}

MeetingSegment MeetingSegment::gap(MeetingSpeaker speaker, Seconds start)
{
    return {speaker, start, gapText()};
}

bool MeetingSegment::isGap() const
{
    // The line may have been written under another locale.
    return text.startsWith(u'[') && (text == u"[not transcribed: no connection]" || text == gapText());
}

bool MeetingSegment::operator<(const MeetingSegment& other) const
{
    // Start decides first, then the speaker in enum order; a missing label sorts before a present
    // one.
    return std::tie(start, speaker, text, label) < std::tie(other.start, other.speaker, other.text, other.label);
}

} // namespace tolvane
