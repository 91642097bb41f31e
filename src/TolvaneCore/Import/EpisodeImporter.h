#pragma once

#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Services/RecordingTranscriber.h"

#include <functional>
#include <memory>

namespace tolvane {

enum class EpisodeStage { transcribing, summarizing };

/// Turns one local audio file into a saved recording note: transcribed with speakers, saved, summarised, and the
/// summary added to the stored note. Once the transcript is saved the import has succeeded, whatever the summary does.
class EpisodeImporter {
public:
    struct Outcome {
        /// With its summary, unless that failed.
        SavedNote note;
        /// What went wrong with the summary, for the user.
        std::optional<QString> summaryFailure;
        /// None also when the summary was cancelled.
        std::optional<DiagnosticsCode> summaryFailureCode;
    };

    struct Episode {
        QString file;
        QString title;
        SummaryTemplate summaryTemplate;
        SummaryLength length = SummaryLength::short_;
        QStringList terms;
        QString language;
        QDateTime startedAt;
    };

    std::shared_ptr<RecordingTranscriber> transcriber;
    std::shared_ptr<LLMClient> llm;
    QString model;
    /// May be null.
    std::shared_ptr<UsageTracker> usage;
    std::shared_ptr<NoteStore> store;

    /// `progress` is told each stage as it begins, on this thread. Throws the transcriber's errors, and
    /// `EpisodeError::couldNotSave` when the transcript cannot be saved.
    [[nodiscard]] Outcome run(const Episode& episode, const std::function<void(EpisodeStage)>& progress,
                              const std::stop_token& stop) const;

private:
    [[nodiscard]] Outcome summarize(const SavedNote& note, const Episode& episode, const std::stop_token& stop) const;
};

} // namespace tolvane
