#pragma once

#include "TolvaneCore/Audio/CaptureSource.h"
#include "TolvaneCore/Audio/PCMChunker.h"

namespace tolvane {

/// Hands one run's sound to the chunk and level handlers that its source had at the start.
class ChunkFeed {
public:
    explicit ChunkFeed(const CaptureSource& source) : m_onChunk(source.onChunk), m_onLevel(source.onLevel) {}

    /// Cuts `pcm` into chunks, and hands over each that it completes.
    void append(QByteArrayView pcm);
    /// Delivers the unfinished chunk, without a level.
    void flush();

    /// For sound that was cut elsewhere: a whole chunk, with its level.
    void deliver(const QByteArray& chunk) const;
    /// The end of such sound, shorter than a chunk, without a level.
    void deliverRest(const QByteArray& rest) const;

private:
    std::function<void(const QByteArray&)> m_onChunk;
    std::function<void(float)> m_onLevel;
    PCMChunker m_chunker;
};

} // namespace tolvane
