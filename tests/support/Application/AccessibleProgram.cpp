/*
 * Finds a program's widgets over the AT-SPI bus by their accessible names, and reads or uses them.
 * Apart from `shows`, which looks once, the methods that take a name from a test go through
 * `await`, which repeats `find` until the element shows or the wait runs out. `find` searches
 * below the node that `application` picks by process id. No node is kept between calls, so each
 * call searches the tree anew.
 */
#include "support/Application/AccessibleProgram.h"

#include "support/Base/Program.h"
#include "support/Base/Testing.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <deque>

namespace tolvane {
namespace {

constexpr int deepestLevel = 40;
constexpr quint32 labelRole = 29;
constexpr quint32 screenCoordinates = 0;

QDBusConnection accessibilityBus()
{
    const auto request = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const QString address = AtSpi::resultOf(QDBusConnection::sessionBus().call(request)).toString();
    if (address.isEmpty())
        throw Error("The accessibility bus does not answer");
    // Qt hands back the existing connection when a name is used again, so a fresh UUID gives each
    // instance a connection of its own.
    return QDBusConnection::connectToBus(address, QUuid::createUuid().toString());
}

bool isShowing(const AtSpi::Node& node)
{
    // A node that gives no states counts as hidden.
    return node.states().value_or(AtSpi::States{}).has(AtSpi::State::showing);
}

} // namespace

AccessibleProgram::AccessibleProgram(qint64 pid) : m_bus(accessibilityBus()), m_pid(pid) {}

void AccessibleProgram::prepareEnvironment()
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

bool AccessibleProgram::shows(const QString& name) const
{
    return find(name).has_value();
}

void AccessibleProgram::awaitShowing(const QString& name) const
{
    std::ignore = await(name);
}

void AccessibleProgram::click(const QString& name) const
{
    // An element at (10, 20) that is 100 wide and 30 high is clicked at (59, 34), because `QRect`
    // counts its last pixel as inside and rounds down.
    const QPoint centre = extents(name).center();
    outputOf("xdotool", {"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
}

void AccessibleProgram::press(const QString& name) const
{
    constexpr int firstAction = 0;
    if (!AtSpi::resultOf(await(name).call("Action", "DoAction", {firstAction})).toBool())
        throw Error(name + " cannot be pressed");
}

QString AccessibleProgram::text(const QString& name) const
{
    constexpr int start = 0;
    // In AT-SPI an end of -1 stands for the end of the text.
    constexpr int end = -1;
    return AtSpi::resultOf(await(name).call("Text", "GetText", {start, end})).toString();
}

QRect AccessibleProgram::extents(const QString& name) const
{
    const auto reply = await(name).call("Component", "GetExtents", {screenCoordinates});
    const auto argument = qvariant_cast<QDBusArgument>(AtSpi::resultOf(reply));
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The four numbers come as one structure, which has to be entered before they can be read.
    argument.beginStructure();
    argument >> x >> y >> width >> height;
    argument.endStructure();
    return {x, y, width, height};
}

QString AccessibleProgram::role(const QString& name) const
{
    return AtSpi::resultOf(await(name).call("Accessible", "GetRoleName")).toString();
}

AtSpi::States AccessibleProgram::states(const QString& name) const
{
    return await(name).states().value_or(AtSpi::States{});
}

// Searches breadth first, so the match nearest the root wins. A label is returned only when no
// other kind of element bears the name.
std::optional<AtSpi::Node> AccessibleProgram::find(const QString& name) const
{
    const auto root = application();
    if (!root)
        return std::nullopt;
    // A row's title bears the name of its control, which is what a test means.
    std::optional<AtSpi::Node> label;
    std::deque<std::pair<AtSpi::Node, int>> waiting{{*root, 0}};
    while (!waiting.empty()) {
        auto [node, level] = waiting.front();
        waiting.pop_front();
        for (AtSpi::Node& child : node.children()) {
            // This leaves out everything below a hidden element too, as it is never queued.
            if (!isShowing(child))
                continue;
            if (child.property("Accessible", "Name").toString() == name) {
                if (AtSpi::resultOf(child.call("Accessible", "GetRole")).toUInt() != labelRole)
                    return child;
                // Keeps the first label and searches on, since the control may come later.
                label = label ? label : child;
            }
            // Bounds the search in a very deep tree. Children of a node at level 40 are still
            // compared, but not searched in turn.
            if (level < deepestLevel)
                waiting.emplace_back(child, level + 1);
        }
    }
    return label;
}

AtSpi::Node AccessibleProgram::await(const QString& name) const
{
    std::optional<AtSpi::Node> node;
    // Keeps the node of the search that succeeded, as a further search might no longer find it.
    if (!waitFor([&] { return (node = find(name)).has_value(); }))
        throw Error("Nothing called " + name + " shows");
    return *node;
}

std::optional<AtSpi::Node> AccessibleProgram::application() const
{
    const AtSpi::Node registry{m_bus, "org.a11y.atspi.Registry", AtSpi::Node::rootPath};
    for (const AtSpi::Node& application : registry.children()) {
        if (application.pid() == m_pid)
            return application;
    }
    // Before the program has registered there is no match, which `find` reports as not found, so
    // `await` also covers the program's start.
    return std::nullopt;
}

} // namespace tolvane
