#include "TolvanePlatform/Desktop/AtSpi/FocusSearch.h"

#include "TolvanePlatform/Base/Clock.h"

namespace tolvane::AtSpi {
namespace {

constexpr Seconds searchLimit = 1s;
constexpr int deepestLevel = 64;

bool limitTo(Node& node, Seconds end)
{
    node.limit = end - Clock::system().uptime();
    return node.limit > 0s;
}

std::optional<Node> searchBelow(Node parent, int level, Seconds end)
{
    if (level > deepestLevel || !limitTo(parent, end))
        return std::nullopt;
    for (Node& child : parent.children()) {
        if (!limitTo(child, end))
            break;
        const States states = child.states().value_or(States{});
        if (!states.has(level == 0 ? State::active : State::showing))
            continue;
        const bool isFocused = states.has(State::focused);
        // A container may claim the focus along with the control in it. Lists and tables can be endless.
        if (!states.has(State::managesDescendants) && !(isFocused && states.has(State::editable))) {
            if (auto found = searchBelow(child, level + 1, end))
                return found;
        }
        if (isFocused)
            return Node{child.bus, child.application, child.path};
    }
    return std::nullopt;
}

} // namespace

std::optional<Node> searchForFocus(const QDBusConnection& bus, qint32 pid)
{
    const Seconds end = Clock::system().uptime() + searchLimit;
    for (const Node& application : Node{bus, "org.a11y.atspi.Registry", Node::rootPath, searchLimit}.children()) {
        if (application.pid() != pid)
            continue;
        if (auto found = searchBelow(application, 0, end))
            return found;
    }
    return std::nullopt;
}

} // namespace tolvane::AtSpi
