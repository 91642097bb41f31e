#include "TolvanePlatform/Net/NetworkPathMonitor.h"

#include "TolvanePlatform/Base/FileDescriptor.h"

#include <QNetworkInformation>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <memory>

#include <arpa/inet.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace tolvane {
namespace {

using Reachability = QNetworkInformation::Reachability;

/// `Site` counts, because it is also what a working network that blocks the service's own probe looks like.
bool isUsable(Reachability reachability)
{
    return reachability == Reachability::Online || reachability == Reachability::Site;
}

/// Connecting a datagram socket looks the route up and sends nothing.
template <class Address>
bool hasRouteTo(int family, const Address& address)
{
    const FileDescriptor probe(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    return probe.isOpen() && ::connect(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// Only a default route leads to the addresses that are set aside for documentation.
bool hasDefaultRoute()
{
    constexpr in_port_t anyPort = 9;
    sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(anyPort)};
    sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_port = htons(anyPort)};
    ::inet_pton(AF_INET, "203.0.113.1", &v4.sin_addr);
    ::inet_pton(AF_INET6, "2001:db8::1", &v6.sin6_addr);
    return hasRouteTo(AF_INET, v4) || hasRouteTo(AF_INET6, v6);
}

/// A socket that becomes readable when a link, an address or a route changes; closed when the kernel refuses one.
FileDescriptor subscribeToRoutes()
{
    FileDescriptor changes(::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE));
    const sockaddr_nl groups{.nl_family = AF_NETLINK,
                             .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE};
    if (!changes.isOpen() || ::bind(changes.get(), reinterpret_cast<const sockaddr*>(&groups), sizeof groups) != 0)
        return {};
    return changes;
}

void discardMessages(const FileDescriptor& changes)
{
    std::array<char, 1> start{};
    // ENOBUFS says that messages were lost, which does not matter to someone who does not read them.
    while (::recv(changes.get(), start.data(), start.size(), 0) >= 0 || errno == ENOBUFS) {
    }
}

} // namespace

NetworkPathMonitor::NetworkPathMonitor(Handler onUpdate) : m_onUpdate(std::move(onUpdate))
{
    const auto start = [this] {
        if (!followNetworkService())
            followKernelRoutes();
    };
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

bool NetworkPathMonitor::followNetworkService()
{
    if (!QNetworkInformation::loadBackendByName(u"networkmanager"))
        return false;
    const auto* service = QNetworkInformation::instance();
    if (service->reachability() == Reachability::Unknown)
        return false;
    connect(service, &QNetworkInformation::reachabilityChanged, this,
            [this](Reachability reachability) { m_onUpdate(isUsable(reachability)); });
    m_onUpdate(isUsable(service->reachability()));
    return true;
}

void NetworkPathMonitor::followKernelRoutes()
{
    if (const auto changes = std::make_shared<FileDescriptor>(subscribeToRoutes()); changes->isOpen()) {
        auto* notifier = new QSocketNotifier(changes->get(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, notifier, [this, changes] {
            discardMessages(*changes);
            m_onUpdate(hasDefaultRoute());
        });
    }
    m_onUpdate(hasDefaultRoute());
}

} // namespace tolvane
