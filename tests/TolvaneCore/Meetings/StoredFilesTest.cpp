// Here because this folder sees every store.

#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Dictation/Snippets.h"
#include "TolvaneCore/History/ActivityStore.h"
#include "TolvaneCore/History/HistoryStore.h"
#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Meetings/MeetingFolders.h"
#include "TolvaneCore/Notes/LegacyMeetingImport.h"
#include "TolvaneCore/Notes/TemplateStore.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Storage/UserDefaults.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/SpecialFiles.h"
#include "support/Base/Testing.h"

#include <QStandardPaths>

namespace tolvane {
namespace {

/// One file that a store reads.
struct StoredFile {
    const char* name;
    // The loop puts a special file here and clears the path again after each round, so an entry
    // must not count on its file lasting from one kind to the next.
    QString path;
    /// Reads it, and tells whether the store went on as with a damaged file.
    std::function<bool()> readsAsDamaged;
    /// Writes anew, if the store replaces the file.
    std::function<void()> replace;
};

// Puts each kind of special file at the path of each store in turn. The store must first read it
// as damaged. If it has a way to write anew, the special file must then be found under
// `.unreadable`, with a readable file in its old place.
TEST(StoredFiles, ThatAreNoFilesAreUnreadableAndKeptAsideBeforeAReplacement)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    NoteStore store(scratchPath("Notes"));
    const SavedNote other{.id = QUuid::createUuid(), .title = "Other", .createdAt = now};
    ASSERT_TRUE(store.save(other));
    // Not saved here, only its path is used. The special file stands where this note would be, and
    // `other` stays the one readable note in the store.
    const SavedNote note{.id = QUuid::createUuid(), .title = "Special", .createdAt = now};

    // Imports go to a store of their own, since a note added to `store` would break the count of
    // one that the entry for a note checks.
    NoteStore imported(scratchPath("Imported"));
    const QString meetings = TolvanePaths::ensure(scratchPath("Meetings"));
    const QString copies = TolvanePaths::ensure(scratchPath("Copies"));
    const QString seen = scratchPath("imported-meetings.json");
    const QString copiesSeen = scratchPath("seen.json");
    Files::write(Files::join(meetings, "a.md"), "# a");
    Files::write(Files::join(copies, "b.md"), "# b");

    const QString defaults =
        Files::join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), "Tolvane/Tolvane.conf");
    // The special file is placed before anything has written the defaults, so nothing else has
    // made their folder yet.
    Files::makeFolder(Files::parent(defaults));

    MeetingFolders folders(scratchPath("PendingAudio"));
    const QUuid queued = QUuid::createUuid();
    const QUuid recording = QUuid::createUuid();
    // This meeting gets a marker but no job, and the folder of `recording` gets neither. The
    // entries below can so damage the job of the one and the marker of the other.
    folders.mark({.noteID = queued, .title = "Cut off", .startedAt = now, .tracks = {FinalJob::Track::me()}});
    Files::makeFolder(folders.folder(recording));

    // The entries open most stores afresh inside their callbacks, so that each check reads the
    // file as it is at that moment and not what an earlier round left in memory.
    const std::vector<StoredFile> files{
        {"settings", TolvaneSettings::fileURL(), [] { return TolvaneSettings::load() == TolvaneSettings(); },
         [] { EXPECT_TRUE(TolvaneSettings().save()); }},
        {"history", HistoryStore::fileURL(), [] { return HistoryStore(HistoryStore::fileURL()).entries().empty(); },
         [&] {
             HistoryStore history(HistoryStore::fileURL());
             history.add({.date = now, .raw = "a", .cleaned = "a"});
             // Writes the entry now, as the loop looks at the file right after this callback.
             history.flush();
         }},
        {"activity", ActivityStore::fileURL(),
         [&] { return ActivityStore(ActivityStore::fileURL()).month(now) == DayActivity{}; },
         [&] {
             ActivityStore activity(ActivityStore::fileURL());
             // Uses the same `now` that the check asks about, so an activity file left over from
             // an earlier round would show up as a month that isn't empty.
             activity.record(2, now);
             activity.flush();
         }},
        {"usage", UsageTracker::fileURL(), [] { return !UsageTracker(UsageTracker::fileURL()).hasDictationStats(); },
         [&] {
             UsageTracker usage(UsageTracker::fileURL());
             usage.recordDictation(2, 1s, now);
             usage.flush();
         }},
        {"snippets", SnippetEngine::fileURL(), [] { return SnippetEngine::load().empty(); },
         [] {
             EXPECT_TRUE(SnippetEngine::save({{QUuid::createUuid(), "mine", "Str. Lungă 1"}}));
         }},
        {"dictionary", PersonalDictionary::fileURL(), [] { return PersonalDictionary::load().entries.empty(); },
         [] { EXPECT_TRUE(PersonalDictionary().save()); }},
        {"templates", TemplateStore::fileURL(),
         [] { return TemplateStore(TemplateStore::fileURL()).all() == TemplateStore().all(); },
         [] { TemplateStore(TemplateStore::fileURL()).setDefault(SummaryTemplate::general().id); }},
        {"a note", scratchPath("Notes/" + uuidText(note.id) + ".json"),
         [&] {
             // An unreadable note has to differ from a deleted one: it can't be read, yet it isn't
             // absent, the list leaves it out, and a rename is refused as unreadable. If it passed
             // for absent, callers would take the note for deleted.
             return !store.note(note.id) && !store.isAbsent(note.id) && store.all().size() == 1 &&
                    store.setTitle(note.id, "Renamed").kind == NoteUpdate::Kind::unreadable;
         },
         [&] { EXPECT_TRUE(store.save(note)); }},
        {"the seen list", seen, [&] { return LegacyMeetingImport::run(meetings, imported, seen) == 0; }},
        {"a meeting's Markdown copy", Files::join(copies, "2025-06-18 12.00.00.md"),
         [&] {
             // Without this, `b.md` would be on the seen list from the second kind on, and the
             // import would return 0. With a new list the 1 stands for `b.md` alone, so the
             // special file beside it was passed over without stopping the import.
             Files::remove(copiesSeen);
             return LegacyMeetingImport::run(copies, imported, copiesSeen) == 1;
         }},
        {"a job", Files::join(folders.folder(queued), "job.json"),
         [&] { return folders.pending().empty() && folders.unqueuedMarker(queued); },
         [&] {
             // Only the job file is written here. The marker has to outlive this, because the
             // check for the next kind expects to find it again.
             folders.write({queued, "ro", {FinalJob::Track::me()}, now});
         }},
        {"a marker", Files::join(folders.folder(recording), "meeting.json"),
         [&] { return !folders.unqueuedMarker(recording); }},
        {"the user's defaults", defaults, [] { return !userDefaults().contains("developerTools"); },
         [] {
             QSettings stored = userDefaults();
             stored.setValue("developerTools", true);
             // Brings the value to disk before the loop reads the file. The loop then removes that
             // file, so the key is gone again for the next kind.
             stored.sync();
         }},
    };

    for (const auto& [kind, place] : specialFiles()) {
        for (const StoredFile& file : files) {
            SCOPED_TRACE(std::string(file.name) + " as " + kind);
            place(file.path);
            EXPECT_TRUE(file.readsAsDamaged());
            // Entries without a replacement, such as the seen list, are only tested for how they
            // read.
            if (file.replace) {
                file.replace();
                EXPECT_TRUE(Files::exists(file.path + ".unreadable"));
                // Reading a special file would throw, so this shows that an ordinary file has
                // taken its place.
                EXPECT_NO_THROW((void)Files::read(file.path));
            }
            // Both go, so that the next kind finds the path free and the check for `.unreadable`
            // can't pass on a file from an earlier round.
            Files::remove(file.path);
            Files::remove(file.path + ".unreadable");
        }
    }
}

} // namespace
} // namespace tolvane
