#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tolvane {

/// Cuts a speaker's audio into chunks of about 30 s, each ending at a quiet point where there is one.
class MeetingChunker {
public:
    struct Chunk {
        /// From the start of the meeting.
        Seconds start = 0s;
        QByteArray pcm;

        [[nodiscard]] Seconds seconds() const;

        bool operator==(const Chunk&) const = default;
    };

    /// A chunk ends at `target`, or at a pause in the last `search` before it.
    explicit MeetingChunker(Seconds target = 30s, Seconds search = 5s);

    /// Returns the chunks that `pcm` completes, oldest first.
    ///
    /// With `arrivedAt`, the time since the start of the meeting, a hole in the audio counts as silence, so that later
    /// chunks keep to the clock. Chunks that lie wholly in such a hole are left out.
    [[nodiscard]] std::vector<Chunk> append(QByteArrayView pcm, std::optional<Seconds> arrivedAt = std::nullopt);

    /// Ends the stream with what is left, unless that is too short to hold a word.
    [[nodiscard]] std::optional<Chunk> flush();

    [[nodiscard]] static bool isSilent(QByteArrayView pcm);

private:
    void padUntil(Seconds time, std::vector<Chunk>& chunks);
    void cutFullChunks(std::vector<Chunk>& chunks);
    [[nodiscard]] qsizetype cutLength() const;
    [[nodiscard]] Chunk take(qsizetype length);

    qsizetype m_targetBytes;
    qsizetype m_searchWindows;
    QByteArray m_buffer;
    /// How many bytes of the stream came before the buffer.
    qint64 m_offset = 0;
};

} // namespace tolvane
