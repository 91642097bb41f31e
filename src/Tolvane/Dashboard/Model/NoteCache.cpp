/*
 * Lists the notes folder by reading its JSON files in parallel, while `read()` hands back the note
 * from the previous listing wherever the file's date is unchanged.
 */
#include "Tolvane/Dashboard/Model/NoteCache.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvanePlatform/Base/FileDates.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Parallel.h"

#include <QThread>

#include <algorithm>

namespace tolvane {

SharedNotes NoteCache::list(const std::stop_token& stop)
{
    const QStringList names = Files::namesEndingIn(m_directory, ".json");
    std::vector<File> files(names.size());
    // Each call writes only its own element of `files` and merely reads `m_files`, which therefore
    // needs no lock; the map is changed after the loop.
    forEachInParallel(files.size(), QThread::idealThreadCount(), stop, [&](std::size_t index, const std::stop_token&) {
        files[index] = read(names[static_cast<qsizetype>(index)]);
    });

    SharedNotes notes;
    // Rebuilding the map forgets deleted files. Unreadable ones are left out too and are tried
    // again next time, while digests are remembered but not listed.
    m_files.clear();
    for (qsizetype index = 0; index < names.size(); ++index) {
        const File& file = files[index];
        if (!file.note)
            continue;
        m_files.emplace(names[index], file);
        if (file.note->kind != SavedNote::Kind::digest)
            notes.push_back(file.note);
    }
    std::ranges::stable_sort(notes, std::greater(), [](const SharedNote& note) { return note->createdAt; });
    return notes;
}

NoteCache::File NoteCache::read(const QString& name) const
{
    const QString path = Files::join(m_directory, name);
    auto modified = FileDates::of(path).modified;
    if (const auto known = m_files.find(name); known != m_files.end() && modified && known->second.modified == modified)
        return known->second;

    // File systems keep coarse dates, so a file that was just written may change again and keep its date.
    constexpr Seconds coarsestDate = 2s;
    // A file changed at 12:00:00 and read at 12:00:01 is kept without a date, so the next listing
    // reads it again; read at 12:00:05, it keeps its date.
    if (modified && secondsBetween(*modified, QDateTime::currentDateTimeUtc()) <= coarsestDate)
        modified.reset();
    auto note = JSONFile::load<SavedNote>(path);
    return {modified, note ? std::make_shared<const SavedNote>(std::move(*note)) : nullptr};
}

} // namespace tolvane
