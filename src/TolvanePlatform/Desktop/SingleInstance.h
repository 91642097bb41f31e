#pragma once

#include "TolvanePlatform/Base/FileDescriptor.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;

namespace tolvane {

/// Lets one process at a time work in a data directory. The claim ends with this object or the process, crash or not.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        /// Go on. This is also the answer where the directory cannot be locked at all.
        first,
        /// Another process has the directory and was given the arguments: exit.
        handedOver,
        /// Another process has the directory and cannot be reached: exit.
        unreachable,
    };

    explicit SingleInstance(QString dataDirectory);
    ~SingleInstance() override;

    /// Waits a few seconds at most, for a first process that is just starting or just ending.
    /// The application object must exist.
    [[nodiscard]] Outcome claim(const QStringList& arguments);

Q_SIGNALS:
    /// The program was launched again. `arguments` is what that launch passed to `claim`.
    void reopened(const QStringList& arguments);

private:
    [[nodiscard]] bool isLockedByAnother();
    [[nodiscard]] bool handOver(const QStringList& arguments) const;
    void listen();
    void acceptLaunch();
    [[nodiscard]] QString socketPath() const;

    QString m_dataDirectory;
    FileDescriptor m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace tolvane
