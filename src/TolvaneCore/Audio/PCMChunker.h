#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace tolvane {

/// Cuts a stream of sound into chunks of `TargetAudio::chunkBytes`, however it arrives.
class PCMChunker {
public:
    /// Returns the chunks that `pcm` completes, oldest first.
    [[nodiscard]] std::vector<QByteArray> append(QByteArrayView pcm);
    /// Hands over the unfinished chunk, if there is one.
    [[nodiscard]] std::optional<QByteArray> flush();

private:
    QByteArray m_pending;
};

} // namespace tolvane
