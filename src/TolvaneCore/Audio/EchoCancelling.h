#pragma once

#include <QtGlobal>

#include <memory>
#include <span>

namespace tolvane {

/// One stream of echo cancellation. It learns the room as it goes, so frames are fed in time order.
class EchoFrames {
public:
    virtual ~EchoFrames() = default;

    /// Samples in a frame.
    [[nodiscard]] virtual int frameLength() const = 0;

    /// Takes the echo of `far`, which the loudspeaker played, out of `near`, which the microphone heard at the same
    /// moment. Each is one frame. Returns whether the frames were accepted.
    [[nodiscard]] virtual bool process(std::span<const qint16> far, std::span<qint16> near) = 0;
};

/// An echo-cancelling engine. Its streams are independent of each other.
class EchoCancelling {
public:
    virtual ~EchoCancelling() = default;

    /// Null when the engine cannot work at this rate.
    [[nodiscard]] virtual std::unique_ptr<EchoFrames> makeFrames(int sampleRate) const = 0;
};

} // namespace tolvane
