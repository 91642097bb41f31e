/*
 * Keeps notes as JSON files and guards each access to them with one mutex. The methods that change
 * part of a note pass a small function to `update`, which loads, changes and saves under a single
 * lock, so no other thread's change through the same store gets lost in between. The mutex is not
 * recursive, hence the ban on calling the store from a callback.
 */
#include "TolvaneCore/Notes/NoteStore.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Parallel.h"

#include <algorithm>
#include <thread>

namespace tolvane {
namespace {

constexpr auto extension = ".json";

} // namespace

QString NoteStore::defaultDirectory()
{
    return TolvanePaths::file("Notes");
}

std::vector<SavedNote> NoteStore::all() const
{
    return matching([](const SavedNote&) { return true; });
}

std::vector<SavedNote> NoteStore::matching(const std::function<bool(const SavedNote&)>& keep) const
{
    // Held until the workers are done, so a `keep` that called the store from a worker would wait
    // for it forever.
    const std::scoped_lock lock(m_mutex);
    const QStringList names = Files::namesEndingIn(m_directory, extension);
    // One slot for each file lets the workers write without a lock, as each touches only its own
    // index. A file that does not load or does not pass leaves its slot empty.
    std::vector<std::optional<SavedNote>> loaded(names.size());
    // The standard allows 0 here when the number of cores is unknown.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    forEachInParallel(loaded.size(), cores, {}, [&](std::size_t index, const std::stop_token&) {
        auto note = JSONFile::load<SavedNote>(Files::join(m_directory, names[static_cast<qsizetype>(index)]));
        if (note && keep(*note))
            loaded[index] = std::move(note);
    });

    std::vector<SavedNote> notes;
    for (auto& note : loaded) {
        if (note)
            notes.push_back(std::move(*note));
    }
    // Creation times are stored in whole seconds, so ties can occur; a stable sort leaves those in
    // the order of the file names.
    std::ranges::stable_sort(notes, std::greater(), &SavedNote::createdAt);
    return notes;
}

std::optional<SavedNote> NoteStore::note(const QUuid& id) const
{
    const std::scoped_lock lock(m_mutex);
    return JSONFile::load<SavedNote>(path(id));
}

bool NoteStore::isAbsent(const QUuid& id) const
{
    const std::scoped_lock lock(m_mutex);
    return Files::isAbsent(path(id));
}

bool NoteStore::save(const SavedNote& note)
{
    const std::scoped_lock lock(m_mutex);
    TolvanePaths::ensure(m_directory);
    return JSONFile::save(note, path(note.id));
}

void NoteStore::remove(const QUuid& id)
{
    const std::scoped_lock lock(m_mutex);
    try {
        Files::remove(path(id));
    } catch (const SystemError&) {
        // The note stays in the list, which tells the user as much.
    }
}

NoteUpdate NoteStore::update(const QUuid& id, const std::function<void(SavedNote&)>& change)
{
    using enum NoteUpdate::Kind;
    const std::scoped_lock lock(m_mutex);
    const QString file = path(id);
    auto note = JSONFile::load<SavedNote>(file);
    // Asked only after a failed load, to tell a deleted note from one that cannot be read. Nothing
    // is written in either case.
    if (!note)
        return {Files::isAbsent(file) ? missing : unreadable};
    change(*note);
    const bool written = JSONFile::save(*note, file);
    return {written ? saved : notSaved, std::move(note)};
}

NoteUpdate NoteStore::renameSpeaker(const QUuid& id, const QString& label, const QString& name)
{
    return update(id, [&](SavedNote& note) {
        auto names = note.speakerNames.value_or(SpeakerNames::Map());
        if (Text::isBlank(name))
            names.erase(label);
        else
            names[label] = Text::trimmed(name);
        // An empty map is stored as no map, so a note that lost its last name looks like one that
        // never had any.
        note.speakerNames = names.empty() ? std::nullopt : std::optional(names);
    });
}

NoteUpdate NoteStore::setTitle(const QUuid& id, const QString& title)
{
    return update(id, [&](SavedNote& note) { note.title = title; });
}

NoteUpdate NoteStore::setTaskDone(const QUuid& id, const QUuid& task, bool done)
{
    return update(id, [&](SavedNote& note) {
        // This leaves only the callback. `update` still writes the note, so a task that is not
        // found also ends in `saved` when the write succeeds.
        if (!note.tasks)
            return;
        if (const auto found = std::ranges::find(*note.tasks, task, &MeetingTask::id); found != note.tasks->end())
            found->done = done;
    });
}

NoteUpdate NoteStore::applyRegenerated(const SavedNote& regenerated)
{
    // The summary goes onto the note as loaded now, so a title changed since `regenerated` was
    // read survives.
    return update(regenerated.id, [&](SavedNote& note) { note.takeSummary(regenerated); });
}

QString NoteStore::path(const QUuid& id) const
{
    return Files::join(m_directory, uuidText(id) + extension);
}

} // namespace tolvane
