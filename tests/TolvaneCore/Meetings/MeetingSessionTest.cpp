/*
 * Runs a meeting session against a scripted transcriber and a clock that moves only when told to.
 * Audio is fed per speaker, cut into chunks and transcribed in the background, and finish waits
 * for the answers and returns the notes. The tests hold up, fail or call off single requests to
 * see how the rest of the session copes.
 */
#include "TolvaneCore/Meetings/MeetingSession.h"

#include "Doubles.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Net/NetworkError.h"
#include "support/Base/TestClock.h"
#include "support/Services/SyntheticSpeech.h"

#include <future>

namespace tolvane {
namespace {

using testing::ElementsAre;

struct ScriptedBatch : BatchTranscriber {
    [[nodiscard]] QString id() const override { return "scripted"; }

    // Requests for the two speakers can overlap, so the counter is atomic. The length is cut to
    // whole seconds, and whatever the script throws reaches the session as a failed request.
    TranscriptResult transcribe(const QByteArray& pcm, const TranscriptionConfig& config, Seconds,
                                const std::stop_token& stop) override
    {
        return {.text = answer({++calls, pcm.size() / 32000, config.languageCodes, stop}), .provider = id()};
    }

    struct Call {
        int number;
        qsizetype seconds;
        QStringList languages;
        std::stop_token stop;
    };

    // Set this before feeding enough audio for a chunk, since a background request may call it at
    // once.
    std::function<QString(const Call&)> answer;
    std::atomic<int> calls = 0;
};

class MeetingSessionTest : public testing::Test {
protected:
    void speak(MeetingSpeaker speaker, Seconds length) { session->feed(syntheticSpeechPCM(length), speaker); }

    // Sleeping blocks until the test advances the clock or the request is stopped. The session
    // refers to this clock and is declared after it, so it is destroyed first.
    TestClock clock{TestClock::Sleep::blocks};
    std::shared_ptr<ScriptedBatch> service = std::make_shared<ScriptedBatch>();
    std::shared_ptr<ScriptedLLM> llm = std::make_shared<ScriptedLLM>();
    std::unique_ptr<MeetingSession> session = std::make_unique<MeetingSession>(
        MeetingSession::Setup{.transcriber = service, .llm = llm, .startedAt = clock.now()}, clock);
};

TEST_F(MeetingSessionTest, ASlowSpeakerHoldsUpNeitherTheOtherNorTheDuration)
{
    service->answer = [&](const auto& call) {
        // Only the full chunk is slow: 32 s of speech make one of 30 s and a rest of 2 s.
        if (call.seconds == 30)
            clock.sleep(5min, call.stop);
        return QString(" %1 seconds\n").arg(call.seconds);
    };
    std::atomic<std::size_t> linesShown = 0;
    session->setOnUpdate([&](const MeetingNotes& notes) { linesShown = notes.segments.size(); });
    speak(MeetingSpeaker::me, 32s);
    clock.advance(60s);
    speak(MeetingSpeaker::them, 3s);

    // Finishing blocks on the slow request, so it needs its own thread while this one moves the
    // clock.
    auto finishing = std::async([&] { return session->finish("ro", {}); });
    // The other speaker's line is already shown while the slow request sleeps, which proves that
    // the two don't share a queue.
    EXPECT_TRUE(waitFor([&] { return linesShown == 1 && clock.waiting() == 1; }));
    clock.advance(5min);
    const MeetingNotes notes = finishing.get();

    EXPECT_THAT(notes.segments, ElementsAre(me(0s, "30 seconds"), me(30s, "2 seconds"), them(60s, "3 seconds")));
    EXPECT_EQ(linesShown, 3);
    // The five minutes spent waiting for the answer are not part of the meeting.
    EXPECT_EQ(notes.duration, 60s);
    EXPECT_EQ(notes.language, "ro");
    EXPECT_EQ(notes.summary, llm->answer);
}

TEST_F(MeetingSessionTest, TriesAChunkTwiceAndThenLeavesAGap)
{
    // Calls 1 and 2 belong to the first chunk, which succeeds on its second try. Calls 3 and 4
    // belong to the second, which becomes a gap at 30 s.
    service->answer = [](const auto& call) -> QString {
        if (call.number == 2)
            return "second try";
        if (call.number == 4)
            throw CancellationError();
        throw NetworkError(NetworkError::Kind::offline);
    };
    speak(MeetingSpeaker::me, 40s);

    EXPECT_THAT(session->finish({}, {}).segments,
                ElementsAre(me(0s, "second try"), MeetingSegment::gap(MeetingSpeaker::me, 30s)));
    EXPECT_EQ(session->failedChunks(), 1);
    // The text comes from the last failure, the cancellation, while the code is still that of the
    // network error before it.
    EXPECT_EQ(session->lastFailure(), CancellationError().description());
    EXPECT_EQ(session->lastFailureCode(), (DiagnosticsCode{DiagnosticsCode::Name::netURL, -1009}));
}

TEST_F(MeetingSessionTest, DropsSilenceAndStockPhrases)
{
    // The phrase must be recognised despite its quotation marks and the space at the end.
    service->answer = [](const auto&) { return "„Mulțumesc pentru vizionare!” "; };
    session->feed(syntheticSpeechPCM(35s, 0.001), MeetingSpeaker::them);
    speak(MeetingSpeaker::me, 2s);

    const MeetingNotes notes = session->finish({}, {});
    // The quiet 35 s were never sent; the single call is for the 2 s of speech.
    EXPECT_EQ(service->calls, 1);
    EXPECT_TRUE(notes.segments.empty());
    EXPECT_FALSE(notes.summary);
    EXPECT_FALSE(MeetingSession::isHallucination("Thank you, Ana."));
}

TEST_F(MeetingSessionTest, AForeignLanguageReplacesTheConfiguredOnesFromTheNextRequest)
{
    // This language leaves the first request at both configured ones. The one set during that
    // request is foreign and replaces them for the second.
    session->setLanguage("en");
    service->answer = [&](const auto& call) {
        session->setLanguage("de");
        return call.languages.join(u'+');
    };
    speak(MeetingSpeaker::me, 32s);
    EXPECT_THAT(session->finish({}, {}).segments, ElementsAre(me(0s, "ro+en"), me(30s, "de")));
}

TEST_F(MeetingSessionTest, DestroyingItCallsOffTheBacklog)
{
    service->answer = [&](const auto& call) {
        clock.sleep(1h, call.stop);
        return "never";
    };
    session->setOnUpdate([](const MeetingNotes&) { ADD_FAILURE(); });
    // This makes several chunks, but the first request sleeps for an hour. Destroying the session
    // must wake it through its stop token and send none of the others.
    speak(MeetingSpeaker::me, 95s);
    ASSERT_TRUE(waitFor([&] { return clock.waiting() == 1; }));
    session.reset();
    EXPECT_EQ(service->calls, 1);
}

} // namespace
} // namespace tolvane
