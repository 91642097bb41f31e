#pragma once

#include "TolvaneCore/Audio/ChunkFeed.h"
#include "TolvanePlatform/Base/SerialQueue.h"
#include "TolvanePlatform/Sound/RecordStream.h"

#include <QObject>

namespace tolvane {

/// A capture from its start to its stop: one stream of chunks, from one device after another.
/// Destroying it delivers all that was heard.
class CaptureRun {
public:
    using LossHandler = std::function<void(const RecordStream::Loss&)>;

    /// `purpose` names the recording in the desktop's mixer. `onLoss` runs on the main thread, when the device being
    /// recorded is lost, and may destroy the run.
    CaptureRun(const CaptureSource& source, const char* purpose, LossHandler onLoss);
    ~CaptureRun();

    /// Leaves the previous device for this one. Throws `SoundError`.
    const RecordStream& record(const SoundSource& device);
    /// Leaves the device, and delivers the unfinished chunk.
    void pause();

    /// The device that was last asked for, lost or not.
    [[nodiscard]] const SoundSource& device() const { return m_device; }
    [[nodiscard]] bool isRecording() const { return m_stream != nullptr; }

private:
    void closeStream();

    const char* m_purpose;
    LossHandler m_onLoss;
    /// Used by the sound server's thread while a stream is open, and by the owner's otherwise. The server sends a
    /// few milliseconds at a time, so only whole chunks go on to the queue.
    PCMChunker m_cutter;
    ChunkFeed m_feed;
    SerialQueue m_queue{"capture"};
    SoundSource m_device;
    /// Goes with its stream, and takes news of that stream that is still on its way along.
    std::unique_ptr<QObject> m_receiver;
    std::unique_ptr<RecordStream> m_stream;
};

} // namespace tolvane
