/*
 * Narrows the note store down to episodes: listing, lookup and search all filter with isEpisode,
 * so a digest can't be reached even by its exact id.
 */
#include "TolvaneCore/NotesServer/EpisodeLibrary.h"

#include "TolvaneCore/History/SearchQuery.h"
#include "TolvaneCore/Text/Identifiers.h"

#include <algorithm>

namespace tolvane {
namespace {

bool isEpisode(const SavedNote& note)
{
    return note.kind != SavedNote::Kind::digest;
}

} // namespace

std::vector<SavedNote> EpisodeLibrary::episodes(qint64 limit) const
{
    auto notes = m_store->matching(isEpisode);
    // resize() alone would pad the list with empty notes when the limit is too large. With 3
    // notes, a limit of 50 keeps 3 and a limit of -1 keeps none.
    notes.resize(std::clamp<qint64>(limit, 0, std::ssize(notes)));
    return notes;
}

std::optional<SavedNote> EpisodeLibrary::episode(const QString& id) const
{
    const auto uuid = parseUuid(id);
    if (!uuid)
        return std::nullopt;
    const auto isWanted = [&](const SavedNote& note) { return note.id == *uuid && isEpisode(note); };
    // The quick lookup comes first, and its note still has to pass the check of id and kind.
    if (auto note = m_store->note(*uuid); note && isWanted(*note))
        return note;
    // A note that was copied in under another file name is listed, so it has to be found as well.
    auto notes = m_store->matching(isWanted);
    return notes.empty() ? std::nullopt : std::optional(std::move(notes.front()));
}

std::vector<SavedNote> EpisodeLibrary::search(const QString& query) const
{
    const SearchQuery wanted(query);
    return m_store->matching([&](const SavedNote& note) { return isEpisode(note) && wanted.occursIn(note); });
}

} // namespace tolvane
