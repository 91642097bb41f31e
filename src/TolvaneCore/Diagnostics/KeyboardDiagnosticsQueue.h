#pragma once

#include <QString>

namespace tolvane {

/// The folder in which the phone keyboard leaves its diagnostics records for its application to send.
class KeyboardDiagnosticsQueue {
public:
    explicit KeyboardDiagnosticsQueue(QString directory) : m_directory(std::move(directory)) {}

    [[nodiscard]] const QString& directory() const { return m_directory; }

    /// Deletes the folder with every record in it. Failures are ignored.
    void removeAll() const;

private:
    QString m_directory;
};

} // namespace tolvane
