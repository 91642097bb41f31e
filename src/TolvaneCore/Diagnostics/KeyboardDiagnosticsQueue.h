#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace tolvane {

/// One file of the queue: an event, or the keyboard's request that its application open.
struct KeyboardRecord {
    struct OpenRequest {
        QDateTime at;

        bool operator==(const OpenRequest&) const = default;
    };

    std::variant<DiagnosticsEvent, OpenRequest> value;

    bool operator==(const KeyboardRecord&) const = default;

    [[nodiscard]] QJsonValue toJson() const;
    [[nodiscard]] static KeyboardRecord fromJson(const QJsonValue& json);
};

/// The folder in which the phone keyboard leaves its diagnostics records for its application to send. It has no lock:
/// writes are atomic and names unique, so the keyboard may write while the application drains.
class KeyboardDiagnosticsQueue {
public:
    static constexpr int maxPerKind = 50;
    static constexpr qsizetype maxBytes = 4096;

    explicit KeyboardDiagnosticsQueue(QString directory) : m_directory(std::move(directory)) {}

    [[nodiscard]] const QString& directory() const { return m_directory; }

    /// The file's path, or nothing when the record is too large or could not be written. Keeps the newest 50 of a kind.
    std::optional<QString> write(const KeyboardRecord& record, const QDateTime& at) const;

    /// Consumes the events, and judges the open requests by `handledOpenURL`, when the application last answered
    /// one, and by their age.
    [[nodiscard]] std::vector<DiagnosticsEvent> drain(const QDateTime& now,
                                                      const std::optional<QDateTime>& handledOpenURL) const;

    /// Failures of these are ignored.
    static void remove(const QString& path);
    void removeAll() const;

private:
    [[nodiscard]] QStringList files(const QString& kind) const;
    [[nodiscard]] static std::optional<KeyboardRecord> read(const QString& path);
    static void removeIfOld(const QString& path, const QDateTime& now);

    QString m_directory;
};

} // namespace tolvane
