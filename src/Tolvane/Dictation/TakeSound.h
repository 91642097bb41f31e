#pragma once

#include "TolvaneCore/Dictation/DictationRun.h"

#include <mutex>

namespace tolvane {

/// The sound of one take on its way to the take's run. Until the take has a run, which waits for the keys, the sound
/// is kept here; the run then gets all of it, and whatever comes after. Any thread may call it.
class TakeSound {
public:
    /// Returns at once.
    void append(QByteArrayView pcm);
    /// Only once. From now on the sound goes to `run`, beginning with what was kept.
    void handTo(std::shared_ptr<DictationRun> run);

    [[nodiscard]] Seconds recordedSeconds() const;

private:
    mutable std::mutex m_mutex;
    QByteArray m_kept;
    std::shared_ptr<DictationRun> m_run;
};

} // namespace tolvane
