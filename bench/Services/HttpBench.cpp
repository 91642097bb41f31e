#include "TolvaneCore/Services/AnthropicClient.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Services/Running.h"
#include "support/StandIns/StandIns.h"

#include <QFile>

#include <httplib.h>

namespace tolvane {
namespace {

/// The stand-in's own time is what a bare client waits for the same exchange: it compresses its answer, which costs
/// more than our side of the call does.
void requestOnAWarmConnection(benchmark::State& state)
{
    const StandIns services;
    AnthropicClient client(AnthropicStandIn::key, std::nullopt);
    const QString system(4000, u's');
    const auto ask = [&] { client.complete(system, "Salut", "claude-haiku-4-5", 256, 30s, {}); };

    // The bare client sends an equal request and asks for a compressed answer too, but does not
    // unpack it. Unpacking therefore counts as part of what our client adds.
    httplib::Client bare(services.anthropic.url().host().toStdString(), services.anthropic.url().port());
    bare.set_keep_alive(true);
    bare.set_tcp_nodelay(true);
    bare.set_decompress(false);
    const httplib::Headers headers{
        {"x-api-key", AnthropicStandIn::key}, {"anthropic-version", "2023-06-01"}, {"Accept-Encoding", "br, gzip"}};
    const std::string body =
        Json::serialize(QJsonObject{
                            {"model", "claude-haiku-4-5"},
                            {"max_tokens", 256},
                            {"system", QJsonArray{QJsonObject{{"type", "text"},
                                                              {"text", system},
                                                              {"cache_control", QJsonObject{{"type", "ephemeral"}}}}}},
                            {"messages", QJsonArray{QJsonObject{{"role", "user"}, {"content", "Salut"}}}},
                        })
            .toStdString();
    const auto askBarely = [&] {
        const auto answer = bare.Post("/v1/messages", headers, body, "application/json");
        if (!answer || answer->status != 200)
            throw std::runtime_error("The bare client was refused");
    };

    // One unmeasured call each opens the connections, so that connecting does not count in the
    // first sample.
    ask();
    askBarely();
    // In turns, so that both meet the same load on the machine.
    std::vector<double> standIns;
    // Holds the difference within each pair: 9 ms for ours and 8 ms for the bare call give 1 ms. A
    // single difference can be negative when the bare call happens to be slower, which the median
    // absorbs.
    std::vector<double> added;
    while (state.KeepRunning()) {
        const double ours = millisecondsOf(ask);
        standIns.push_back(millisecondsOf(askBarely));
        added.push_back(ours - standIns.back());
    }
    reportFigure("Stand-in's own answer to a language-model call, median", percentile(standIns, 50), "ms");
    reportFigure("Time a language-model call on a warm connection adds to that, median", percentile(added, 50), "ms",
                 atMost(2));
}
BENCHMARK(requestOnAWarmConnection)->Iterations(300);

// Times how long a caller waits between asking a hanging request to stop and getting control back.
void stopOfAStalledTransfer(benchmark::State& state)
{
    HttpStandIn server;
    server.script("GET", Reply::stall(), HttpStandIn::always);
    std::vector<double> times;
    while (state.KeepRunning()) {
        Running call(
            [&](const std::stop_token& stop) { return HttpSession::shared().send({.url = server.url()}, stop); });
        // The stop must hit a transfer that is under way, so the clock waits for the server to see
        // the request. Every round adds one request and one time: in the third round `times` holds
        // 2, so a third request has to arrive.
        if (!waitFor([&] { return server.requests().size() > times.size(); }))
            return state.SkipWithError("The request never arrived");
        // The outcome of `take` is dropped, as just the time until it returns matters here.
        times.push_back(millisecondsOf([&] {
            call.stop();
            std::ignore = Result<HttpResponse>::of([&] { return call.take(); });
        }));
    }
    reportFigure("Stopping a stalled transfer, worst", percentile(times, 100), "ms", atMost(50));
}
BENCHMARK(stopOfAStalledTransfer)->Iterations(30);

// Client and sink share this process, so the sink must not store the body or it would show up in
// the figure.
void memoryOfALargeUpload(benchmark::State& state)
{
    constexpr qint64 size = 100'000'000;
    const QString file = scratchPath("recording");
    // The file has to exist before `QFile::resize` can grow it. The added bytes read as zeros, and
    // the test itself never holds the 100 MB in memory.
    Files::write(file, {});
    QFile::resize(file, size);

    // The stand-ins keep what they get, which would count as ours.
    httplib::Server sink;
    std::atomic<qint64> received = 0;
    // The connection closes after a single request, so the sink is not left waiting on an idle one
    // when it stops.
    sink.set_keep_alive_max_count(1).Post(
        "/", [&](const httplib::Request&, httplib::Response&, const httplib::ContentReader& read) {
            // Counts the bytes and lets them go. Returning false breaks off the upload once more
            // than `size` bytes have come.
            read([&](const char*, std::size_t count) { return (received += static_cast<qint64>(count)) <= size; });
        });
    // Binding comes before the thread starts, because it yields the port that the URL needs.
    const QUrl url("http://127.0.0.1:" + QString::number(sink.bind_to_any_port("127.0.0.1")));
    const std::jthread serving([&] { sink.listen_after_bind(); });

    // Without the reset, the peak could stem from an earlier benchmark in the same run.
    resetPeakMemory();
    const double before = residentMemory();
    while (state.KeepRunning())
        HttpSession::bulk().upload({.method = "POST", .url = url}, file, {});
    // Ends `listen_after_bind`. The `jthread` joins when it goes out of scope, which would
    // otherwise wait forever.
    sink.stop();
    if (received != size)
        return state.SkipWithError("The upload was incomplete");
    reportFigure("Memory added by a 100 MB upload", peakMemory() - before, "MB", atMost(10));
}
BENCHMARK(memoryOfALargeUpload)->Iterations(1);

} // namespace

} // namespace tolvane
