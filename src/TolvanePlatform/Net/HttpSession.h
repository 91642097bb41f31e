#pragma once

#include "TolvanePlatform/Net/HttpMessage.h"
#include "TolvanePlatform/Net/NetworkError.h"

#include <functional>
#include <limits>
#include <memory>
#include <stop_token>

namespace tolvane {

class TransferLoop;

/// HTTP over one pool of connections, for any number of threads at once. It keeps no cookies and no cache.
///
/// Every status is an answer. Calls throw `NetworkError` when there is none, `CancellationError` when stopped, and
/// `SystemError` for a file. Only http and https are spoken, certificates are verified, and a redirect to another
/// origin leaves the request's own headers behind.
class HttpSession {
public:
    struct Options {
        /// Further requests wait, or share a connection where the server speaks HTTP/2. 0 is no limit.
        int connectionsPerHost = 0;
        /// Drops a connection whose peer has acknowledged nothing for this long. 0 leaves that to the system.
        Seconds deadAfter = 0s;
    };

    struct Download {
        QString path;
        /// More than this, announced or received, ends the download as `NetworkError::Kind::tooLarge`.
        qint64 sizeLimit = std::numeric_limits<qint64>::max();
        /// Told the share received, on the session's thread, if the server announced a length.
        std::function<void(double)> onProgress;
    };

    /// For the short calls that a user waits on. They find each other's connections open.
    [[nodiscard]] static HttpSession& shared();
    /// For long uploads and downloads, so that they never hold up those calls.
    [[nodiscard]] static HttpSession& bulk();

    explicit HttpSession(const Options& options);
    ~HttpSession();

    HttpResponse send(const HttpRequest& request, const std::stop_token& stop);

    /// Streams the file at `path` as the request's body.
    HttpResponse upload(const HttpRequest& request, const QString& path, const std::stop_token& stop);

    /// Streams the body of a successful answer into a file. After any other status, or a failure, there is no file.
    HttpResponse download(const HttpRequest& request, const Download& download, const std::stop_token& stop);

    /// Hangs up once the final answer's headers are there.
    HttpResponse fetchHeaders(const HttpRequest& request, const std::stop_token& stop);

    /// Returns at once. Nobody learns what became of the request, and no redirect is followed.
    void sendAndForget(const HttpRequest& request);

private:
    std::unique_ptr<TransferLoop> m_loop;
};

} // namespace tolvane
