/*
 * Reads a file's sound in blocks at the target rate and reports decoder failures as AudioError.
 * The constructor already reads the duration and opens the decoder, so it can throw before next()
 * is called.
 */
#include "TolvaneCore/Audio/AudioFileStream.h"

#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Media/AudioDecoder.h"

namespace tolvane {
namespace {

auto withAudioErrors(const auto& work)
{
    // A conversion failure keeps its own kind, while other platform errors become a file error
    // with their description.
    try {
        return work();
    } catch (const ConversionError&) {
        throw AudioError::converter();
    } catch (const PlatformError& error) {
        throw AudioError::file(error.description());
    }
}

} // namespace

// At 16000 Hz, blocks of 10 s hold 160000 samples.
AudioFileStream::AudioFileStream(const QString& path, Seconds blockSeconds)
    : m_blockSamples(Numbers::toInteger(blockSeconds.count() * TargetAudio::sampleRate)),
      m_duration(withAudioErrors([&] { return AudioDecoder::duration(path); })),
      m_decoder(withAudioErrors([&] { return std::make_unique<AudioDecoder>(path, TargetAudio::sampleRate); }))
{}

// Defined here because the header only declares AudioDecoder, and unique_ptr needs the full type
// to delete it.
AudioFileStream::~AudioFileStream() = default;

std::optional<QByteArray> AudioFileStream::next()
{
    QByteArray block = withAudioErrors([&] { return m_decoder->read(m_blockSamples); });
    if (block.isEmpty())
        return std::nullopt;
    return block;
}

QByteArray AudioFileReader::pcm16(const QString& path)
{
    // The block length sets the size of the steps, not the result, which is held in memory as a
    // whole.
    AudioFileStream stream(path, 10s);
    QByteArray pcm;
    while (const auto block = stream.next())
        pcm += *block;
    return pcm;
}

} // namespace tolvane
