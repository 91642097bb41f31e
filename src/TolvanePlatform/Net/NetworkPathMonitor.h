#pragma once

#include <QObject>

#include <functional>

namespace tolvane {

/// Says whether there is a way out of this machine: once at the start, then whenever that may have changed.
/// It asks the desktop's network service, or the kernel where there is none. Lives on the main thread.
class NetworkPathMonitor : public QObject {
public:
    using Handler = std::function<void(bool usable)>;

    /// `onUpdate` is called from the event loop, never from this constructor.
    explicit NetworkPathMonitor(Handler onUpdate);

private:
    bool followNetworkService();
    void followKernelRoutes();

    Handler m_onUpdate;
};

} // namespace tolvane
