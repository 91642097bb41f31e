/*
 * Wraps one HTTP request in a libcurl easy handle and turns the outcome into a future's value or
 * exception. The constructor does all the setup and throws if the request cannot be made. From
 * then on the loop's thread drives the handle, and libcurl calls back for body bytes, header lines
 * and answer pieces. The callbacks share `m_lastMoved`, which feeds the idle limit, and `m_error`
 * and `m_hasAllItWants`, which say why a callback stopped the transfer. `finish` weighs these
 * against libcurl's own result and settles the promise, so it must run once, after the last
 * callback.
 */
#include "TolvanePlatform/Net/Transfer.h"

#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Net/NetworkError.h"
#include "TolvanePlatform/Net/Urls.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tolvane {
namespace {

NetworkError::Kind kindOf(CURLcode result, CURL* handle)
{
    using enum NetworkError::Kind;
    // The operating system's errno tells a machine without a network from a server that does not
    // respond. With ENETUNREACH a failed connect counts as `offline`, with ECONNREFUSED as
    // `cannotConnect`.
    long systemError = 0;
    curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &systemError);

    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return badAddress;
    case CURLE_OPERATION_TIMEDOUT: return timedOut;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST: return hostNotFound;
    case CURLE_COULDNT_CONNECT: return systemError == ENETUNREACH || systemError == ENETDOWN ? offline : cannotConnect;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return connectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING: return badAnswer;
    case CURLE_SSL_CONNECT_ERROR: return secureConnectionFailed;
    case CURLE_PEER_FAILED_VERIFICATION: return untrustedCertificate;
    default: return unknown;
    }
}

} // namespace

Transfer::Transfer(Plan plan)
    : m_plan(std::move(plan)), m_handle(curl_easy_init()), m_response{.url = m_plan.request.url},
      m_lastMoved(Clock::system().uptime())
{
    // `m_handle` owns the handle already, so a throw from any of the steps below still frees it.
    if (!m_handle)
        throw NetworkError(NetworkError::Kind::unknown);
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, a stop would wait for a name lookup that is under way.
    set(CURLOPT_QUICK_EXIT, 1L);
    // The address comes first, so that a bad one is refused before a body file is opened.
    setAddress();
    setBody();
    setHeaders();
    setCallbacks();
}

void Transfer::setAddress()
{
    const QUrl& url = m_plan.request.url;
    if (!Urls::isWeb(url))
        throw NetworkError(NetworkError::Kind::badAddress);
    set(CURLOPT_URL, url.toEncoded().constData());
    // A proxy would look for a loopback address on its own machine, so every proxy is bypassed
    // here.
    if (Urls::isLoopback(url))
        set(CURLOPT_NOPROXY, "*");
    // A connection that is still being opened may turn out to speak HTTP/2, and then one serves all.
    if (url.scheme() == u"https")
        set(CURLOPT_PIPEWAIT, 1L);
}

void Transfer::setBody()
{
    const HttpRequest& request = m_plan.request;
    if (!m_plan.bodyFile.isEmpty())
        m_bodyFile = FileDescriptor::open(m_plan.bodyFile, O_RDONLY);
    // The size is fixed here and announced to the server. A file that grows later is still sent
    // only up to this size.
    m_bodySize = m_bodyFile.isOpen() ? m_bodyFile.size() : request.body.size();

    set(CURLOPT_CUSTOMREQUEST, request.method.constData());
    // CURLOPT_CUSTOMREQUEST changes just the word in the request line; how libcurl behaves is
    // chosen here. HEAD needs NOBODY, or libcurl would wait for a body that never comes. A DELETE
    // with 10 bytes goes out by way of POST but still says DELETE. A GET without a body needs
    // neither, while an empty POST still announces its length of 0.
    if (request.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST" || m_bodySize > 0) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_bodySize));
    }
}

void Transfer::setHeaders()
{
    checkHeaders(m_plan.request.headers);
    // An empty value keeps libcurl from adding a header of its own.
    QByteArrayList lines{"Expect:", "Content-Type:"};
    for (const auto& [name, value] : m_plan.request.headers) {
        // A header of the caller's takes the place of the bare line of the same name.
        // "content-type" gives the start "content-type:", which equals "Content-Type:" in lower
        // case, so that line goes and the caller's is appended. Lines that carry a value never
        // match.
        lines.removeIf([start = name.toLower() + ':'](const QByteArray& line) { return line.toLower() == start; });
        lines.append(name + ": " + value.toUtf8());
    }
    // libcurl keeps a pointer to this list and does not copy it, so the list stays in a member for
    // as long as the handle is in use. Appending may return a new head, hence the release and
    // reset.
    for (const QByteArray& line : std::as_const(lines))
        m_headerLines.reset(curl_slist_append(m_headerLines.release(), line.constData()));

    set(CURLOPT_HTTPHEADER, m_headerLines.get());
    set(CURLOPT_USERAGENT, "Tolvane");
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (m_plan.acceptsCompression)
        set(CURLOPT_ACCEPT_ENCODING, "");
}

std::size_t Transfer::guarded(std::size_t failure, const auto& work)
{
    // Any callback counts as movement and restarts the idle limit, whether it sends body bytes or
    // takes a header line.
    m_lastMoved = Clock::system().uptime();
    try {
        return work();
    } catch (...) {
        m_error = std::current_exception();
        return failure;
    }
}

// The lambdas capture nothing, so the plus sign can turn them into the plain function pointers
// that libcurl's variadic setter needs. The object comes back to them as `this`, so a Transfer
// must stay at one address.
void Transfer::setCallbacks()
{
    const auto read = [](char* data, std::size_t, std::size_t size, Transfer* self) {
        return self->guarded(CURL_READFUNC_ABORT, [&] { return self->readBody({data, size}); });
    };
    // A pooled connection may have been closed meanwhile, and then the body goes out again on a new one.
    const auto seek = [](Transfer* self, curl_off_t offset, int) {
        // Moving the offset is enough to rewind, because `readBody` finds its place by
        // `m_bodyOffset` alone, in memory and in a file.
        self->m_bodyOffset = offset;
        return CURL_SEEKFUNC_OK;
    };
    const auto header = [](char* data, std::size_t, std::size_t size, Transfer* self) {
        return self->guarded(0, [&] {
            // Taking 0 bytes of a line makes libcurl stop with a write error. The flag lets
            // `finish` tell this wanted end from a real failure.
            self->m_hasAllItWants = !self->takeHeader(QByteArray(data, static_cast<qsizetype>(size)).trimmed());
            return self->m_hasAllItWants ? 0 : size;
        });
    };
    const auto write = [](char* data, std::size_t, std::size_t size, Transfer* self) {
        return self->guarded(0, [&] {
            self->m_hasAllItWants = !self->m_plan.receive(self->m_response, QByteArrayView(data, data + size));
            return self->m_hasAllItWants ? 0 : size;
        });
    };

    set(CURLOPT_READFUNCTION, +read);
    set(CURLOPT_SEEKFUNCTION, +seek);
    set(CURLOPT_HEADERFUNCTION, +header);
    set(CURLOPT_WRITEFUNCTION, +write);
    for (const CURLoption option : {CURLOPT_READDATA, CURLOPT_SEEKDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA})
        set(option, this);
}

std::size_t Transfer::readBody(std::span<char> buffer)
{
    // Never reads past the announced size. With 100000 bytes in all, 65536 sent and a buffer of
    // 65536, the count is 34464. The next call gives 0, which libcurl takes as the end of the
    // body.
    auto count = std::min(buffer.size(), static_cast<std::size_t>(m_bodySize - m_bodyOffset));
    if (!m_bodyFile.isOpen()) {
        std::copy_n(m_plan.request.body.constData() + m_bodyOffset, count, buffer.data());
    } else if (count > 0) {
        // Reads at an explicit offset, so the descriptor's own position plays no part after a
        // rewind. A short read is fine: the offset moves by what came, and libcurl asks again.
        const ssize_t filled = ::pread(m_bodyFile.get(), buffer.data(), count, m_bodyOffset);
        // A file that shrank would leave the server waiting for the rest.
        if (filled <= 0)
            throw SystemError(filled < 0 ? errno : EIO);
        count = static_cast<std::size_t>(filled);
    }
    m_bodyOffset += static_cast<qint64>(count);
    return count;
}

bool Transfer::takeHeader(const QByteArray& line)
{
    // One transfer can bring several header blocks, such as a 103 before the 200. Each status line
    // starts afresh, so headers of an interim answer do not mix with those of the final one.
    if (line.startsWith("HTTP/")) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        m_response.headers.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        // Names are stored in lower case, so lookups must use lower case too. A line that starts
        // with a colon has no name and is passed over.
        m_response.headers[line.first(colon).toLower()] = QString::fromUtf8(line.sliced(colon + 1).trimmed());
    }
    // The empty line ends a block, but after a 1xx status another block follows, so only 200 and
    // above count as final.
    const bool finalHeadersEnded = line.isEmpty() && m_response.status >= 200;
    return !(finalHeadersEnded && m_plan.endsAfterHeaders);
}

Seconds Transfer::patienceLeft() const
{
    // If something last moved at 100 s, the limit is 30 s and it is now 112 s, 18 s are left. Zero
    // or less means that the loop gives the transfer up.
    return m_lastMoved + m_plan.request.idleLimit - Clock::system().uptime();
}

void Transfer::finish(CURLcode result)
{
    // The order decides which cause is told. Cancellation wins over everything, then comes an
    // error kept from a callback, which says more than the abort code that libcurl made of it. An
    // early end that was wanted counts as success whatever `result` says.
    if (m_cancelled)
        m_error = std::make_exception_ptr(CancellationError());
    else if (!m_error && !m_hasAllItWants && result != CURLE_OK)
        m_error = std::make_exception_ptr(NetworkError(kindOf(result, handle())));

    if (m_error)
        m_answer.set_exception(m_error);
    else
        m_answer.set_value(std::move(m_response));
}

} // namespace tolvane
