#include "TolvanePlatform/Desktop/AtSpi/Node.h"

#include <QDBusArgument>
#include <QDBusError>

namespace tolvane::AtSpi {
namespace {

constexpr auto prefix = "org.a11y.atspi.";

/// A reply's list, if it has the signature that we expect.
std::optional<QDBusArgument> listIn(const QDBusMessage& reply, const char* signature)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != signature)
        return std::nullopt;
    return resultOf(reply).value<QDBusArgument>();
}

} // namespace

QDBusMessage Node::call(const QString& interface, const QString& method, const QVariantList& arguments) const
{
    return send(QDBusMessage::createMethodCall(application, path, prefix + interface, method), arguments);
}

QVariant Node::property(const QString& interface, const QString& name) const
{
    const auto request = QDBusMessage::createMethodCall(application, path, "org.freedesktop.DBus.Properties", "Get");
    return resultOf(send(request, {QString(prefix + interface), name})).value<QDBusVariant>().variant();
}

std::optional<States> Node::states() const
{
    const QDBusMessage reply = call("Accessible", "GetState");
    if (timedOut(reply))
        return std::nullopt;
    const auto words = listIn(reply, "au");
    return States{words ? qdbus_cast<QList<quint32>>(*words).value(0) : 0};
}

std::vector<Node> Node::children() const
{
    const auto list = listIn(call("Accessible", "GetChildren"), "a(so)");
    if (!list)
        return {};
    std::vector<Node> nodes;
    for (const auto& [owner, child] : qdbus_cast<QList<std::pair<QString, QDBusObjectPath>>>(*list))
        nodes.push_back({bus, owner, child.path(), limit});
    return nodes;
}

qint32 Node::pid() const
{
    const auto request = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                        "org.freedesktop.DBus", "GetConnectionUnixProcessID");
    return resultOf(send(request, {application})).toInt();
}

QDBusMessage Node::send(QDBusMessage message, const QVariantList& arguments) const
{
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, static_cast<int>(clampedMilliseconds(limit).count()));
}

QVariant resultOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

bool timedOut(const QDBusMessage& reply)
{
    return QDBusError(reply).type() == QDBusError::NoReply;
}

} // namespace tolvane::AtSpi
