#pragma once

#include "TolvaneCore/Dictation/TextCleaner.h"
#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Services/Transcription.h"

#include <functional>
#include <memory>

namespace tolvane {

class DictationRun;

/// The services that turn a take into text. Each run keeps a copy, so a pipeline may be replaced at any time.
struct DictationPipeline {
    /// Each may be empty, and is called on a background thread.
    struct Listeners {
        /// The whole text recognised so far.
        std::function<void(const QString&)> onPartial;
        /// The account refused the take.
        std::function<void()> onBlocked;
        /// There will be no partial text, but the take is still transcribed.
        std::function<void()> onLivePaused;
    };

    std::shared_ptr<TranscriptionProvider> primary;
    /// Set in hybrid mode, where its pass over the whole take is preferred to the streamed text.
    std::shared_ptr<BatchTranscriber> finalTranscriber;
    /// If set, it is asked outside hybrid mode when the stream gives nothing.
    std::shared_ptr<BatchTranscriber> fallback;
    std::shared_ptr<const TextCleaner> cleaner;
    /// Null records nothing.
    std::shared_ptr<UsageTracker> usage;
    TranscriptionConfig config;
    /// How long to wait for the stream's final text.
    Seconds finalTimeout = 0s;
    /// A take whose peak level is below this is not transcribed.
    double silenceThreshold = 0;

    /// Returns at once; the session connects in the background.
    [[nodiscard]] std::shared_ptr<DictationRun> begin(Listeners listeners = {}, Clock& clock = Clock::system()) const;
};

} // namespace tolvane
