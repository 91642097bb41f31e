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
    m_queue.drain();
    m_feed.flush();
}

const RecordStream& CaptureRun::record(const SoundSource& device)
{
    closeStream();
    m_device = device;
    m_receiver = std::make_unique<QObject>();
    RecordStream::Handlers handlers{
        .onSound = [this](const QByteArray& pcm) { m_queue.post([this, pcm] { m_feed.append(pcm); }); },
        .onLoss = onMainThread(m_receiver.get(),
                               [this, onLoss = m_onLoss](const RecordStream::Loss& loss) {
                                   closeStream();
                                   onLoss(loss);
                               }),
    };
    m_stream = std::make_unique<RecordStream>(device, TargetAudio::sampleRate, m_purpose, std::move(handlers));
    return *m_stream;
}

void CaptureRun::pause()
{
    closeStream();
    m_queue.post([this] { m_feed.flush(); });
}

void CaptureRun::closeStream()
{
    m_stream.reset();
    m_receiver.reset();
}

} // namespace tolvane
