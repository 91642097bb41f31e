/*
 * Builds the title and the caption that describe a note in a list.
 */
#include "Tolvane/Dashboard/Model/NoteTexts.h"

#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Language/LocalDates.h"

namespace tolvane {

QString listTitle(const SavedNote& note)
{
    // The automatic title is recognised by building it again from the creation date; recordings
    // always show their own title.
    const bool isAutomatic = note.kind == SavedNote::Kind::meeting && note.title == MeetingFile::title(note.createdAt);
    return isAutomatic ? localized("Meeting") : note.title;
}

QString listCaption(const SavedNote& note)
{
    QStringList parts{abbreviatedDateAndTime(note.createdAt), MeetingNotes::timestamp(note.duration)};
    // Without labelled speakers this part is left out; one gives "1 speaker", three give "3
    // speakers".
    if (const qsizetype speakers = SpeakerNames::labels(note.segments).size(); speakers > 0)
        parts.append(speakers == 1 ? localized("1 speaker") : localized("%1 speakers").arg(speakers));
    return parts.join(" · ");
}

} // namespace tolvane
