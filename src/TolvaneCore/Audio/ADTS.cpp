/*
 * Shortens a raw AAC stream without decoding it, by stepping from header to header and adding up
 * durations. The cut falls on a frame boundary, so the result still consists of whole frames.
 */
#include "TolvaneCore/Audio/ADTS.h"

#include <array>
#include <optional>

namespace tolvane::ADTS {
namespace {

constexpr int headerBytes = 7;
constexpr double samplesPerBlock = 1024;
// Indexed by the header's four-bit rate field. The 13 entries cover 0 to 12, and 13 to 15 are
// refused.
constexpr std::array sampleRates{96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                 22050, 16000, 12000, 11025, 8000,  7350};

struct Frame {
    qsizetype bytes = 0;
    Seconds duration{};
};

std::optional<Frame> firstFrame(QByteArrayView data)
{
    if (data.size() < headerBytes)
        return std::nullopt;
    const auto* header = reinterpret_cast<const quint8*>(data.data());
    const bool hasSyncWord = header[0] == 0xFF && header[1] >= 0xF0;
    const std::size_t rateIndex = (header[2] >> 2) & 0x0F;
    // The 13-bit length is spread over three bytes and includes the header. With low bits 0, then
    // 0x2E and 0x20, it is 46 * 8 + 1 = 369 bytes.
    const int bytes = (header[3] & 0x03) << 11 | header[4] << 3 | header[5] >> 5;
    const int blocks = (header[6] & 0x03) + 1;
    if (!hasSyncWord || rateIndex >= sampleRates.size() || bytes < headerBytes || bytes > data.size())
        return std::nullopt;
    return Frame{bytes, Seconds(blocks * samplesPerBlock / sampleRates[rateIndex])};
}

} // namespace

QByteArray prefix(const QByteArray& data, Seconds seconds)
{
    qsizetype position = 0;
    Seconds total = 0s;
    // A valid frame has at least 7 bytes and ends within the data, so the position moves forward
    // and stays in range. At the very end the empty rest gives no frame.
    while (const auto frame = firstFrame(QByteArrayView(data).sliced(position))) {
        total += frame->duration;
        // At 16000 Hz a one-block frame lasts 64 ms, so one second keeps 15 frames (960 ms); the
        // 16th would reach 1024 ms.
        if (total > seconds)
            break;
        position += frame->bytes;
    }
    return data.left(position);
}

} // namespace tolvane::ADTS
