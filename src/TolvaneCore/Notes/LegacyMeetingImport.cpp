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
    for (const QString& name : Files::namesEndingIn(folder, ".md")) {
        if (imported->contains(name) || skipping.contains(name))
            continue;
        const auto markdown = readMarkdown(Files::join(folder, name));
        if (!markdown)
            continue;
        const SavedNote created = note(*markdown, name, clock);
        if (!store.save(created))
            continue;
        // Written after every note, so that a crash halfway does not bring the earlier ones in again.
        imported->insert(name);
        if (!JSONFile::save(*imported, seen)) {
            // Unlisted, the file would come in again at the next start as a second note. It comes in then, once.
            store.remove(created.id);
            break;
        }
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
    const QDateTime named = QDateTime::fromString(stem, u"yyyy-MM-dd HH.mm.ss");

    SavedNote note = MeetingMarkdown::parse(markdown).value_or(SavedNote{.title = stem, .summary = markdown});
    note.id = QUuid::createUuid();
    note.createdAt = named.isValid() ? named.toUTC() : clock.now();
    return note;
}

} // namespace tolvane::LegacyMeetingImport
