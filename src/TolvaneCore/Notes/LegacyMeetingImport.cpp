#include "TolvaneCore/Notes/LegacyMeetingImport.h"

#include "TolvaneCore/Notes/MeetingMarkdown.h"
#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvanePlatform/Base/Files.h"

#include <QFileInfo>

namespace tolvane::LegacyMeetingImport {
namespace {

using Names = std::set<QString>;

/// Each change reads and rewrites the whole seen list, so only one may be under way.
std::mutex seenMutex;

/// Nothing when the list is there but cannot be read.
std::optional<Names> loadSeen(const QString& seen)
{
    return Files::isAbsent(seen) ? Names() : JSONFile::load<Names>(seen);
}

/// The time in a file's name, as a meeting names the copy that it keeps while it records; invalid for other names.
QDateTime namedTime(const QString& fileName)
{
    return QDateTime::fromString(QFileInfo(fileName).completeBaseName(), u"yyyy-MM-dd HH.mm.ss");
}

/// The seconds at which the stored meetings began.
std::set<qint64> meetingStarts(const NoteStore& store)
{
    std::set<qint64> starts;
    for (const SavedNote& note :
         store.matching([](const SavedNote& note) { return note.kind == SavedNote::Kind::meeting; }))
        starts.insert(note.createdAt.toSecsSinceEpoch());
    return starts;
}

std::optional<QString> readMarkdown(const QString& path)
{
    QString problem = "not UTF-8 text";
    try {
        if (auto text = Text::fromUtf8(Files::read(path)))
            return text;
    } catch (const SystemError& error) {
        problem = error.description();
    }
    Log::app.error("Skipped %1: %2", Files::name(path), problem);
    return std::nullopt;
}

} // namespace

QString seenFileURL()
{
    return TolvanePaths::file("imported-meetings.json");
}

int run(const QString& folder, NoteStore& store, const QString& seen, const Names& skipping, Clock& clock)
{
    const std::scoped_lock lock(seenMutex);
    auto imported = loadSeen(seen);
    if (!imported)
        return 0;

    int count = 0;
    std::optional<std::set<qint64>> started;
    for (const QString& name : Files::namesEndingIn(folder, ".md")) {
        if (imported->contains(name) || skipping.contains(name))
            continue;
        // A meeting's own copy, whose note is stored but was cut off, or failed, before it could be marked as seen.
        const QDateTime named = namedTime(name);
        if (!started && named.isValid())
            started = meetingStarts(store);
        const bool hasNote = named.isValid() && started->contains(named.toSecsSinceEpoch());
        std::optional<QUuid> created;
        if (!hasNote) {
            const auto markdown = readMarkdown(Files::join(folder, name));
            if (!markdown)
                continue;
            const SavedNote made = note(*markdown, name, clock);
            if (!store.save(made))
                continue;
            created = made.id;
        }
        // Written after every note, so that a crash halfway does not bring the earlier ones in again.
        imported->insert(name);
        if (!JSONFile::save(*imported, seen)) {
            // Unlisted, the file would come in again at the next start as a second note. It comes in then, once.
            if (created)
                store.remove(*created);
            break;
        }
        if (created)
            ++count;
    }
    return count;
}

void markSeen(const QString& fileName, const QString& seen)
{
    const std::scoped_lock lock(seenMutex);
    if (auto imported = loadSeen(seen); imported && imported->insert(fileName).second)
        JSONFile::save(*imported, seen);
}

SavedNote note(const QString& markdown, const QString& fileName, Clock& clock)
{
    const QString stem = QFileInfo(fileName).completeBaseName();
    const QDateTime named = namedTime(fileName);

    SavedNote note = MeetingMarkdown::parse(markdown).value_or(SavedNote{.title = stem, .summary = markdown});
    note.id = QUuid::createUuid();
    note.createdAt = named.isValid() ? named.toUTC() : clock.now();
    return note;
}

} // namespace tolvane::LegacyMeetingImport
