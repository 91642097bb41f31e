#pragma once

#include "TolvanePlatform/Base/Time.h"
#include "TolvanePlatform/Sound/SoundDevices.h"
#include "TolvanePlatform/Sound/SoundError.h"

#include <QByteArray>

#include <memory>

namespace tolvane {

/// Records one source as 16-bit little-endian mono samples while it lives. It is never moved to another source.
class RecordStream {
public:
    struct Loss {
        SoundError error;
        /// False when the stream never worked, so that opening it again is unlikely to help.
        bool heardSound = false;
    };

    /// The handlers run on the connection's thread, never after the stream's end, and must only pass things on.
    struct Handlers {
        /// Gets the sound as it comes, often a few milliseconds at a time. The bytes last only for the call.
        std::function<void(QByteArrayView)> onSound;
        /// The last call. By then `SoundDevices::current` knows whether the source is still there.
        std::function<void(const Loss&)> onLoss;
    };

    /// Sends the request and returns. `purpose` shows in the desktop's mixer. Throws `SoundError`.
    RecordStream(const SoundSource& source, int sampleRate, const char* purpose, Handlers handlers);
    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;
    ~RecordStream();

    /// Throws `SoundError` if the server refuses the stream within `patience`.
    void awaitAnswer(Seconds patience) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace tolvane
