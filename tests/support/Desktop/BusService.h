#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <mutex>
#include <vector>

namespace tolvane {

/// Stands in for a desktop service, such as "org.freedesktop.Notifications", on the private desktop's session bus.
/// It records each call and answers it with nothing.
class BusService final : public QDBusVirtualObject {
public:
    /// Throws when the name cannot be had.
    explicit BusService(const QString& name);
    ~BusService() override;

    [[nodiscard]] std::vector<QDBusMessage> calls() const;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection m_bus;
    mutable std::mutex m_mutex;
    std::vector<QDBusMessage> m_calls;
};

} // namespace tolvane
