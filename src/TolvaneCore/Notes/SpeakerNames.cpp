/*
 * Finds the name to show for a transcript line. A label leads to the user's name for it or else to
 * a generic one; a line without a label is named after its sound source.
 */
#include "TolvaneCore/Notes/SpeakerNames.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane::SpeakerNames {

QStringList labels(const std::vector<MeetingSegment>& segments)
{
    QStringList found;
    for (const MeetingSegment& segment : segments) {
        if (segment.label && !found.contains(*segment.label))
            found.append(*segment.label);
    }
    return found;
}

QString name(const MeetingSegment& segment, const std::optional<Map>& names)
{
    return segment.label ? name(*segment.label, names) : label(segment.speaker);
}

QString name(const QString& label, const std::optional<Map>& names)
{
    // Without a given name, label "2" shows as "Speaker 2" in English.
    return names && names->contains(label) ? names->at(label) : localized("Speaker %1").arg(label);
}

} // namespace tolvane::SpeakerNames
