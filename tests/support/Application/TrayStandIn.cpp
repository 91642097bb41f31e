/*
 * Acts as the StatusNotifierWatcher on the session bus and reads the program's menu through the
 * dbusmenu protocol. The program's registration arrives in `handleMessage`, which keeps its bus
 * name in `m_client`. The menu and the tooltip are then fetched through `call`, which first waits
 * for that client. Item ids are not kept: each use of the menu opens it again.
 */
#include "support/Application/TrayStandIn.h"

#include "support/Base/Testing.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>

namespace tolvane {
namespace {

constexpr auto watcherName = "org.kde.StatusNotifierWatcher";
constexpr auto menuPath = "/MenuBar";
constexpr auto menuInterface = "com.canonical.dbusmenu";

} // namespace

TrayStandIn::TrayStandIn() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, watcherName))
{
    // The object comes before the name, so that a program that sees the name appear also finds the
    // object behind it.
    if (!m_bus.registerVirtualObject("/StatusNotifierWatcher", this) || !m_bus.registerService(watcherName))
        throw Error("Could not stand in for the tray");
}

TrayStandIn::~TrayStandIn()
{
    m_bus.unregisterService(watcherName);
    // Taking down the tree from the root also removes the watcher's object below it.
    m_bus.unregisterObject("/", QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(watcherName);
}

QStringList TrayStandIn::menu()
{
    QStringList titles;
    for (const Item& item : open())
        titles.append(item.title);
    return titles;
}

void TrayStandIn::choose(const QString& title)
{
    const auto items = open();
    // The first match from the top wins: "Settings" would choose "Open Settings" if that stood
    // above it.
    const auto item = std::ranges::find_if(items, [&](const Item& each) { return each.title.endsWith(title); });
    if (item == items.end())
        throw Error("The menu has no " + title);
    // `send` does not wait for an answer, so the click is still under way when this returns.
    m_bus.send(QDBusMessage::createMethodCall(m_client, menuPath, menuInterface, "Event")
               << item->id << "clicked" << QVariant::fromValue(QDBusVariant(0)) << 0U);
    // The program may act on a click from its event queue, and opening the menu meanwhile would delete the item before
    // that. Its answer to one call can come while the click still waits; a second call queues behind the click.
    for (int roundTrip = 0; roundTrip < 2; ++roundTrip)
        (void)toolTip();
}

QString TrayStandIn::toolTip()
{
    const auto reply = call("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                            {"org.kde.StatusNotifierItem", "ToolTip"});
    const auto tip = reply.value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
    tip.beginStructure();
    // Past the icon's name and its pictures.
    tip.asVariant();
    tip.asVariant();
    // This is the tooltip's title. The description that follows it is left unread.
    return qdbus_cast<QString>(tip);
}

bool TrayStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.member() == "RegisterStatusNotifierItem") {
        // The sender's unique bus name is kept, not the argument of the call. A program that
        // registers later takes the place of the earlier one.
        m_client = message.service();
        return connection.send(message.createReply());
    }
    if (message.member() == "Introspect") {
        return connection.send(message.createReply(
            QString(R"(<node><interface name="%1"><property name="IsStatusNotifierHostRegistered" type="b" )"
                    R"(access="read"/></interface></node>)")
                .arg(watcherName)));
    }
    // Any other call is taken as a request for a property and answered with true. A property
    // travels as a variant, hence the wrapping.
    return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
}

std::vector<TrayStandIn::Item> TrayStandIn::open()
{
    // Gives the program the chance to update its menu before the layout is read.
    call(menuPath, menuInterface, "AboutToShow", {0});
    // Asks for the root, 0, one level deep and with all properties, so the entries of submenus are
    // not included. The reply's first value is the revision and the second the layout.
    const auto root = call(menuPath, menuInterface, "GetLayout", {0, 1, QStringList()}).value(1).value<QDBusArgument>();
    int id = 0;
    QVariantMap properties;
    QVariantList children;
    root.beginStructure();
    root >> id >> properties >> children;

    std::vector<Item> items;
    for (const QVariant& child : std::as_const(children)) {
        const auto item = child.value<QDBusArgument>();
        item.beginStructure();
        // Reading a map empties it first, so an item without a label does not inherit the one
        // before.
        item >> id >> properties;
        items.push_back({id, properties.value("label").toString()});
    }
    return items;
}

QVariantList TrayStandIn::call(const QString& path, const QString& interface, const QString& method,
                               const QVariantList& arguments)
{
    // `m_client` outlives the program that set it, so its name must also still be on the bus.
    // After a restart this waits for the new registration.
    if (!waitFor([this] { return !m_client.isEmpty() && m_bus.interface()->isServiceRegistered(m_client); }))
        throw Error("No icon came to the tray");
    auto message = QDBusMessage::createMethodCall(m_client, path, interface, method);
    message.setArguments(arguments);
    // The call is asynchronous so that the event loop keeps running and `handleMessage` can answer
    // the program meanwhile.
    const QDBusPendingCall pending = m_bus.asyncCall(message);
    if (!waitFor([&] { return pending.isFinished(); }) || pending.isError())
        throw Error("The tray icon did not answer " + method + ": " + pending.error().message());
    return pending.reply().arguments();
}

} // namespace tolvane
