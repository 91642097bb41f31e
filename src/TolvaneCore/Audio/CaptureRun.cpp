/*
 * Carries sound from the server's thread to the feed: the stream's handler cuts it into chunks,
 * and a serial queue delivers them in order. Recording, pausing and destruction all close the
 * stream first, because the cutter has no lock and must not be used by two threads.
 */
#include "TolvaneCore/Audio/CaptureRun.h"

#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvanePlatform/Base/Background.h"

namespace tolvane {

CaptureRun::CaptureRun(const CaptureSource& source, const char* purpose, LossHandler onLoss)
    : m_purpose(purpose), m_onLoss(std::move(onLoss)), m_feed(source)
{}

CaptureRun::~CaptureRun()
{
    closeStream();
    // Queued chunks go out before the rest, which was heard last.
    m_queue.drain();
    if (const auto rest = m_cutter.flush())
        m_feed.deliverRest(*rest);
}

const RecordStream& CaptureRun::record(const SoundSource& device)
{
    // The cutter is not flushed here, so a chunk begun on the old device is filled up from the new
    // one.
    closeStream();
    m_device = device;
    m_receiver = std::make_unique<QObject>();
    RecordStream::Handlers handlers{
        .onSound =
            [this](QByteArrayView pcm) {
                for (QByteArray& chunk : m_cutter.append(pcm))
                    m_queue.post([this, chunk = std::move(chunk)] { m_feed.deliver(chunk); });
            },
        .onLoss = onMainThread(m_receiver.get(),
                               [this, onLoss = m_onLoss](const RecordStream::Loss& loss) {
                                   closeStream();
                                   // Comes last because it may destroy the run; nothing here may
                                   // use `this` afterwards.
                                   onLoss(loss);
                               }),
    };
    m_stream = std::make_unique<RecordStream>(device, TargetAudio::sampleRate, m_purpose, std::move(handlers));
    return *m_stream;
}

void CaptureRun::pause()
{
    closeStream();
    // Posted rather than delivered directly, so that it follows the chunks still waiting.
    if (auto rest = m_cutter.flush())
        m_queue.post([this, rest = std::move(*rest)] { m_feed.deliverRest(rest); });
}

void CaptureRun::closeStream()
{
    // The stream goes first, so it cannot report to a receiver that is already gone.
    m_stream.reset();
    m_receiver.reset();
}

} // namespace tolvane
