#include "TolvaneCore/Services/AssemblyAITranscriber.h"

#include "ServicesTest.h"
#include "TolvaneCore/Services/AssemblyAIRequest.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/RomanianLocale.h"
#include "support/Base/Sandbox.h"

namespace tolvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The real transport, with a say for the test before each poll.
struct WatchedHTTP : NetworkEpisodeHTTP {
    std::function<void(int)> beforePoll = [](int) {};
    int polls = 0;

    HttpResponse send(const HttpRequest& request, const std::stop_token& stop) override
    {
        // Polls are the GET requests. The count goes up before the hook runs, so the first poll is
        // number 1, and a stop requested in the hook already applies to that poll.
        if (request.method == "GET")
            beforePoll(++polls);
        return NetworkEpisodeHTTP::send(request, stop);
    }
};

struct AssemblyAITranscriberTest : ServicesTest {
    AssemblyAIStandIn& service = services.assemblyAI;
    std::shared_ptr<WatchedHTTP> http = std::make_shared<WatchedHTTP>();
    AssemblyAIRoute route = AssemblyAIRoute::direct(AssemblyAIStandIn::key);
    std::optional<TranscriptJobMemory> memory{{scratchPath("job"), "me", QUuid(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)}};
    // Two decimals, so that the rounding in the account's header shows.
    Seconds length = 61.26s;
    std::stop_source stop;

    AssemblyAITranscriberTest()
    {
        Files::write(scratchPath("me.aac"), "sound");
        service.setUtterances({{"A", 1s, "Bună ziua"}, {"B", 5s, "Salut"}});
    }

    EpisodeTranscript transcribe(const QString& language = "ro")
    {
        // The length comes from the fixture when asked for, so a test can change it and the file
        // need not hold real audio.
        AssemblyAITranscriber transcriber(route, http, {.length = [this](const QString&) { return length; }}, clock);
        return transcriber.transcribe(scratchPath("me.aac"), language, true, {" Ana "}, memory, stop.get_token());
    }

    QString failure()
    {
        return failureOf([this] { transcribe(); });
    }

    // Longer than the three hours after which a job is given up.
    void sleepThroughFourHours() { clock.setNow(dateAfter(clock.now(), 4h)); }
};

TEST_F(AssemblyAITranscriberTest, TranscribesAndDeletesTheJob)
{
    memory.reset();
    // The first attempt to delete is refused, yet no job may be left at the end, so deleting has
    // to be tried again.
    service.script("DELETE", {409});
    EXPECT_EQ(transcribe(), (EpisodeTranscript{{{MeetingSpeaker::room, 1s, "Bună ziua", "A"},
                                                {MeetingSpeaker::room, 5s, "Salut", "B"}},
                                               5.4s,
                                               {{1s, 1.4s}, {5s}}}));
    transcribe("en_us");

    EXPECT_THAT(service.jobs(), IsEmpty());
    EXPECT_EQ(service.requests("POST /v2/upload").at(0).body, "sound");
    const auto created = service.requests("POST /v2/transcript");
    // The term is absent from this request for "ro", while the one for "en_us" below carries it,
    // trimmed of its spaces.
    EXPECT_EQ(created[0].json(), jsonOf(R"({"audio_url": "https://uploads.invalid/1", "language_code": "ro",
        "speech_models": ["universal-2"], "speaker_labels": true})"));
    EXPECT_EQ(created[1].json().value("keyterms_prompt"), QJsonValue(QJsonArray{"Ana"}));
}

TEST_F(AssemblyAITranscriberTest, TellsTheAccountWhatItUploads)
{
    // Romanian writes a decimal comma; the header must still say 61.3.
    const RomanianLocale romanian;
    route = AssemblyAIRoute::account(account);
    EXPECT_THAT(transcribe().segments, SizeIs(2));

    const auto requests = services.account.requests();
    EXPECT_EQ(requests[0].header("x-audio-seconds"), "61.3");
    // Upper case and without braces, unlike what QUuid::toString() gives by default.
    EXPECT_EQ(requests[0].header("x-recording-id"), "0000000A-0000-0000-0000-000000000001");
    EXPECT_EQ(requests[0].header("x-track-name"), "me");
    EXPECT_EQ(requests[1].json(), jsonOf(R"({"upload_url": "https://uploads.invalid/1", "language": "ro",
        "speakers": true, "terms": ["Ana"]})"));

    // With the memory kept, the next call could reuse the finished job and would never reach the
    // scripted refusal.
    memory.reset();
    services.account.script("POST", Reply::error(402, "meeting_hours"));
    EXPECT_THAT(failure(), HasText("account.meeting_hours"));
    length = 0s;
    EXPECT_THAT(failure(), HasText("episode.not_audio"));
}

TEST_F(AssemblyAITranscriberTest, ARestartUploadsNothingAgain)
{
    http->beforePoll = [&](int) { stop.request_stop(); };
    EXPECT_THROW(transcribe(), CancellationError);
    EXPECT_EQ(Files::read(scratchPath("job/me.job-id")), "job-1");

    // A stop that has been requested cannot be withdrawn, so the next call needs a new source.
    stop = {};
    http->beforePoll = [](int) {};
    const EpisodeTranscript resumed = transcribe();
    // With the service gone, the third call can get its result just from what the second one
    // stored.
    service.stop();
    EXPECT_EQ(transcribe(), resumed);
    // One upload and one created job serve all three calls. The poll of the stopped call never
    // reached the service.
    EXPECT_THAT(service.requests("POST"), SizeIs(2));
    EXPECT_THAT(service.requests("GET"), SizeIs(1));
}

TEST_F(AssemblyAITranscriberTest, AMemoryThatLeadsNowhereCostsOneUpload)
{
    // The service forgets old jobs, and says so in either of two ways.
    service.script("GET /v2/transcript/expired", {404});
    // The second id must be escaped as a single path segment, or it would reach another address.
    // Escaping cannot help "..", and a blank id names nothing, so neither is asked for.
    for (const char* id : {"expired", "../upload?x=%2F", "..", " \n"}) {
        memory->remember(id);
        Files::write(memory->statusFile, "[]");
        EXPECT_EQ(failure(), "no failure") << id;
    }
    EXPECT_EQ(memory->id(), "job-4");
    EXPECT_THAT(service.requests("GET /v2/transcript/..%2Fupload%3Fx%3D%252F"), SizeIs(1));
    // Two polls each for the first two ids, the old job and its replacement, and one each for the
    // others: 2 + 2 + 1 + 1.
    EXPECT_THAT(service.requests("GET"), SizeIs(6));
}

TEST_F(AssemblyAITranscriberTest, UnusableAnswersFailAndLeaveNothingToResume)
{
    // A job unknown to the service is an error here, because it was created in this same call. In
    // the test above such an answer about a remembered job led to a new upload.
    const std::tuple<const char*, Reply, const char*> cases[] = {
        {"POST /v2/upload", {413}, "episode.too_large"},
        {"POST /v2/upload", {402}, "episode.no_credit"},
        {"POST /v2/upload", {401}, "episode.wrong_key"},
        {"POST /v2/upload", {200, "{"}, "AssemblyAI said: no upload address | episode.service"},
        {"POST /v2/transcript", {500, "<html>"}, "said: HTTP 500"},
        {"POST /v2/transcript", Reply::json({{"id", ".."}}), "said: no transcript id"},
        {"GET", Reply::error(400, "transcript id not found"), "said: transcript id not found"},
        {"GET", {404}, "said: HTTP 404"},
        {"GET", Reply::json({{"status", "error"}, {"error", "no audio"}}), "said: no audio"},
    };
    for (const auto& [request, reply, expected] : cases) {
        service.script(request, reply);
        EXPECT_THAT(failure(), HasText(expected));
        // This also keeps the cases apart: a remembered job would make the next one skip its
        // upload.
        EXPECT_EQ(memory->id(), std::nullopt) << expected;
    }
    service.setUtterances({});
    EXPECT_THAT(failure(), HasText("import.nothing_heard"));
}

TEST_F(AssemblyAITranscriberTest, TheFifthFailedPollInARowLosesTheConnectionButNotTheJob)
{
    service.script("GET", {503}, 4);
    service.script("GET", Reply::json({{"status", "queued"}}));
    service.script("GET", {429}, 4);
    service.script("GET", {.body = "{}", .manner = Reply::Manner::breaksOff});
    EXPECT_THAT(failure(), HasText("episode.connection_lost"));
    // Four failures, one good answer that sets the count back, then five failures: 4 + 1 + 5. A
    // 429 and a broken connection count like a 503.
    EXPECT_EQ(http->polls, 10);
    EXPECT_EQ(memory->id(), "job-1");

    // Without a memory nobody could pick the job up later, so the call keeps polling past the
    // fifth failure. The job that remains at the end is the remembered one from above.
    memory.reset();
    service.script("GET", {503}, 8);
    EXPECT_THAT(transcribe().segments, SizeIs(2));
    EXPECT_THAT(service.jobs(), ElementsAre("job-1"));
}

TEST_F(AssemblyAITranscriberTest, AStopDuringTheFollowUpKeepsItsPace)
{
    memory.reset();
    service.script("GET", {503}, 9);
    http->beforePoll = [&](int poll) { poll == 7 && stop.request_stop(); };

    EXPECT_THROW(transcribe(), CancellationError);
    // A stop must not turn the remaining waits into a rush of requests. The caller sees the
    // cancellation, and the job is still deleted.
    EXPECT_THAT(clock.sleeps(), testing::AllOf(SizeIs(8), Each(3s)));
    EXPECT_THAT(service.jobs(), IsEmpty());
}

TEST_F(AssemblyAITranscriberTest, AJobThatFinishedDuringASuspendIsNotGivenUp)
{
    service.script("GET", Reply::json({{"status", "processing"}}));
    // The network is not back yet when the machine wakes.
    service.script("GET", {503});
    // The date is past the limit at the first poll already. Neither "processing" nor the failed
    // poll may end the job, and the third poll brings the transcript.
    http->beforePoll = [&](int) { sleepThroughFourHours(); };
    EXPECT_EQ(failure(), "no failure");
}

TEST_F(AssemblyAITranscriberTest, AJobThatNeverEndsIsForgotten)
{
    service.holdJobs(true);
    http->beforePoll = [&](int) { sleepThroughFourHours(); };
    EXPECT_THAT(failure(), HasText("no transcript after 3 hours"));
    // Otherwise the next call would resume a job that never ends.
    EXPECT_EQ(memory->id(), std::nullopt);
}

TEST(AssemblyAIRequestTest, GroupsWordsAtPausesAndEveryFortyWords)
{
    // The pause from 500 to 1699 is 1199 ms and keeps "a" and "b" together. "b" has no end, so its
    // start counts: 2899 - 1699 is 1200 ms and begins a new line. The entries without a start or
    // that are no objects are skipped.
    QJsonArray words{jsonOf(R"({"text": "a", "start": 0, "end": 500})"), jsonOf(R"({"text": "b", "start": 1699})"),
                     jsonOf(R"({"text": "no start"})"), 5};
    for (int index = 0; index < 41; ++index)
        words.append(QJsonObject{{"text", "c"}, {"start", 2899 + index}});

    const auto lines = AssemblyAIRequest::lines({{"words", words}}, false);
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(lines[0].segment, (MeetingSegment{MeetingSpeaker::room, 0s, "a b"}));
    // The 41 words lie 1 ms apart, so the limit of 40 alone splits them and the last one gets the
    // third line.
    EXPECT_THAT(lines[1].wordTimes, SizeIs(40));
    // Chinese characters and their punctuation join their neighbours without a space, Latin words
    // get one between them, and an empty word adds none.
    EXPECT_EQ(AssemblyAIRequest::spaced({"你", "好", "OK", "。", "one", "", "two"}), "你好OK。one two");
}

TEST(AssemblyAIRequestTest, SendsOnlyTermsThatTheServiceAccepts)
{
    // Six words are allowed and seven are not. White space is trimmed at the ends but kept inside
    // the term.
    EXPECT_THAT(AssemblyAIRequest::keyterms({" \n", "1 2 3 4 5 6 7", " 1 2 3 4 5  6\n"}), ElementsAre("1 2 3 4 5  6"));
    EXPECT_THAT(AssemblyAIRequest::keyterms(QStringList(150, "a")), SizeIs(100));
}

} // namespace

} // namespace tolvane
