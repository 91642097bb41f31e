#pragma once

#include "TolvanePlatform/Base/FileDescriptor.h"
#include "TolvanePlatform/Base/Owned.h"
#include "TolvanePlatform/Net/HttpMessage.h"

#include <atomic>
#include <functional>
#include <future>

#include <curl/curl.h>

namespace tolvane {

/// One request and its answer, as a libcurl handle. Private to this folder.
/// Once it is started, only `cancel` and `answer` are for other threads than its loop's.
class Transfer {
public:
    struct Plan {
        HttpRequest request;
        /// Sent in place of the request's body, unless empty.
        QString bodyFile;
        /// Takes each piece of the answer's body. Returning false ends the transfer early, but well.
        std::function<bool(HttpResponse&, QByteArrayView)> receive;
        bool acceptsCompression = true;
        bool endsAfterHeaders = false;
    };

    /// Throws when the request cannot be made.
    explicit Transfer(Plan plan);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    [[nodiscard]] CURL* handle() const { return m_handle.get(); }
    [[nodiscard]] std::future<HttpResponse> answer() { return m_answer.get_future(); }

    void cancel() { m_cancelled = true; }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

    /// How much longer nothing may move.
    [[nodiscard]] Seconds patienceLeft() const;

    /// Settles the answer. The handle must have left its loop.
    void finish(CURLcode result);

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }
    void setAddress();
    void setBody();
    void setHeaders();
    void setCallbacks();

    /// Runs a callback's work. An error cannot pass through libcurl, so it is kept and `failure` returned instead.
    std::size_t guarded(std::size_t failure, const auto& work);
    std::size_t readBody(std::span<char> buffer);
    bool takeHeader(const QByteArray& line);

    const Plan m_plan;
    FileDescriptor m_bodyFile;
    qint64 m_bodySize = 0;
    qint64 m_bodyOffset = 0;
    Owned<curl_slist, curl_slist_free_all> m_headerLines;
    Owned<CURL, curl_easy_cleanup> m_handle;

    HttpResponse m_response;
    bool m_hasAllItWants = false;
    std::exception_ptr m_error;
    Seconds m_lastMoved;
    std::atomic<bool> m_cancelled = false;
    std::promise<HttpResponse> m_answer;
};

} // namespace tolvane
