/*
 * Makes an asynchronous call on the session bus and hands the outcome to a callback through the
 * receiver's event loop.
 */
#include "TolvanePlatform/Desktop/SessionBusCall.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace tolvane {

void SessionBusCall::send(QObject* receiver, std::function<void(const std::optional<QVariantList>&)> done) const
{
    auto message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(message);
    // The copy of `call` shares the pending reply, so the values can still be read after `send`
    // has returned.
    const auto finish = [call, done = std::move(done)] {
        done(call.isError() ? std::nullopt : std::optional(call.reply().arguments()));
    };
    // Without a bus the call fails at once, and a watcher would never hear of it.
    if (call.isFinished()) {
        // Queued, so that `done` does not run before `send` returns, and is dropped if `receiver`
        // dies first.
        QMetaObject::invokeMethod(receiver, finish, Qt::QueuedConnection);
        return;
    }
    // A child of `receiver`, so it goes with it if the reply never comes.
    auto* watcher = new QDBusPendingCallWatcher(call, receiver);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, receiver, finish);
}

void SessionBusCall::send() const
{
    send(QCoreApplication::instance(), [](const std::optional<QVariantList>&) {});
}

} // namespace tolvane
