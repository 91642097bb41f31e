/*
 * Delivers a posted name in two ways: straight to this process's subscriptions, then as a signal
 * on the session bus for the other processes. One shared object holds the subscriptions, listens
 * on the bus from the first of them on, and drops the echo of its own signals so that a handler is
 * not queued twice. A mutex guards the list, and handlers are queued under it, not run.
 */
#include "TolvanePlatform/Broadcast/Broadcast.h"

#include "TolvanePlatform/Base/Background.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <mutex>
#include <vector>

namespace tolvane::Broadcast {
namespace {

constexpr auto signalPath = "/com/tolvane/Broadcast";
constexpr auto signalInterface = "com.tolvane.Broadcast";
constexpr auto signalName = "Posted";

/// The bus handles a connection's messages in order, so its answer shows that it has seen all the earlier ones.
void waitForBus(const QDBusConnection& bus)
{
    constexpr int patienceMilliseconds = 1000;
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/", "org.freedesktop.DBus.Peer", "Ping"),
             QDBus::Block, patienceMilliseconds);
}

/// The subscriptions of this process.
class Subscribers : public QObject {
    Q_OBJECT

public:
    static Subscribers& shared()
    {
        // Never destroyed: a subscription may be a static itself.
        static auto* const subscribers = new Subscribers;
        return *subscribers;
    }

    void add(const Subscription* owner, const QString& name, std::function<void()> handler)
    {
        // Comes before the lock is taken, because it may wait for the bus for up to a second.
        std::call_once(m_listening, [this] { listen(); });
        const std::scoped_lock lock(m_mutex);
        m_entries.push_back({owner, name, onMainThread(this, std::move(handler))});
    }

    void remove(const Subscription* owner)
    {
        // The handler is released after the lock, since what it holds may own other subscriptions.
        std::function<void()> released;
        const std::scoped_lock lock(m_mutex);
        // An owner is found by its address, so it must have been added before and must not have
        // moved.
        const auto entry = std::ranges::find(m_entries, owner, &Entry::owner);
        released = std::move(entry->queueHandler);
        m_entries.erase(entry);
    }

    void notify(const QString& name)
    {
        const std::scoped_lock lock(m_mutex);
        for (const Entry& entry : m_entries) {
            if (entry.name == name)
                entry.queueHandler();
        }
    }

private Q_SLOTS:
    void receive(const QString& name, const QDBusMessage& message)
    {
        // A connection that listens also gets the signals it sent, and `post` has already notified
        // this process directly.
        const bool isOwnEcho = message.service() == QDBusConnection::sessionBus().baseService();
        if (!isOwnEcho)
            notify(name);
    }

private:
    struct Entry {
        const Subscription* owner;
        QString name;
        std::function<void()> queueHandler;
    };

    Subscribers()
    {
        // The first use may come from any thread, but the slot runs on the thread this object
        // lives in, which needs a running event loop.
        if (const auto* application = QCoreApplication::instance())
            moveToThread(application->thread());
    }

    void listen()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The empty service name accepts any sender. The wait gives the bus time to take in the
        // subscription before `add` goes on.
        if (bus.connect({}, signalPath, signalInterface, signalName, this, SLOT(receive(QString, QDBusMessage))))
            waitForBus(bus);
    }

    std::once_flag m_listening;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace

void post(const QString& name)
{
    Subscribers::shared().notify(name);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.send(QDBusMessage::createSignal(signalPath, signalInterface, signalName) << name))
        waitForBus(bus);
}

Subscription::Subscription(const QString& name, std::function<void()> handler)
{
    Subscribers::shared().add(this, name, std::move(handler));
}

Subscription::~Subscription()
{
    Subscribers::shared().remove(this);
}

} // namespace tolvane::Broadcast

#include "Broadcast.moc"
