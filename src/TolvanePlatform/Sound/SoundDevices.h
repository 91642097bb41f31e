#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tolvane {

/// Something that can be recorded.
struct SoundSource {
    /// Stays the same when the device is plugged in again.
    QString name;
    /// For people to read.
    QString description;
    /// New each time the device appears.
    quint32 index = 0;

    bool operator==(const SoundSource& other) const { return name == other.name && index == other.index; }
};

/// What the sound server offers. PulseAudio and PipeWire both speak its protocol.
struct SoundDevices {
    bool serverAnswers = false;
    /// In the server's order. Monitors of outputs are not among them.
    std::vector<SoundSource> microphones;
    std::optional<SoundSource> defaultMicrophone;
    /// Hears what the default output plays.
    std::optional<SoundSource> outputMonitor;

    /// Answers from memory, which the server keeps up to date. Only a call that finds no connection asks for one, and
    /// waits a second at most.
    [[nodiscard]] static SoundDevices current();

    bool operator==(const SoundDevices&) const = default;
};

/// Tells of each change in `SoundDevices` while it lives, and meanwhile keeps calling a server that went away.
class SoundDevicesWatch {
public:
    /// `onChange` runs on the connection's thread, and must only pass the news on.
    explicit SoundDevicesWatch(std::function<void()> onChange);
    SoundDevicesWatch(const SoundDevicesWatch&) = delete;
    SoundDevicesWatch& operator=(const SoundDevicesWatch&) = delete;
    ~SoundDevicesWatch();

private:
    std::function<void()> m_onChange;
};

} // namespace tolvane
