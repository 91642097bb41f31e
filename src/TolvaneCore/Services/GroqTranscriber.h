#pragma once

#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Services/Transcription.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvanePlatform/Base/Clock.h"

namespace tolvane {

/// Groq's transcription of whole buffers. Long audio goes up as several pieces at once, each with the full time-out.
/// As a live provider it collects the take and has no partial text.
class GroqTranscriber final : public BatchTranscriber, public TranscriptionProvider {
public:
    struct Options {
        /// Used only without an account.
        std::optional<QString> apiKey;
        QString model = "whisper-large-v3-turbo";
        std::optional<ProxyAccount> proxy;
        /// Tells the account service that the same take is also streamed live.
        bool streamedAlongside = false;
        /// Tells the account service to count the audio as meeting time.
        bool meeting = false;
    };

    explicit GroqTranscriber(Options options, HttpSession& session = HttpSession::shared(),
                             Clock& clock = Clock::system());

    /// The text that primes the model with the user's way of speaking and as many terms as fit.
    [[nodiscard]] static QString prompt(const QStringList& keyterms, const SpokenLanguages& languages);

    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] const QUrl& endpoint() const { return m_endpoint; }

    [[nodiscard]] QString id() const override { return "groq"; }
    [[nodiscard]] std::shared_ptr<TranscriptionSession> makeSession(const TranscriptionConfig& config) override;
    TranscriptResult transcribe(const QByteArray& pcm, const TranscriptionConfig& config, Seconds timeout,
                                const std::stop_token& stop) override;

private:
    QString transcribeOne(QByteArrayView pcm, const TranscriptionConfig& config, Seconds timeout,
                          const std::stop_token& stop);
    [[nodiscard]] HttpRequest requestFor(QByteArrayView pcm, const TranscriptionConfig& config,
                                         const QString& promptText) const;
    HttpResponse sendPatiently(HttpRequest request, Seconds timeout, const std::stop_token& stop);

    Options m_options;
    QUrl m_endpoint;
    HttpSession& m_session;
    Clock& m_clock;
};

} // namespace tolvane
