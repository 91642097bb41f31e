#pragma once

#include "TolvanePlatform/Base/Time.h"
#include "TolvanePlatform/Media/MediaError.h"

#include <QByteArray>

#include <memory>

namespace tolvane {

/// Reads the sound of an audio or video file as 16-bit mono samples, a little at a time.
///
/// The format is told by content, and a playlist is refused. Damaged packets are passed over, and a file that breaks
/// off ends there. Every failure is a `PlatformError`.
class AudioDecoder {
public:
    /// `rate` need not be a whole number.
    AudioDecoder(const QString& path, double rate);
    ~AudioDecoder();

    /// The true length, also of a file that does not state it.
    [[nodiscard]] static Seconds duration(const QString& path);

    /// The next `count` samples; fewer only at the end. Throws when the file gives errors and no sound at all.
    [[nodiscard]] QByteArray read(qsizetype count);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tolvane
