/*
 * Saves a meeting's notes as one UTF-8 Markdown file in the folder of meetings, under a name made
 * from the start time, and reports a failed write by an empty result and a log entry.
 */
#include "TolvaneCore/Meetings/MeetingFile.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Language/LocalDates.h"

namespace tolvane::MeetingFile {

QString title(const QDateTime& startedAt)
{
    return localized("Meeting") + " · " + abbreviatedDateAndTime(startedAt);
}

QString folder()
{
    return TolvanePaths::file("Meetings");
}

QString fileURL(const QDateTime& startedAt)
{
    // The name is in local time and goes down to the second, so two meetings begun in the same
    // local second share one path.
    return Files::join(folder(), startedAt.toLocalTime().toString(u"yyyy-MM-dd HH.mm.ss") + ".md");
}

std::optional<QString> write(const MeetingNotes& notes)
{
    const QString path = fileURL(notes.startedAt);
    TolvanePaths::ensure(folder());
    try {
        Files::write(path, notes.markdown(title(notes.startedAt)).toUtf8());
        return path;
    } catch (const SystemError& error) {
        Log::app.error("Couldn't save meeting notes: %1", error.description());
        return std::nullopt;
    }
}

} // namespace tolvane::MeetingFile
