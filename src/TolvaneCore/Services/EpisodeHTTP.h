#pragma once

#include "TolvanePlatform/Net/HttpSession.h"

namespace tolvane {

/// The transport of recording transcription and episode fetching. Every status is an answer, not an error.
class EpisodeHTTP {
public:
    virtual ~EpisodeHTTP() = default;

    virtual HttpResponse send(const HttpRequest& request, const std::stop_token& stop) = 0;
    /// Streams `file` from the disk as the request's body.
    virtual HttpResponse upload(const HttpRequest& request, const QString& file, const std::stop_token& stop) = 0;
};

/// The real transport. It has connections of its own, so that a long upload never holds up a dictation.
class NetworkEpisodeHTTP : public EpisodeHTTP {
public:
    HttpResponse send(const HttpRequest& request, const std::stop_token& stop) override
    {
        return HttpSession::bulk().send(request, stop);
    }

    HttpResponse upload(const HttpRequest& request, const QString& file, const std::stop_token& stop) override
    {
        return HttpSession::bulk().upload(request, file, stop);
    }
};

} // namespace tolvane
