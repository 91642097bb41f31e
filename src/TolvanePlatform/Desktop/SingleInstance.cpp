/*
 * Uses a file lock to decide which process owns a data directory, and a local socket to pass a
 * later launch's arguments to the owner. `claim` alternates between trying the lock and trying the
 * socket until one succeeds or time runs out. The owner then listens and emits `reopened` for each
 * line of arguments it receives.
 */
#include "TolvanePlatform/Desktop/SingleInstance.h"

#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tolvane {
namespace {

constexpr Seconds patience = 3s;
constexpr Seconds retryInterval = 50ms;
constexpr int socketLimitMilliseconds = 1000;

} // namespace

SingleInstance::SingleInstance(QString dataDirectory) : m_dataDirectory(std::move(dataDirectory)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::claim(const QStringList& arguments)
{
    Clock& clock = Clock::system();
    const Seconds end = clock.uptime() + patience;
    // Both are tried each time round, because the other process may have the lock but not listen
    // yet, or may be about to release it.
    while (isLockedByAnother()) {
        if (handOver(arguments))
            return Outcome::handedOver;
        // Tested only after a failed attempt, which may itself wait a second to connect, so the
        // whole wait can run somewhat past 3 seconds.
        if (clock.uptime() >= end)
            return Outcome::unreachable;
        clock.sleep(retryInterval, {});
    }
    // Without a lock file there is no identity to name the socket after, so the program runs
    // without listening.
    if (m_lock.isOpen())
        listen();
    return Outcome::first;
}

bool SingleInstance::isLockedByAnother()
{
    try {
        Files::makeFolder(m_dataDirectory);
        m_lock = FileDescriptor::open(Files::join(m_dataDirectory, ".instance-lock"), O_RDWR | O_CREAT);
    } catch (const SystemError&) {
        return false;
    }
    // The kernel drops this lock when the process ends, so a crash leaves nothing to clean up.
    // Only EWOULDBLOCK means that somebody else holds it; where locking fails for another reason,
    // the directory counts as free.
    return flock(m_lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool SingleInstance::handOver(const QStringList& arguments) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(socketLimitMilliseconds))
        return false;
    // Compact JSON escapes line breaks inside strings, so the newline at the end is the only one
    // and marks a complete message.
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    // The caller is told to exit after this, so everything must have left the socket's buffer
    // first.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(socketLimitMilliseconds))
            return false;
    }
    return true;
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptLaunch);
    // We hold the lock, so a socket that is there was left by a crash.
    QLocalServer::removeServer(socketPath());
    m_server->listen(socketPath());
}

void SingleInstance::acceptLaunch()
{
    // One signal may stand for several waiting connections, so take them all.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A message may arrive in pieces; nothing is read until its newline is there.
            if (socket->canReadLine())
                Q_EMIT reopened(QJsonDocument::fromJson(socket->readLine()).toVariant().toStringList());
        });
    }
}

/// In the runtime directory, which only this user can enter, because the data directory's path may be too long for
/// a socket. It is named after the lock file's identity, so that every path to the directory leads to it.
QString SingleInstance::socketPath() const
{
    // Needs `m_lock` to be open. Device 66306 and inode 1234 give "tolvane-66306-1234".
    struct stat lock = {};
    fstat(m_lock.get(), &lock);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QString("tolvane-%1-%2").arg(lock.st_dev).arg(lock.st_ino);
    return Files::join(runtime.isEmpty() ? m_dataDirectory : runtime, name);
}

} // namespace tolvane
