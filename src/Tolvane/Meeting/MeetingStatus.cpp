/*
 * Makes up meeting states from a name and answers two questions about any state: whether notes are
 * still being made, and how the meeting reads as Markdown. A sample's name first picks its phase;
 * then name and phase together decide which notes, file, stored note and failure go with it. Both
 * questions turn to the stored note in `finished` where there is one.
 */
#include "Tolvane/Meeting/MeetingStatus.h"

#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Services/AccountError.h"
#include "TolvaneCore/Storage/TolvanePaths.h"

namespace tolvane {
namespace {

MeetingPhase samplePhase(const QString& name)
{
    using enum MeetingPhase;
    // Several names share a phase. "silent" differs from "recording" only in the missing-sound
    // flag, and "cleaning" and "quick" are done meetings whose stored notes stand at another
    // stage.
    static const std::map<QString, MeetingPhase> phases{
        {"recording", recording}, {"silent", recording}, {"finishing", finishing}, {"done", done},
        {"cleaning", done},       {"quick", done},       {"failed", failed},
    };
    return phases.contains(name) ? phases.at(name) : idle;
}

// The last line comes at 39 s, which fits within the 46 s that the sample meeting has run.
MeetingNotes sampleNotes(const QDateTime& startedAt)
{
    MeetingNotes notes{.startedAt = startedAt};
    notes.add({MeetingSpeaker::me, 4s, "Salut, începem cu planul pentru episodul 38."});
    notes.add({MeetingSpeaker::them, 11s, "Avem invitatul confirmat pentru vineri, de la ora zece."});
    notes.add({MeetingSpeaker::me, 24s, "Perfect. Eu pregătesc întrebările până joi."});
    notes.add({MeetingSpeaker::them, 39s, "Îți trimit și materialele de la campanie."});
    return notes;
}

SavedNote sampleNote(const QString& name, const MeetingNotes& notes)
{
    auto note =
        SavedNote::fromNotes(QUuid::createUuid(), SavedNote::Kind::meeting, MeetingFile::title(notes.startedAt), notes);
    if (name == u"cleaning")
        note.stage = TranscriptStage::waiting;
    if (name == u"quick") {
        note.stage = TranscriptStage::live;
        note.stageMessage = AccountError::meetingKeptMessage();
    }
    return note;
}

} // namespace

MeetingStatus MeetingStatus::sample(const QString& name, const QDateTime& now)
{
    const QDateTime startedAt = dateAfter(now, -46s);
    MeetingStatus status{
        .phase = samplePhase(name),
        .notes = name == u"idle" || name == u"failed" ? MeetingNotes{.startedAt = now} : sampleNotes(startedAt),
        .startedAt = startedAt,
        .noSystemAudio = name == u"silent",
    };
    // The summary goes in before `sampleNote` is called below, so that the stored note is built
    // with it. "cleaning" is done too, but gets neither summary nor file.
    if (name == u"done" || name == u"quick") {
        status.notes.summary = "## Pe scurt\nInvitatul e confirmat pentru vineri, la zece.\n\n"
                               "## De făcut\n- Pregătesc întrebările până joi";
        status.fileURL = TolvanePaths::file("proba.md");
    }
    if (status.phase == MeetingPhase::done)
        status.finished = sampleNote(name, status.notes);
    if (status.phase == MeetingPhase::failed)
        status.failure =
            "Tolvane nu poate asculta: verifică serverul de sunet (PipeWire sau PulseAudio), apoi pornește din nou.";
    return status;
}

bool MeetingStatus::isCleaning() const
{
    // A done meeting without a stored note counts as ready, since nothing tells of work still
    // going on.
    return phase == MeetingPhase::finishing || (phase == MeetingPhase::done && finished && finished->showsCleaning());
}

QString MeetingStatus::markdown() const
{
    return finished ? finished->markdown() : notes.markdown(MeetingFile::title(notes.startedAt));
}

} // namespace tolvane
