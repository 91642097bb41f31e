#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace tolvane {

/// Two small files that let one track's remote job survive a quit or a crash. Nothing here fails: what cannot be
/// read or written counts as not remembered, and costs another upload at worst.
struct TranscriptJobMemory {
    TranscriptJobMemory(const QString& folder, const QString& name, std::optional<QUuid> recordingID = std::nullopt);

    QString idFile;
    QString statusFile;
    /// Told to the account service with the upload, as is the track's name.
    std::optional<QUuid> recordingID;
    QString name;

    [[nodiscard]] std::optional<QString> id() const;
    /// The service's whole answer for the completed job.
    [[nodiscard]] std::optional<QJsonObject> finishedStatus() const;

    void remember(const QString& id) const;
    void rememberFinished(const QJsonObject& status) const;
    void forget() const;

    bool operator==(const TranscriptJobMemory&) const = default;
};

} // namespace tolvane
