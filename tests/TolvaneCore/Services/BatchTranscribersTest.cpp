/*
 * Checks two ways to transcribe a whole recording, and the word error rate. The Groq tests cover a
 * request that returns the text directly: its prompt, language and headers, the splitting of long
 * takes, and the waits a busy service asks for. The Soniox tests cover an uploaded file and a job
 * that is polled, after which both must be deleted. Replies are scripted ahead of the calls, and
 * the waits run on the fixture's clock.
 */
#include "ServicesTest.h"
#include "TolvaneCore/Services/GroqTranscriber.h"
#include "TolvaneCore/Services/SonioxTranscriber.h"
#include "TolvaneCore/Services/WER.h"
#include "support/Base/RomanianLocale.h"
#include "support/Services/SyntheticSpeech.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

struct GroqTranscriberTest : ServicesTest {
    GroqTranscriber groq{{.apiKey = GroqStandIn::key}, session, clock};
    QByteArray speech = syntheticSpeechPCM(1s);

    QString transcribe() { return groq.transcribe(speech, {}, 30s, {}).text; }
};

TEST_F(GroqTranscriberTest, StatesALanguageOnlyWhenThereIsExactlyOne)
{
    services.setSpeech("hello ");
    // The text is trimmed, and the last field is the length of the audio.
    EXPECT_EQ(groq.transcribe(speech, {.languageCodes = {"de"}}, 30s, {}),
              (TranscriptResult{"hello", false, "groq", 1s}));
    groq.transcribe(speech, {.keyterms = {"Tolvane"}}, 30s, {});

    const auto requests = services.groq.requests();
    EXPECT_EQ(requests[0].field("language"), "de");
    EXPECT_FALSE(requests[0].form.contains("prompt"));
    EXPECT_EQ(requests[0].header("x-audio-seconds"), "");
    EXPECT_FALSE(requests[1].form.contains("language"));
    // The terms follow a built-in text that ends in "Instagram."; the test of repeats below
    // depends on that ending.
    EXPECT_TRUE(requests[1].field("prompt").endsWith("Instagram. Tolvane,"));
}

TEST_F(GroqTranscriberTest, ThePromptEndsAtTheFirstTermThatDoesNotFit)
{
    const SpokenLanguages german({"de"});
    const QString term(596, u'ă');
    // 596 characters, a comma, a space, "a" and a comma make exactly 600. The letter ă takes two
    // bytes in UTF-8, so the limit counts characters, not bytes.
    EXPECT_EQ(GroqTranscriber::prompt({term, "a"}, german), term + ", a,");
    // "ab" would make 601. "c" would fit in its place but is not tried, so the terms that are kept
    // are an unbroken run from the front.
    EXPECT_EQ(GroqTranscriber::prompt({term, "ab", "c"}, german), term + ",");
}

TEST_F(GroqTranscriberTest, ARepeatOfThePromptIsNotATranscript)
{
    // The end of the built-in prompt coming back as speech is dropped. The shorter "pentru
    // Instagram." ends the prompt too, but somebody may have said it, so it stays.
    services.setSpeech("un reel pentru Instagram.");
    EXPECT_EQ(transcribe(), "");
    services.setSpeech("pentru Instagram.");
    EXPECT_EQ(transcribe(), "pentru Instagram.");
}

TEST_F(GroqTranscriberTest, TellsTheAccountTheLengthWhateverTheLocale)
{
    const RomanianLocale romanian;
    GroqTranscriber relayed({.proxy = account, .meeting = true});
    relayed.transcribe(syntheticSpeechPCM(12.5s), {}, 30s, {});

    const Received request = services.account.requests().at(0);
    // A point, not the Romanian comma, and two decimals.
    EXPECT_EQ(request.header("x-audio-seconds"), "12.50");
    EXPECT_EQ(request.header("x-meeting"), "1");
    EXPECT_EQ(request.header("x-streamed"), "");

    services.account.script("POST", Reply::error(402, "meeting_hours"));
    // Through the account a 402 is an AccountError; sent directly to Groq, the same status stays a
    // plain HTTP error, as a later test shows.
    EXPECT_THROW(relayed.transcribe(speech, {}, 30s, {}), AccountError);
}

TEST_F(GroqTranscriberTest, ALongTakeGoesUpAsPiecesSideBySide)
{
    // Each piece begins with a sample of its own, which names it.
    QByteArray take(20 * 60 * 32000, '\0');
    for (int minute = 0; minute < 20; ++minute)
        std::fill_n(take.begin() + minute * 60 * 32000, 60 * 32000, static_cast<char>(minute));
    services.groq.transcribeWith(
        [](const QByteArray& pcm) { return pcm[0] == 7 ? QString() : QString::number(+pcm[0]); });
    services.groq.script("POST", Reply::stall(), 3);

    Running call([&](const std::stop_token& stop) { return groq.transcribe(take, {}, 60s, stop); });
    // All three replies are held back, so a third request can arrive only if the pieces do not
    // wait for one another.
    ASSERT_TRUE(waitFor([&] { return services.groq.requests().size() == 3; }));
    services.groq.release();
    // The middle piece begins in minute 7 and comes back empty. It must leave no second space
    // between its neighbours, which stand in the order of the take.
    EXPECT_EQ(call.take(), (TranscriptResult{"0 15", false, "groq", 1200s}));

    qsizetype sent = 0;
    for (const Received& piece : services.groq.requests())
        sent += piece.wavSamples().value().size();
    // The pieces together have the length of the take, so nothing is lost or sent twice at the
    // cuts.
    EXPECT_EQ(sent, take.size());
}

TEST_F(GroqTranscriberTest, WaitsAsLongAsABusyServiceAsksUpToThreeTimes)
{
    const auto busy = [](const char* delay) { return Reply{429, "busy", {{"Retry-After", delay}}}; };
    services.groq.script("POST", busy("2.5"));
    EXPECT_EQ(failureOf([&] { transcribe(); }), "no failure");

    // One call uses up all four replies: the first attempt and three repeats, with a wait of 1 s
    // before each repeat.
    services.groq.script("POST", busy("1"), 4);
    // A delay that is too long, not a number, negative or NaN is not waited for, and the call
    // fails at once.
    for (const char* unusable : {"30", "soon", "-1", "nan"})
        services.groq.script("POST", busy(unusable));
    for (int call = 0; call < 5; ++call)
        EXPECT_EQ(failureOf([&] { transcribe(); }), "HTTP 429: busy | stt.http 429");
    // 2.5 s from the first call and three times 1 s from the second; the four unusable delays add
    // none.
    EXPECT_THAT(clock.sleeps(), ElementsAre(2.5s, 1s, 1s, 1s));
}

TEST_F(GroqTranscriberTest, UnusableAnswersFail)
{
    const std::pair<Reply, const char*> cases[] = {
        {{200, R"({"text": 5})"}, "Server: Groq: no text in response | stt.server"},
        {{200, "[]"}, "stt.server"},
        {{200, "\xff garbage"}, "sys.cocoa"},
        {Reply::error(402, "access_ended"), "stt.http 402"},
    };
    for (const auto& [reply, expected] : cases) {
        services.groq.script("POST", reply);
        EXPECT_THAT(failureOf([&] { transcribe(); }), HasText(expected));
    }
    EXPECT_EQ(failureOf([&] { GroqTranscriber({}).transcribe(speech, {}, 1s, {}); }),
              "The API key for Groq is missing | stt.missing_key");
}

TEST_F(GroqTranscriberTest, AsALiveSessionItGivesALongTakeMoreTime)
{
    services.groq.script("POST", Reply::stall(), 2);
    const auto take = groq.makeSession({});
    take->append(syntheticSpeechPCM(60s));
    const auto finishAfter = [&](Seconds delay, bool answered) {
        // Requests add up over both calls, so the new one is recognised by the count growing.
        const std::size_t before = services.groq.requests().size();
        Running call([&](const std::stop_token& stop) { return take->finish(1s, stop); });
        EXPECT_TRUE(waitFor([&] { return services.groq.requests().size() > before; }));
        clock.advance(delay);
        if (answered)
            services.groq.release();
        return failureOf([&] { call.take(); });
    };
    // The caller allows 1 s, but the limit grows for a take of 60 s: 7.5 s is still in time, while
    // 8 s is too late.
    EXPECT_EQ(finishAfter(7.5s, true), "no failure");
    EXPECT_THAT(finishAfter(8s, false), HasText("stt.connect_timeout"));
}

struct SonioxTranscriberTest : ServicesTest {
    SonioxTranscriber soniox{SonioxStandIn::key, "stt-async", session, clock};

    TranscriptResult transcribe() { return soniox.transcribe(syntheticSpeechPCM(1s), {.keyterms = {"Ana"}}, 5s, {}); }

    bool deletes(const QString& path, std::size_t times = 1)
    {
        // Polls for the count, because a deletion may reach the service after the result has been
        // returned.
        return waitFor([&] { return services.soniox.requests("DELETE /v1/" + path).size() == times; });
    }
};

TEST_F(SonioxTranscriberTest, RunsAJobAndLeavesNothingBehind)
{
    services.setSpeech(" Bună ziua ");
    // A job that is still queued has to be asked about again.
    services.soniox.script("GET", Reply::json({{"status", "queued"}}));

    EXPECT_EQ(transcribe(), (TranscriptResult{"Bună ziua", false, "soniox", 1s}));
    EXPECT_EQ(services.soniox.requests("POST /v1/transcriptions").at(0).json(), jsonOf(R"({"model": "stt-async",
        "file_id": "file-1", "language_hints": ["ro", "en"], "context": {"terms": ["Ana"]}})"));
    EXPECT_TRUE(deletes("files/file-1") && deletes("transcriptions/job-1"));
}

TEST_F(SonioxTranscriberTest, DeletesTheAudioHoweverTheJobFails)
{
    // An id of ".." would change the path of later requests, so it counts as no id.
    services.soniox.script("POST /v1/transcriptions", Reply::json({{"id", ".."}}));
    EXPECT_THAT(failureOf([&] { transcribe(); }), HasText("Soniox: no transcription id"));

    services.soniox.script("GET", Reply::json({{"status", "error"}, {"error_message", "too quiet"}}));
    EXPECT_THAT(failureOf([&] { transcribe(); }), HasText("Server: Soniox: too quiet"));

    services.soniox.script("GET", {200, "{\"status\": \"comp"});
    EXPECT_THAT(failureOf([&] { transcribe(); }), HasText("sys.cocoa"));

    // An answer without a status neither finishes nor fails the job, so polling goes on until the
    // time runs out.
    services.soniox.script("GET", Reply::json({}), HttpStandIn::always);
    EXPECT_THAT(failureOf([&] { transcribe(); }), HasText("stt.connect_timeout"));
    EXPECT_GT(clock.uptime(), 30s);
    // One deletion for each of the four failed calls.
    EXPECT_TRUE(deletes("files/file-1", 4));
}

TEST(WERTest, CountsWordEdits)
{
    EXPECT_THAT(WER::normalize("Salut, e-mail 2!", false), ElementsAre("salut", "e", "mail", "2"));
    // One of two words differs, which gives 0.5. The last argument makes ă and a equal.
    EXPECT_EQ(WER::rate("Bună ziua", "buna ziua", false), 0.5);
    EXPECT_EQ(WER::rate("Bună ziua", "buna ziua", true), 0);
    // The older letters with a cedilla equal those with a comma below, even when other marks
    // count.
    EXPECT_EQ(WER::rate("Şi ţară", "și țară", false), 0);
    // The first text is the reference: three added words over its two give 1.5, so the rate can
    // exceed 1.
    EXPECT_EQ(WER::rate("a b", "x a y b z", false), 1.5);
    EXPECT_EQ(WER::rate("a b c d", "b d", false), 0.5);
    // Without its punctuation the reference has no words. The rate is then 1 if the other text has
    // some and 0 if not, so nothing is divided by zero.
    EXPECT_EQ(WER::rate("?!", "a", false), 1);
    EXPECT_EQ(WER::rate("", "", false), 0);
}

} // namespace

} // namespace tolvane
