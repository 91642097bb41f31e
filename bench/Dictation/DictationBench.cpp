#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Settings/EnvKeyStore.h"
#include "bench/support/Figures/Figures.h"
#include "support/Services/MockLLMClient.h"
#include "support/Services/MockTranscription.h"
#include "support/Services/SyntheticSpeech.h"
#include "support/StandIns/StandIns.h"

#include <httplib.h>
#include <malloc.h>

namespace tolvane {
namespace {

TolvaneSettings ownKeySettings()
{
    TolvaneSettings settings;
    settings.useOwnKeys = true;
    settings.languageCodes = {"ro", "en"};
    return settings;
}

EnvKeyStore standInKeys()
{
    return EnvKeyStore({{rawValue(APIKeyName::assemblyAI), AssemblyAIStandIn::key},
                        {rawValue(APIKeyName::anthropic), AnthropicStandIn::key},
                        {rawValue(APIKeyName::groq), GroqStandIn::key}});
}

void speak(DictationRun& run, Seconds length)
{
    // The chunks go in as fast as the run takes them, not in real time: 5 s make 100 chunks and 15
    // minutes 18,000. Rounding keeps a quotient just below a whole number from losing a chunk.
    const QByteArray chunk = syntheticSpeechPCM(0.05s);
    for (long count = std::lround(length / 0.05s); count > 0; --count)
        run.append(chunk);
}

/// Hybrid mode through the real clients, with the usage ledger on the disk. The stand-ins' own time counts too.
void finishOfAShortTake(benchmark::State& state)
{
    StandIns services;
    services.setSpeech("ne vedem mâine la zece ca să discutăm bugetul pentru anul viitor");
    const auto usage = std::make_shared<UsageTracker>(UsageTracker::fileURL());
    const auto pipeline = TolvaneFactory::pipeline(ownKeySettings(), standInKeys(), {}, {}, usage);

    std::vector<double> times;
    while (state.KeepRunning()) {
        // The callback shares ownership of the flag, so it stays valid even if a partial text
        // comes after this iteration has ended.
        const auto heard = std::make_shared<std::atomic<bool>>();
        const auto run = pipeline.begin({.onPartial = [heard](const QString&) {
            *heard = true;
            heard->notify_one();
        }});
        speak(*run, 5s);
        // Returns at once if a partial text has already come. Without the wait, the finish could
        // begin before the live service had answered, and that delay would be timed as well.
        heard->wait(false);
        std::optional<DictationOutcome> outcome;
        times.push_back(millisecondsOf([&] { outcome = run->finish(DictationStyle::standard, false, {}); }));
        // A fallback may well be quicker than the full path, so a take without an outcome, without
        // the LLM's cleanup or with notes ends the benchmark instead of improving the median.
        if (!outcome || outcome->cleanupPath != CleanupPath::llm || !outcome->notes.isEmpty())
            return state.SkipWithError("The take was degraded");
    }
    reportFigure("Finishing a 5 s take, median", percentile(times, 50), "ms", atMost(10));
}
BENCHMARK(finishOfAShortTake)->Iterations(50);

/// Every sentence of twenty words holds a filler, a voice command, a misheard term and a trigger.
QString transcript(int words)
{
    QString text;
    // 2,000 words make 100 sentences, whose terms run 0, 5, 10 up to 495 and whose triggers run
    // twice through 0 to 49. 8,000 words make 400 sentences that repeat the same terms four times.
    for (int sentence = 0; sentence < words / 20; ++sentence) {
        text += QString("ăă am vorbit cu vel%1 mora despre ofertă şi îi trimit textul numărul%2 până vineri, "
                        "este bine semnul întrebării da. ")
                    .arg(sentence * 5 % 500)
                    .arg(sentence % 50);
    }
    return text;
}

void localCleanup(benchmark::State& state)
{
    PersonalDictionary dictionary;
    std::vector<Snippet> snippets;
    // Each entry has two misheard forms, such as "vel5 mora" and "velmorra5" for Velmora5. The
    // transcript uses the first, and its numbers must stay below 500 for terms and 50 for triggers
    // to find a match.
    for (int index = 0; index < 500; ++index) {
        const QString number = QString::number(index);
        dictionary.entries.push_back({{}, "Velmora" + number, {"vel" + number + " mora", "velmorra" + number}});
        if (index < 50)
            snippets.push_back({{}, "textul numărul" + number, "Cu stimă,\nEchipa " + number});
    }
    TolvaneSettings settings = ownKeySettings();
    // With the threshold at its highest, no text is long enough for the LLM, so only the local
    // steps are timed.
    settings.skipLLMWordThreshold = std::numeric_limits<qint64>::max();
    const auto cleaner = TolvaneFactory::cleaner(settings, standInKeys(), dictionary, snippets);
    const auto timeOf = [&](const QString& text) {
        return millisecondsOf([&] { std::ignore = cleaner->clean(text, DictationStyle::standard, {}); });
    };

    std::vector<double> usual;
    std::vector<double> fourfold;
    while (state.KeepRunning()) {
        usual.push_back(timeOf(transcript(2000)));
        fourfold.push_back(timeOf(transcript(8000)));
    }
    reportFigure("Local cleanup of 2,000 words, 500 entries, 50 snippets", percentile(usual, 50), "ms", atMost(20));
    // The ratio shows how the cost grows. If 2,000 words take 10 ms, 8,000 may take 50 ms; work
    // that grew with the square of the length would need 160 ms.
    reportFigure("Local cleanup of four times the words", percentile(fourfold, 50) / percentile(usual, 50), "times",
                 atMost(5));
}
BENCHMARK(localCleanup)->Iterations(20);

void memoryOfALongTake(benchmark::State& state)
{
    constexpr Seconds length = 15min;
    // 900 s at 32,000 bytes a second are 28,800,000 bytes, about 27.5 MB.
    constexpr double megabytesOfAudio = length.count() * 32000 / (1024 * 1024);

    // The stand-ins keep what they get, which would count as ours.
    httplib::Server groq;
    groq.set_keep_alive_max_count(1).Post(
        ".*", [](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
            // Both readers return true to go on and drop what they are given, so the upload is
            // read to its end without being kept in this process.
            read([](const httplib::MultipartFormData&) { return true; }, [](const char*, std::size_t) { return true; });
            response.set_content(R"({"text": "done"})", "application/json");
        });
    // The system picks a free port. Binding before the serving thread starts makes the number
    // known in time for the pipelines built below.
    qputenv("TOLVANE_GROQ_URL", "http://127.0.0.1:" + QByteArray::number(groq.bind_to_any_port("127.0.0.1")));
    const std::jthread serving([&] { groq.listen_after_bind(); });

    const auto live = std::make_shared<MockTranscriptionProvider>("live", MockTranscriptionProvider::Text{});
    const auto llm = std::make_shared<MockLLMClient>(MockLLMClient::Echo{});
    TolvaneSettings batchOnly = ownKeySettings();
    batchOnly.primaryProvider = "groq";
    const std::pair<QString, DictationPipeline> modes[] = {
        {"hybrid", TolvaneFactory::pipeline(ownKeySettings(), standInKeys(), {}, {}, nullptr, live, llm)},
        {"batch only", TolvaneFactory::pipeline(batchOnly, standInKeys(), {}, {}, nullptr, nullptr, llm)},
    };
    // Both modes must end with groq as the provider, the hybrid one too although it has a live
    // provider, so each has to keep its audio until the finish to send it.
    const auto dictate = [&](const DictationPipeline& pipeline, Seconds seconds) {
        const auto run = pipeline.begin();
        speak(*run, seconds);
        if (run->finish(DictationStyle::standard, false, {}).value().provider != u"groq")
            state.SkipWithError("The take was not transcribed");
    };

    while (state.KeepRunning()) {
        for (const auto& [mode, pipeline] : modes) {
            // A one-second take first brings in what is allocated only once, and malloc_trim hands
            // freed memory back to the system. Otherwise `before` would be off and the long take's
            // share wrong.
            dictate(pipeline, 1s);
            malloc_trim(0);
            resetPeakMemory();
            const double before = residentMemory();
            dictate(pipeline, length);
            // A peak 41 MB above the start, for 27.5 MB of audio, comes out as 1.5 copies after
            // rounding.
            const double copies = (peakMemory() - before) / megabytesOfAudio;
            reportFigure("Audio held by a 15-minute take, " + mode, std::round(copies * 10) / 10, "copies", atMost(2));
        }
    }
    // The serving thread is joined when it is destroyed at the end of this function, which would
    // wait forever if the server were still listening.
    groq.stop();
}
BENCHMARK(memoryOfALongTake)->Iterations(1);

} // namespace

} // namespace tolvane
