#pragma once

#include "TolvaneCore/Services/Transcription.h"
#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Net/HttpSession.h"

#include <QJsonObject>

namespace tolvane {

/// Soniox's transcription jobs, with the user's own key. A job gets at least 30 s, and its audio is deleted from the
/// service however it ends.
class SonioxTranscriber final : public BatchTranscriber {
public:
    SonioxTranscriber(std::optional<QString> apiKey, QString model, HttpSession& session = HttpSession::shared(),
                      Clock& clock = Clock::system());

    [[nodiscard]] QString id() const override { return "soniox"; }
    TranscriptResult transcribe(const QByteArray& pcm, const TranscriptionConfig& config, Seconds timeout,
                                const std::stop_token& stop) override;

private:
    [[nodiscard]] HttpRequest request(const QByteArray& method, const QString& path) const;
    QJsonObject json(const HttpRequest& request, const std::stop_token& stop);

    /// These two return the new thing's id.
    QString upload(const QByteArray& wav, const std::stop_token& stop);
    QString createJob(const QString& fileID, const TranscriptionConfig& config, const std::stop_token& stop);
    void waitUntilCompleted(const QString& jobPath, const QDateTime& deadline, const std::stop_token& stop);
    QString fetchText(const QString& jobPath, const std::stop_token& stop);

    QString m_apiKey;
    QString m_model;
    QUrl m_base;
    HttpSession& m_session;
    Clock& m_clock;
};

} // namespace tolvane
