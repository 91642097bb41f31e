/*
 * Runs the HTTP session and the WebSocket client against scripted local servers to pin down how
 * answers, failures, redirects, stops and downloads reach the caller. A test scripts replies by
 * method and path, makes its call, then reads the result or the requests the server recorded. A
 * reply can be scripted for a number of requests, and a request with none left gets 404, which
 * some tests use as a sign that an ordinary answer came through.
 */
#include "TolvanePlatform/Net/HttpSession.h"

#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Net/WebSocket.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Program.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Services/Running.h"
#include "support/StandIns/HttpStandIn.h"
#include "support/StandIns/Shared.h"

namespace tolvane {
namespace {

using enum NetworkError::Kind;

// An empty result means thrownBy caught no NetworkError, and it equals no kind, so a call that
// succeeds fails the comparison.
std::optional<NetworkError::Kind> failureOf(const std::function<void()>& call)
{
    const auto error = thrownBy<NetworkError>(call);
    return error ? std::optional(error->kind()) : std::nullopt;
}

struct HttpSessionTest : testing::Test {
    HttpStandIn server;
    // The stop test holds two requests open on one server at once, which a limit of one connection
    // could not do.
    HttpSession session{{.connectionsPerHost = 4}};
    QString file = scratchPath("file");
};

TEST_F(HttpSessionTest, AnErrorStatusIsAnAnswer)
{
    server.script("POST /a", {500, "oops", {{"Content-Type", "text/plain; charset=utf-8"}}});
    const HttpResponse response = session.send({"POST", server.url("/a"), {{"X-Name", "Ana"}}, "hello"}, {});

    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "oops");
    // The charset parameter is cut off, leaving the bare type.
    EXPECT_EQ(response.mimeType(), "text/plain");
    EXPECT_EQ(server.requests().at(0).body, "hello");
    EXPECT_EQ(server.requests().at(0).header("x-name"), "Ana");
}

TEST_F(HttpSessionTest, FailuresSayWhatHappenedButNotWhere)
{
    server.script("GET /drop", Reply::drop());
    server.script("GET /half", {.body = "0123456789", .manner = Reply::Manner::breaksOff});
    server.script("GET /stall", Reply::stall());
    server.script("GET /loop", Reply::redirect(302, QUrl("/loop")), HttpStandIn::always);
    // A server must not be able to steer the session to a local file, so a redirect to a file:
    // address ends in badAddress.
    server.script("GET /local", Reply::redirect(302, QUrl("file:///etc/passwd")));

    for (const auto& [path, kind] : {std::pair{"/drop", connectionLost},
                                     {"/half", connectionLost},
                                     {"/stall", timedOut},
                                     {"/loop", tooManyRedirects},
                                     {"/local", badAddress}}) {
        // The token marks the address: if the error text quoted the URL, the check on "secret"
        // below would find it. The idle limit is 50 ms for the stalled path alone, so a slow
        // machine does not turn the other cases into timeouts.
        const HttpRequest request{.url = server.url(path + QString("?token=secret")),
                                  .idleLimit = kind == timedOut ? Seconds(50ms) : 30s};
        const auto error = thrownBy<NetworkError>([&] { session.send(request, {}); });
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->kind(), kind) << path;
        EXPECT_FALSE(error->description().contains("secret"));
    }
    // Stopped last, because the loop needs the server. With nobody listening the kind is
    // cannotConnect, not connectionLost.
    server.stop();
    EXPECT_EQ(failureOf([&] { session.send({.url = server.url()}, {}); }), cannotConnect);
}

TEST_F(HttpSessionTest, AHeaderCannotHoldALineBreak)
{
    // Written out unchanged, this value would become two header lines. Both clients must throw
    // before anything is sent, as the empty request list confirms.
    const HttpHeaders headers{{"Authorization", "key\r\nX-Smuggled: 1"}};
    EXPECT_THROW(session.send({.url = server.url(), .headers = headers}, {}), PlatformError);
    EXPECT_THROW(WebSocket(server.url(), headers, {}), PlatformError);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpSessionTest, AKeyFollowsARedirectOnlyWithinItsOrigin)
{
    // Two servers listening at once differ in port, and so in origin.
    HttpStandIn stranger;
    // The chain is /a, /b, then /c and /d on the second server. A 307 repeats method and body, so
    // the audio still reaches /c by POST; the 303 turns the last step into a GET without a body.
    server.script("POST /a", Reply::redirect(307, QUrl("/b")));
    server.script("POST /b", Reply::redirect(307, stranger.url("/c")));
    stranger.script("POST /c", Reply::redirect(303, QUrl("/d")));
    Files::write(file, "audio");

    const HttpResponse response =
        session.upload({"POST", server.url("/a"), {{"x-api-key", "key"}, {"Authorization", "key"}}}, file, {});

    EXPECT_EQ(response.url, stranger.url("/d"));
    EXPECT_EQ(server.requests("POST /b").at(0).header("x-api-key"), "key");
    const Received moved = stranger.requests("POST /c").at(0);
    EXPECT_EQ(moved.body, "audio");
    // Joined, the two values are empty only if both headers were dropped on the way to the other
    // origin.
    EXPECT_EQ(moved.header("x-api-key") + moved.header("authorization"), "");
    EXPECT_EQ(stranger.requests("GET /d").at(0).body, "");
}

TEST_F(HttpSessionTest, AStopEndsAStalledRequestAndNoOther)
{
    server.script("GET /", Reply::stall(), 2);
    const auto call = [&](const std::stop_token& stop) { return session.send({.url = server.url()}, stop); };
    Running stopped(call);
    Running patient(call);
    // Both requests must have arrived before one is stopped, or the stop might hit a call that was
    // never sent.
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2; }));

    stopped.stop();
    EXPECT_THROW(stopped.take(), CancellationError);
    server.release();
    // The 404 shows that this call ended with the server's answer and not through the other one's
    // stop.
    EXPECT_EQ(patient.take().status, 404);
}

TEST_F(HttpSessionTest, DownloadsToAFileWithProgress)
{
    const QByteArray audio(300'000, 'a');
    // Two replies each, because both the download and fetchHeaders go from /short to /audio. The
    // redirect's own body, "moved", must not end up in the file.
    server.script("GET /short", {302, "moved", {{"Location", "/audio"}}}, 2);
    server.script("GET /audio", {200, audio, {{"Content-Type", "audio/mpeg"}}}, 2);

    std::vector<double> shares;
    // The second field is the largest size accepted: a body of exactly that size passes here,
    // while a limit of 9 refuses 10 bytes in the next test.
    const HttpSession::Download download{file, audio.size(), [&](double share) { shares.push_back(share); }};
    EXPECT_EQ(session.download({.url = server.url("/short")}, download, {}).mimeType(), "audio/mpeg");
    // EXPECT_EQ would print both 300,000-byte arrays on a mismatch.
    EXPECT_TRUE(Files::read(file) == audio);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);

    const HttpResponse headers = session.fetchHeaders({.url = server.url("/short")}, {});
    EXPECT_EQ(headers.url, server.url("/audio"));
    EXPECT_EQ(headers.status, 200);
    EXPECT_TRUE(headers.body.isEmpty());
}

TEST_F(HttpSessionTest, ADownloadThatFailsLeavesNoFile)
{
    // The two replies are used up by the two failing downloads, so the third one gets 404.
    server.script("GET /audio", {200, "0123456789", {{"Content-Type", "audio/mpeg"}}}, 2);
    const HttpRequest request{.url = server.url("/audio")};

    EXPECT_EQ(failureOf([&] { session.download(request, {file, 9}, {}); }), tooLarge);
    EXPECT_TRUE(Files::isAbsent(file));
    {
        const FullDisk full;
        EXPECT_THROW(session.download(request, {file}, {}), SystemError);
    }
    EXPECT_TRUE(Files::isAbsent(file));
    // An error status does not throw here either, but its body is not saved as the file.
    EXPECT_EQ(session.download(request, {file}, {}).status, 404);
    EXPECT_TRUE(Files::isAbsent(file));
}

TEST_F(HttpSessionTest, AnUntrustedCertificateIsRefused)
{
    outputOf("openssl", QString("req -x509 -newkey ed25519 -nodes -keyout key.pem -out cert.pem -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1")
                            .split(u' '));
    HttpStandIn impostor(scratchPath("cert.pem"), scratchPath("key.pem"));
    EXPECT_EQ(failureOf([&] { session.send({.url = impostor.url()}, {}); }), untrustedCertificate);

    QUrl live = impostor.url("/ws");
    live.setScheme("wss");
    // The callback owns a share of the holder, so an ending reported late still has somewhere to
    // write.
    const auto reason = std::make_shared<Shared<QString>>();
    const WebSocket socket(
        live, {},
        {[](const QByteArray&) {}, [reason](const WebSocket::Ending& ending) { reason->set(ending.reason); }});
    ASSERT_TRUE(waitFor([&] { return !reason->get().isEmpty(); }));
    EXPECT_THAT(reason->get(), HasText("certificate"));
    EXPECT_TRUE(impostor.requests().empty());
}

} // namespace

} // namespace tolvane
