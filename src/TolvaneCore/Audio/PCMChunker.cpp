/*
 * Gathers incoming bytes in `m_pending`, which carries an unfinished chunk from one `append` to
 * the next until `flush` takes it.
 */
#include "TolvaneCore/Audio/PCMChunker.h"

#include "TolvaneCore/Audio/TargetAudio.h"

#include <utility>

namespace tolvane {

std::vector<QByteArray> PCMChunker::append(QByteArrayView pcm)
{
    std::vector<QByteArray> chunks;
    while (!pcm.isEmpty()) {
        if (m_pending.isEmpty())
            m_pending.reserve(TargetAudio::chunkBytes);
        // With 1500 bytes pending and 400 arriving, 100 complete the chunk and 300 start the next.
        const qsizetype taken = std::min(pcm.size(), TargetAudio::chunkBytes - m_pending.size());
        m_pending.append(pcm.first(taken));
        pcm = pcm.sliced(taken);
        if (m_pending.size() == TargetAudio::chunkBytes)
            chunks.push_back(std::exchange(m_pending, {}));
    }
    return chunks;
}

std::optional<QByteArray> PCMChunker::flush()
{
    if (m_pending.isEmpty())
        return std::nullopt;
    return std::exchange(m_pending, {});
}

} // namespace tolvane
