/*
 * Passes what a test plays through a `ChunkFeed` that exists only between `start` and `stop`, so
 * its presence is also the running state.
 */
#include "support/Audio/FakeCapture.h"

#include "TolvaneCore/Audio/AudioError.h"

namespace tolvane {

void FakeCapture::play(const QByteArray& pcm)
{
    if (m_feed)
        m_feed->append(pcm);
}

void FakeCapture::interrupt(const QString& sentence) const
{
    if (const auto handler = m_onInterruption; handler && isRunning())
        handler(sentence);
}

void FakeCapture::start(const std::optional<QString>& deviceUID)
{
    if (startError)
        std::rethrow_exception(startError);
    if (grantedAccess != CaptureAccess::authorized)
        throw grantedAccess == CaptureAccess::noDevice ? AudioError::noInputDevice() : AudioError::permissionDenied();
    stop();
    ++starts;
    requestedDevice = deviceUID;
    m_feed.emplace(*this);
    // Copied here, so a handler set later counts from the next start.
    m_onInterruption = onInterruption;
}

void FakeCapture::stop()
{
    // The feed is taken out before it is flushed, so handlers that run now already see the capture
    // as stopped.
    if (auto feed = std::exchange(m_feed, std::nullopt))
        feed->flush();
}

} // namespace tolvane
