#pragma once

#include "TolvaneCore/Audio/CaptureSource.h"
#include "TolvaneCore/Audio/ChunkFeed.h"

#include <exception>

namespace tolvane {

/// A microphone or system sound that hears what the test plays. Its handlers run on the test's thread.
class FakeCapture final : public CaptureSource {
public:
    CaptureAccess grantedAccess = CaptureAccess::authorized;
    /// Thrown by `start`.
    std::exception_ptr startError;

    int starts = 0;
    std::optional<QString> requestedDevice;

    ~FakeCapture() override { stop(); }

    /// Delivers whole chunks with their levels, and keeps the remainder for `stop`. Nothing is heard while idle.
    void play(const QByteArray& pcm);
    void interrupt(const QString& sentence) const;

    [[nodiscard]] CaptureAccess access() const override { return grantedAccess; }
    void start(const std::optional<QString>& deviceUID) override;
    void stop() override;
    [[nodiscard]] bool isRunning() const override { return m_feed.has_value(); }

private:
    std::optional<ChunkFeed> m_feed;
    std::function<void(const QString&)> m_onInterruption;
};

} // namespace tolvane
