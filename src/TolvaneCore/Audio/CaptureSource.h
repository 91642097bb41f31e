#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tolvane {

/// Whether a source can be heard on this desktop, or else what is missing.
enum class CaptureAccess { authorized, noSoundServer, noDevice };

/// Live sound as `TargetAudio`. It is owned and called on the main thread, which a dead sound server cannot freeze.
/// Destroying a source stops it.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;

    // `start` takes a copy of the three handlers, so a change counts from the next start.

    /// Gets each 50 ms chunk, in order, on the source's own thread, and a shorter remainder before `stop` returns.
    std::function<void(const QByteArray&)> onChunk;
    /// Gets each whole chunk's `TargetAudio::level`, on the same thread.
    std::function<void(float)> onLevel;
    /// Gets a sentence for the user, on the main thread, when the microphone in use is lost. It may call `stop`.
    std::function<void(const QString&)> onInterruption;

    [[nodiscard]] virtual CaptureAccess access() const = 0;

    /// Throws a `CodedError` when there is nothing to listen to. `deviceUID` chooses among the microphones.
    virtual void start(const std::optional<QString>& deviceUID) = 0;
    /// No handler runs once this has returned. Harmless when idle.
    virtual void stop() = 0;

    [[nodiscard]] virtual bool isRunning() const = 0;
};

} // namespace tolvane
