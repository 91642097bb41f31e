#pragma once

#include "TolvanePlatform/Net/NetworkPathMonitor.h"

#include <functional>
#include <optional>
#include <utility>

namespace tolvane {

/// Tells the network's return from its other changes. Being up from the start is no return.
class NetworkReturn {
public:
    /// Whether this update ends an outage.
    [[nodiscard]] bool update(bool satisfied) { return std::exchange(m_wasSatisfied, satisfied) == false && satisfied; }

private:
    std::optional<bool> m_wasSatisfied;
};

/// Calls back when the network returns, so that postponed transcripts need not sit out their wait.
/// Lives, and calls back, on the main thread.
class FinalTranscriptNetworkWatcher {
public:
    explicit FinalTranscriptNetworkWatcher(std::function<void()> onReturn)
        : m_monitor([network = NetworkReturn(), onReturn = std::move(onReturn)](bool usable) mutable {
              if (network.update(usable))
                  onReturn();
          })
    {}

private:
    NetworkPathMonitor m_monitor;
};

} // namespace tolvane
