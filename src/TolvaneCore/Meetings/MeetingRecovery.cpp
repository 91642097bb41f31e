/*
 * Finds meeting folders that have a marker but no readable job, and brings each to a stored note
 * and a queued job. For each one it loads or rebuilds the note, measures the recorded audio and
 * picks the tracks worth keeping, then saves the note, updates the marker and writes the job, in
 * that order. The job comes last because its presence ends recovery: a run cut off earlier leaves
 * the marker without a job, and the next run starts over. A folder with nothing left to transcribe
 * is removed.
 */
#include "TolvaneCore/Meetings/MeetingRecovery.h"

#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvaneCore/Meetings/MeetingAudio.h"
#include "TolvaneCore/Notes/LegacyMeetingImport.h"
#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TextFile.h"
#include "TolvanePlatform/Base/FileDates.h"
#include "TolvanePlatform/Base/Files.h"

#include <algorithm>

namespace tolvane {
namespace {

// Pairs a track with the length of its audio, which the job does not store but the choice of
// tracks and the note's duration need.
struct MeasuredTrack {
    FinalJob::Track track;
    Seconds seconds = 0s;
};

/// How long after `startedAt` the piece was begun. A piece created after its last change is a copy, made when the data
/// directory was restored or moved, and its creation says nothing of the meeting.
Seconds offsetOf(const QString& piece, Seconds length, const QDateTime& startedAt)
{
    const auto dates = FileDates::of(piece);
    if (dates.created && (!dates.modified || *dates.created <= *dates.modified))
        return secondsBetween(startedAt, *dates.created);
    // The last change marks the end of the piece, so its length is taken off to find the
    // beginning. For a start at 14:00:00, a last change at 14:10:05 and 600 s of audio, the offset
    // is 605 - 600 = 5 s. With no dates at all it is 0.
    return dates.modified ? secondsBetween(startedAt, *dates.modified) - length : 0s;
}

MeasuredTrack measure(FinalJob::Track track, const QString& folder, const QDateTime& startedAt)
{
    const QStringList pieces = TrackRecorder::pieces(folder, track.name);
    Seconds seconds = 0s;
    track.offset = 0s;
    for (const QString& piece : pieces) {
        const Seconds length = AudioLength::seconds(piece);
        // Only the first piece places the track in time; later pieces just add their length. A
        // negative offset, as when the file is dated before the meeting, becomes 0.
        if (piece == pieces.front())
            track.offset = std::max<Seconds>(0s, offsetOf(piece, length, startedAt));
        seconds += length;
    }
    return {std::move(track), seconds};
}

std::vector<MeasuredTrack> tracksToKeep(const MeetingMarker& marker, const QString& folder, const SavedNote& note)
{
    std::vector<MeasuredTrack> tracks;
    std::vector<MeetingAudio::TrackState> states;
    for (const auto& track : marker.tracks) {
        tracks.push_back(measure(track, folder, marker.startedAt));
        states.push_back({track.name, tracks.back().seconds});
    }
    // Whether the note already has a live transcript is part of the choice, so the same audio may
    // be judged differently with and without one.
    const QStringList kept = MeetingAudio::tracksToKeep(states, note.segments.empty());
    std::erase_if(tracks, [&](const MeasuredTrack& measured) { return !kept.contains(measured.track.name); });
    return tracks;
}

SavedNote awaitingFinal(SavedNote note, const MeetingMarker& marker, const std::vector<MeasuredTrack>& tracks)
{
    // The meeting lasts at least until its latest track ends: an offset of 5 s and 600 s of audio
    // give 605 s. A longer duration already in the note stays.
    for (const auto& measured : tracks)
        note.duration = std::max(note.duration, measured.track.offset + measured.seconds);
    note.language = marker.language;
    note.templateID = marker.templateID;
    note.length = SummaryLength::short_;
    note.stage = TranscriptStage::waiting;
    note.stageMessage.reset();
    return note;
}

/// A marker can be edited by hand, and its name must not lead out of the folder of Markdown files.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar::Null);
}

FinalJob jobFor(const MeetingMarker& marker, const std::vector<MeasuredTrack>& tracks)
{
    // The job is dated by the meeting's start and not by its recovery, so `pending` sorts it by
    // when the meeting began.
    FinalJob job{.noteID = marker.noteID, .language = marker.language, .createdAt = marker.startedAt};
    for (const auto& measured : tracks)
        job.tracks.push_back(measured.track);
    return job;
}

} // namespace

MeetingRecovery::MeetingRecovery(MeetingFolders& folders, NoteStore& store, std::optional<MarkdownCopies> markdown)
    : m_folders(folders), m_store(store), m_markdown(std::move(markdown))
{}

std::vector<QUuid> MeetingRecovery::recoverAll(const std::set<QUuid>& keeping)
{
    std::vector<QUuid> queued;
    for (const QUuid& id : m_folders.noteIDs()) {
        if (keeping.contains(id))
            continue;
        // Lives until the end of this pass of the loop, so the folder stays claimed while
        // `recover` works on it.
        const auto lock = m_folders.lock(id);
        const auto marker = lock ? m_folders.unqueuedMarker(id) : std::nullopt;
        if (marker && recover(*marker))
            queued.push_back(id);
    }
    return queued;
}

bool MeetingRecovery::recover(const MeetingMarker& marker)
{
    auto note = m_store.note(marker.noteID);
    // An earlier run may have stored the note and stopped before marking its Markdown file, so
    // that is made up for here.
    if (note)
        markMarkdownSeen(marker);
    else if (m_store.isAbsent(marker.noteID))
        note = rebuildNote(marker);
    else
        return false; // It is there but cannot be read just now, so its audio may still be wanted.

    const bool wantsFinal = note && note->stage != TranscriptStage::final;
    const auto tracks =
        wantsFinal ? tracksToKeep(marker, m_folders.folder(marker.noteID), *note) : std::vector<MeasuredTrack>();
    // Empty in three cases: the note was deleted, its transcript is already final, or no track is
    // worth keeping. In each, the folder has served its purpose.
    if (tracks.empty()) {
        m_folders.remove(marker.noteID);
        return false;
    }

    // A failed save leaves marker and audio in place, so the next run can try again.
    if (!m_store.save(awaitingFinal(std::move(*note), marker, tracks)))
        return false;
    markMarkdownSeen(marker);
    // Must follow the save: set earlier, the flag would make a note that was never stored look
    // like a deleted one.
    markNoteSaved(marker);
    return queue(jobFor(marker, tracks));
}

/// Nothing when the meeting had a note before, which the user has deleted since.
std::optional<SavedNote> MeetingRecovery::rebuildNote(const MeetingMarker& marker) const
{
    if (marker.noteSaved.value_or(false))
        return std::nullopt;

    SavedNote note{.kind = SavedNote::Kind::meeting};
    const auto path = markdownPath(marker);
    if (const auto text = path ? readTextFile(*path) : std::nullopt) {
        // The file is listed as having a note, yet the store has none, so that note was deleted. A
        // path exists only if `m_markdown` and `markdownFile` are set, which is why both can be
        // used unchecked.
        if (JSONFile::load<QStringList>(m_markdown->seen).value_or(QStringList()).contains(*marker.markdownFile))
            return std::nullopt;
        note = LegacyMeetingImport::note(*text, *marker.markdownFile);
    }
    // The marker's values replace whatever the import chose; above all the id must match the
    // folder's, or the job would belong to no note.
    note.id = marker.noteID;
    note.title = marker.title;
    note.createdAt = marker.startedAt;
    return note;
}

std::optional<QString> MeetingRecovery::markdownPath(const MeetingMarker& marker) const
{
    if (!m_markdown || !marker.markdownFile || !isBareName(*marker.markdownFile))
        return std::nullopt;
    return Files::join(m_markdown->folder, *marker.markdownFile);
}

/// Once the note is stored, its Markdown file must never be imported as a second one.
void MeetingRecovery::markMarkdownSeen(const MeetingMarker& marker) const
{
    if (const auto path = markdownPath(marker); path && !Files::isAbsent(*path))
        LegacyMeetingImport::markSeen(*marker.markdownFile, m_markdown->seen);
}

void MeetingRecovery::markNoteSaved(MeetingMarker marker)
{
    marker.noteSaved = true;
    try {
        m_folders.mark(marker);
    } catch (const PlatformError&) {
        // The job, which comes next, makes the marker unnecessary.
    }
}

bool MeetingRecovery::queue(const FinalJob& job)
{
    try {
        m_folders.write(job);
        return true;
    } catch (const PlatformError& error) {
        Log::app.error("Couldn't queue a recovered meeting: %1", error.description());
        // The note is already stored as waiting and the marker is still there, so the next run
        // finds both and only has to queue again.
        return false;
    }
}

} // namespace tolvane
