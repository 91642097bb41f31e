#pragma once

#include "TolvaneCore/Audio/CaptureSource.h"
#include "TolvaneCore/Audio/PCMChunker.h"

namespace tolvane {

/// Hands one run's sound to the chunk and level handlers that its source had at the start.
class ChunkFeed {
public:
    explicit ChunkFeed(const CaptureSource& source) : m_onChunk(source.onChunk), m_onLevel(source.onLevel) {}

    void append(QByteArrayView pcm);
    /// Delivers the unfinished chunk, without a level.
    void flush();

private:
    std::function<void(const QByteArray&)> m_onChunk;
    std::function<void(float)> m_onLevel;
    PCMChunker m_chunker;
};

} // namespace tolvane
