#pragma once

#include "TolvaneCore/Audio/AudioError.h"
#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace tolvane {

class AudioDecoder;

/// The sound of an audio or video file as `TargetAudio`, block by block. Every failure is an `AudioError`.
class AudioFileStream {
public:
    AudioFileStream(const QString& path, Seconds blockSeconds);
    ~AudioFileStream();

    [[nodiscard]] Seconds duration() const { return m_duration; }

    /// A whole block, a shorter last one, and then nothing. A file that breaks off after some sound simply ends.
    [[nodiscard]] std::optional<QByteArray> next();

private:
    qsizetype m_blockSamples;
    Seconds m_duration;
    std::unique_ptr<AudioDecoder> m_decoder;
};

namespace AudioFileReader {

/// A whole short file as `TargetAudio`. Throws `AudioError`.
[[nodiscard]] QByteArray pcm16(const QString& path);

} // namespace AudioFileReader
} // namespace tolvane
