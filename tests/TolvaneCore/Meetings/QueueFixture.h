/*
 * Builds a final transcription queue for tests, on real stores and audio files in a scratch folder
 * but with scripted speech and language services. A test records tracks into the queue's folder,
 * saves a note and enqueues a job. The queue then calls back through the services, which log the
 * files heard, the notes announced and the codes reported in plain members of the fixture. Tests
 * steer the run by changing `signedIn`, `whileWorking` or the clock.
 */
#pragma once

#include "Doubles.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/TestClock.h"
#include "support/Diagnostics/RecordedDiagnostics.h"
#include "support/Services/SyntheticSpeech.h"

namespace tolvane {

/// Hears one line in every file, which names that file, unless `whileWorking` throws.
struct ScriptedTranscriber : RecordingTranscriber {
    EpisodeTranscript transcribe(const QString& file, const QString&, bool, const QStringList&,
                                 const std::optional<TranscriptJobMemory>& memory, const std::stop_token& stop) override
    {
        // The name is logged before the hook runs, so a file whose hook throws still counts as
        // heard.
        files.append(Files::name(file));
        // `value()` throws if the queue passes no job memory, so a job without one can't pass
        // unnoticed.
        whileWorking(memory.value().name, stop);
        return {{{MeetingSpeaker::room, 1s, Files::name(file)}}, 10s, {{1s}}};
    }

    std::function<void(const QString& track, const std::stop_token&)> whileWorking = [](auto&&...) {};
    QStringList files;
};

/// A queue over real folders, notes and audio, with scripted services and a clock that the test moves.
class QueueFixture : public testing::Test {
protected:
    FinalTranscriptServices services(std::shared_ptr<EchoCancelling> canceller = nullptr)
    {
        // The callbacks capture `this` and look at the members when called. A test can therefore
        // flip `signedIn` after the queue was built, and the next lookup of the transcriber gives
        // null.
        return {.store = store,
                .finalizer = {llm, "model", nullptr, store, [](const auto&) { return SummaryTemplate::general(); }},
                .transcriber = [this] { return signedIn ? transcriber : nullptr; },
                .terms = [] { return QStringList(); },
                .echoCanceller = std::move(canceller),
                .onChange = [this](const QUuid& id) { announced.push_back(id); },
                .report = [this](const DiagnosticsCode& code) { reported.push_back(code); }};
    }

    void record(const QUuid& id, const QString& track, const QByteArray& pcm = syntheticSpeechPCM(1s))
    {
        EXPECT_TRUE(TrackRecorder(queue.folder(id), track, 300s).append(pcm));
    }

    QUuid saveNote(std::optional<TranscriptStage> stage = std::nullopt)
    {
        const auto id = QUuid::createUuid();
        store->save(
            {.id = id, .title = "Mine", .createdAt = clock.now(), .segments = {me(0s, "quick")}, .stage = stage});
        return id;
    }

    /// A stopped meeting with both tracks, a second later than the one before.
    QUuid queueMeeting()
    {
        // Moving the clock first gives meetings queued in a row distinct creation and queueing
        // times, so their order is definite.
        clock.advance(1s);
        const QUuid id = saveNote();
        record(id, "me");
        record(id, "them");
        // The note and both tracks are on disk before the job is queued, so the queue finds them
        // whenever it starts.
        queue.enqueue({id, "ro", {FinalJob::Track::me(), FinalJob::Track::them(2s)}, clock.now()});
        return id;
    }

    void setStage(const QUuid& id, TranscriptStage stage)
    {
        store->update(id, [&](SavedNote& stored) { stored.stage = stage; });
    }

    // Throws when the note is missing or can't be read, which fails the test that asked.
    [[nodiscard]] SavedNote note(const QUuid& id) const { return store->note(id).value(); }
    [[nodiscard]] bool hasFolder(const QUuid& id) const { return Files::exists(queue.folder(id)); }
    [[nodiscard]] static QString noteFile(const QUuid& id) { return scratchPath("Notes/" + uuidText(id) + ".json"); }

    TestClock clock{TestClock::Sleep::blocks};
    std::shared_ptr<NoteStore> store = std::make_shared<NoteStore>(scratchPath("Notes"));
    std::shared_ptr<ScriptedLLM> llm = std::make_shared<ScriptedLLM>();
    std::shared_ptr<ScriptedTranscriber> transcriber = std::make_shared<ScriptedTranscriber>();
    bool signedIn = true;
    std::vector<QUuid> announced;
    std::vector<DiagnosticsCode> reported;
    const QString root = scratchPath("PendingAudio");
    // Has to stay the last member: `services()` copies `store` and `llm` while the queue is being
    // built, and the queue is destroyed before the members that its callbacks use.
    FinalTranscriptionQueue queue{root, services(), clock};
};

} // namespace tolvane
