/*
 * Sends requests through a `TransferLoop` and follows their redirects one transfer at a time. Each
 * call fills a `Transfer::Plan` with the request and a `receive` function, which decides whether
 * the body is kept in memory, written to a file or refused. `followRedirects` performs the plan,
 * rewrites it for the next address and repeats until an answer is not a redirect. `sendAndForget`
 * starts its transfer directly instead.
 */
#include "TolvanePlatform/Net/HttpSession.h"

#include "TolvanePlatform/Net/TransferLoop.h"
#include "TolvanePlatform/Net/Urls.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>

namespace tolvane {
namespace {

constexpr int mostRedirects = 16;
constexpr qsizetype largestBodyInMemory = 128 * 1024 * 1024;

std::optional<QUrl> redirectOf(const HttpResponse& response)
{
    const auto location = response.header("location");
    const int status = response.status;
    // Other statuses may carry a location as well, such as 201 for something newly created, and
    // those answers are final.
    if (!location || !(status == 301 || status == 302 || status == 303 || status == 307 || status == 308))
        return std::nullopt;
    // The location may be relative, so it is resolved against the address that gave the answer.
    return response.url.resolved(QUrl(*location));
}

void redirect(Transfer::Plan& plan, int status, const QUrl& target)
{
    HttpRequest& request = plan.request;
    // Any header may hold a key, so only the one that the body needs goes to a stranger.
    if (!Urls::haveSameOrigin(request.url, target))
        std::erase_if(request.headers, [](const auto& header) { return header.first.toLower() != "content-type"; });
    // 303 turns every method but HEAD into GET, while 301 and 302 do so only for POST. A PUT
    // answered with 302 is therefore sent again as a PUT with its body, and 307 and 308 change
    // nothing.
    if (request.method != "HEAD" && (status == 303 || (status < 303 && request.method == "POST"))) {
        request.method = "GET";
        request.body.clear();
        plan.bodyFile.clear();
    }
    // Comes last, because the origin check above needs the old address.
    request.url = target;
}

HttpResponse followRedirects(TransferLoop& loop, Transfer::Plan plan, const std::stop_token& stop)
{
    // The first pass is the request itself, so 16 redirects take 17 transfers. One more redirect
    // in the last answer ends in the error.
    for (int redirects = 0; redirects <= mostRedirects; ++redirects) {
        HttpResponse response = loop.perform(plan, stop);
        const auto target = redirectOf(response);
        if (!target)
            return response;
        redirect(plan, response.status, *target);
    }
    throw NetworkError(NetworkError::Kind::tooManyRedirects);
}

bool keepInMemory(HttpResponse& response, QByteArrayView bytes)
{
    // Checked before appending, so the body never grows past the limit; exactly 128 MiB still
    // passes.
    if (response.body.size() + bytes.size() > largestBodyInMemory)
        throw NetworkError(NetworkError::Kind::tooLarge);
    response.body.append(bytes);
    return true;
}

bool hangUp(HttpResponse&, QByteArrayView)
{
    return false;
}

} // namespace

HttpSession& HttpSession::shared()
{
    // Never destroyed: background work may still be using it while the process exits. After a change of network its
    // pooled connections are dead without saying so, and every dictation would wait on them.
    static auto* const session = new HttpSession({.connectionsPerHost = 4, .deadAfter = 15s});
    return *session;
}

HttpSession& HttpSession::bulk()
{
    // Also never destroyed. The default options set no limit on connections per host.
    static auto* const session = new HttpSession(Options{});
    return *session;
}

HttpSession::HttpSession(const Options& options)
    : m_loop(std::make_unique<TransferLoop>(options.connectionsPerHost, options.deadAfter))
{}

HttpSession::~HttpSession() = default;

HttpResponse HttpSession::send(const HttpRequest& request, const std::stop_token& stop)
{
    return followRedirects(*m_loop, {.request = request, .receive = keepInMemory}, stop);
}

HttpResponse HttpSession::upload(const HttpRequest& request, const QString& path, const std::stop_token& stop)
{
    return followRedirects(*m_loop, {.request = request, .bodyFile = path, .receive = keepInMemory}, stop);
}

HttpResponse HttpSession::download(const HttpRequest& request, const Download& download, const std::stop_token& stop)
{
    // Empties a file that is already there before the request goes out, so its old contents are
    // lost even if the download fails.
    FileDescriptor file = FileDescriptor::open(download.path, O_WRONLY | O_CREAT | O_TRUNC);
    // Set up only after the file is open: if opening throws, nothing is removed.
    auto rollBack = qScopeGuard([&] { QFile::remove(download.path); });

    qint64 received = 0;
    const auto writeToFile = [&](HttpResponse& response, QByteArrayView bytes) {
        // The body of a redirect or an error page must not end up in the file.
        if (!response.isSuccess())
            return false;
        // A missing or unreadable length counts as 0. Then only the received bytes are held
        // against the limit, and no progress is told.
        const qint64 announced = response.header("content-length").value_or(QString()).toLongLong();
        received += bytes.size();
        // With a limit of 100 and an announced length of 500, the first bytes already end the
        // download, before anything is written.
        if (std::max(announced, received) > download.sizeLimit)
            throw NetworkError(NetworkError::Kind::tooLarge);
        file.writeAll(bytes);
        // Keeps the share from going above 1 when more arrives than was announced.
        if (download.onProgress && announced >= received && announced > 0)
            download.onProgress(static_cast<double>(received) / static_cast<double>(announced));
        return true;
    };

    // The announced length of a compressed body would not match the unpacked bytes that are
    // counted here.
    HttpResponse response =
        followRedirects(*m_loop, {.request = request, .receive = writeToFile, .acceptsCompression = false}, stop);
    if (response.isSuccess()) {
        // Closing comes before the dismissal, so that the file is still removed if closing throws.
        file.close();
        rollBack.dismiss();
    }
    return response;
}

HttpResponse HttpSession::fetchHeaders(const HttpRequest& request, const std::stop_token& stop)
{
    return followRedirects(*m_loop, {.request = request, .receive = hangUp, .endsAfterHeaders = true}, stop);
}

void HttpSession::sendAndForget(const HttpRequest& request)
{
    try {
        m_loop->start(std::make_shared<Transfer>(Transfer::Plan{.request = request, .receive = keepInMemory}));
    } catch (const Error&) {
        // A request that cannot be made is one more outcome that nobody asked about.
    }
}

} // namespace tolvane
