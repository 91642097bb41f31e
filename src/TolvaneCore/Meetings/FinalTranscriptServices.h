#pragma once

#include "TolvaneCore/Audio/EchoCancelling.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Meetings/NoteFinalizer.h"
#include "TolvaneCore/Services/RecordingTranscriber.h"

namespace tolvane {

/// What the final-transcription queue works with. The functions are called on whichever thread is using the queue.
struct FinalTranscriptServices {
    std::shared_ptr<NoteStore> store;
    NoteFinalizer finalizer;
    /// Asked again for every job; null while there is neither an account nor a key.
    std::function<std::shared_ptr<RecordingTranscriber>()> transcriber;
    /// Words to expect, asked again for every track.
    std::function<QStringList()> terms;
    /// Null to leave the echo in.
    std::shared_ptr<EchoCancelling> echoCanceller;
    /// Told of each stored note that the queue changes in the background.
    std::function<void(const QUuid&)> onChange;
    std::function<void(const DiagnosticsCode&)> report = [](const DiagnosticsCode& code) {
        Diagnostics::shared().problem(code, DiagnosticsScreen::background);
    };
};

} // namespace tolvane
