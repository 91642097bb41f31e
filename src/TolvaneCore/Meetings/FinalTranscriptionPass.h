#pragma once

#include "TolvaneCore/Meetings/FinalTranscriptServices.h"
#include "TolvaneCore/Meetings/MeetingFolders.h"
#include "TolvanePlatform/Base/Clock.h"

#include <stop_token>

namespace tolvane {

/// Takes jobs one after another as far as they will go, and writes how each went into the job and its note.
///
/// Audio is erased only once its note is finished, given up or known to be deleted. A note that merely cannot be read
/// keeps its job as it is.
class FinalTranscriptionPass {
public:
    using DueTest = std::function<bool(const FinalJob&)>;

    FinalTranscriptionPass(MeetingFolders& folders, const FinalTranscriptServices& services, Clock& clock,
                           DueTest isDue);

    /// Returns false when it ended early, because it was stopped or the network is gone.
    [[nodiscard]] bool run(const std::vector<FinalJob>& jobs, const std::stop_token& stop);

    /// The notes changed so far, each once.
    [[nodiscard]] const std::vector<QUuid>& changed() const { return m_changed; }

private:
    enum class Next { job, end };

    [[nodiscard]] Next process(const FinalJob& job, const std::stop_token& stop);
    [[nodiscard]] std::optional<SavedNote> noteOrDiscard(const FinalJob& job);
    void abandon(const FinalJob& job, const SavedNote& note);
    void askForTranscriber(const SavedNote& note);
    [[nodiscard]] Next finish(const FinalJob& job, const FinalTranscript& transcript, const std::stop_token& stop);
    [[nodiscard]] Next fail(const FinalJob& job, const std::exception_ptr& error);
    void noteChanged(const QUuid& id);

    MeetingFolders& m_folders;
    const FinalTranscriptServices& m_services;
    Clock& m_clock;
    const DueTest m_isDue;
    std::vector<QUuid> m_changed;
};

} // namespace tolvane
