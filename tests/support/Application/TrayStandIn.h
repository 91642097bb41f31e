#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace tolvane {

/// A tray of the kind that talks over D-Bus, through which a test reads and uses the program's menu.
class TrayStandIn final : public QDBusVirtualObject {
public:
    TrayStandIn();
    ~TrayStandIn() override;

    // These wait for an icon to be in the tray, and throw when none comes.

    /// Opens the menu and returns its titles from the top. A separator's is empty.
    [[nodiscard]] QStringList menu();
    /// Opens the menu and clicks the item whose title ends in `title`, and returns once the program has taken the
    /// click. Throws when there is none.
    void choose(const QString& title);
    [[nodiscard]] QString toolTip();

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Item {
        int id = 0;
        QString title;
    };

    [[nodiscard]] std::vector<Item> open();
    QVariantList call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments);

    QDBusConnection m_bus;
    QString m_client;
};

} // namespace tolvane
