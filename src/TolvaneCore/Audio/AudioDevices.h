#pragma once

#include <QString>

#include <vector>

namespace tolvane {

/// A microphone that the user can choose.
struct InputDevice {
    /// Outlasts a restart, so it is what the settings store.
    QString uid;
    QString name;
    quint32 deviceID = 0;

    bool operator==(const InputDevice&) const = default;
};

namespace AudioDevices {

/// In the sound server's order; none when there is no server. Safe on the main thread.
[[nodiscard]] std::vector<InputDevice> inputs();

} // namespace AudioDevices
} // namespace tolvane
