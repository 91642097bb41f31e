/*
 * Chooses the line about a note's transcript by checking its states in order, where the first that
 * fits wins.
 */
#include "TolvaneCore/Notes/TranscriptStatusText.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane::TranscriptStatusText {

std::optional<QString> line(const SavedNote& note)
{
    if (note.hasFinalTranscript())
        return std::nullopt;
    if (note.showsCleaning())
        return localized("Cleaning the transcript and making the final one. It takes a few minutes.");
    // This general text is only for a failure without a message of its own.
    if (note.canRetryFinal() && !note.stageMessage)
        return localized("The final transcript couldn't be made.");
    return note.stageMessage;
}

} // namespace tolvane::TranscriptStatusText
