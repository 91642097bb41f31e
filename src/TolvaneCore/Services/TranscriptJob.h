#pragma once

#include "TolvaneCore/Services/AssemblyAIRoute.h"
#include "TolvaneCore/Services/EpisodeError.h"
#include "TolvaneCore/Services/EpisodeHTTP.h"
#include "TolvanePlatform/Base/Clock.h"

namespace tolvane {

/// One job at AssemblyAI, from the moment it exists until it is deleted there. It lives within one transcription.
class TranscriptJob {
public:
    /// The service no longer knows the job.
    class Gone : public Error {
    public:
        using Error::Error;
    };

    struct Service {
        const AssemblyAIRoute& route;
        EpisodeHTTP& http;
        Clock& clock;
        Seconds pollEvery;
        Seconds cleanupLimit;
    };

    /// Nothing when `id` cannot name a job.
    [[nodiscard]] static std::optional<TranscriptJob> named(const QString& id, const Service& service);

    /// What `wait` throws when the job takes too long.
    [[nodiscard]] static EpisodeError overdue() { return EpisodeError::service("no transcript after 3 hours"); }

    /// The answer of the job once it has completed or failed. Rides out a few failed polls in a row.
    [[nodiscard]] QJsonObject wait(const std::stop_token& stop) const;

    /// These two clean up, so nothing stops them and they never fail. Only a job that has ended can be deleted, and
    /// following it up waits for that, for at most the clean-up limit.
    [[nodiscard]] std::optional<QJsonObject> followUp() const;
    void remove() const;

private:
    TranscriptJob(HttpRequest poll, const Service& service) : m_poll(std::move(poll)), m_service(service) {}

    /// Nothing when the request failed in a way that may pass.
    [[nodiscard]] std::optional<HttpResponse> pollOnce(const std::stop_token& stop) const;
    void pause(const std::stop_token& stop) const { m_service.clock.sleep(m_service.pollEvery, stop); }

    HttpRequest m_poll;
    Service m_service;
};

} // namespace tolvane
