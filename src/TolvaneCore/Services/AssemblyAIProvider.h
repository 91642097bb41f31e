/*
 * Holds the credentials, model and address for live transcription and hands them to each session
 * it makes. The session takes its own copy of the options, while the clock is shared by reference.
 */
#pragma once

#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Services/Transcription.h"
#include "TolvanePlatform/Base/Clock.h"

namespace tolvane {

/// AssemblyAI's live transcription: with a token from the account when there is one, else with the user's own key.
class AssemblyAIProvider final : public TranscriptionProvider {
public:
    struct Options {
        std::optional<QString> apiKey;
        std::optional<ProxyAccount> proxy;
        QString model = "universal-3-6-pro";
        // Evaluated for each new Options that does not set it, so it follows the service addresses
        // in force at that moment.
        QUrl endpoint = defaultEndpoint();
    };

    // The clock must outlive the provider and its sessions, as neither owns it.
    explicit AssemblyAIProvider(Options options, Clock& clock = Clock::system())
        : m_options(std::move(options)), m_clock(clock)
    {}

    [[nodiscard]] static QUrl defaultEndpoint();
    [[nodiscard]] static QUrl connectionURL(const QUrl& endpoint, const QString& model,
                                            const TranscriptionConfig& config);

    [[nodiscard]] const Options& options() const { return m_options; }

    [[nodiscard]] QString id() const override { return "assemblyai"; }
    [[nodiscard]] std::shared_ptr<TranscriptionSession> makeSession(const TranscriptionConfig& config) override;

private:
    Options m_options;
    Clock& m_clock;
};

} // namespace tolvane
