/*
 * Bytes of any length go in through `append`, the chunker holds back what does not yet fill a
 * chunk, and a last `flush` hands that tail to the chunk handler alone.
 */
#include "TolvaneCore/Audio/ChunkFeed.h"

#include "TolvaneCore/Audio/TargetAudio.h"

namespace tolvane {

void ChunkFeed::append(QByteArrayView pcm)
{
    for (const QByteArray& chunk : m_chunker.append(pcm))
        deliver(chunk);
}

void ChunkFeed::flush()
{
    if (const auto remainder = m_chunker.flush())
        deliverRest(*remainder);
}

void ChunkFeed::deliver(const QByteArray& chunk) const
{
    if (m_onChunk)
        m_onChunk(chunk);
    if (m_onLevel)
        m_onLevel(TargetAudio::level(chunk));
}

void ChunkFeed::deliverRest(const QByteArray& rest) const
{
    if (m_onChunk)
        m_onChunk(rest);
}

} // namespace tolvane
