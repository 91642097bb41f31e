#include "Tolvane/Dictation/TakeSound.h"

#include "TolvaneCore/Audio/PCM.h"

namespace tolvane {

void TakeSound::append(QByteArrayView pcm)
{
    const std::scoped_lock lock(m_mutex);
    if (m_run) {
        m_run->append(pcm);
        return;
    }
    if (m_kept.capacity() == 0)
        m_kept = PCM::takeBuffer();
    m_kept.append(pcm);
}

void TakeSound::handTo(std::shared_ptr<DictationRun> run)
{
    // Under the lock, so that a chunk arriving meanwhile reaches the run after the kept sound and not before it.
    const std::scoped_lock lock(m_mutex);
    m_run = std::move(run);
    m_run->append(std::exchange(m_kept, {}));
}

Seconds TakeSound::recordedSeconds() const
{
    const std::scoped_lock lock(m_mutex);
    return m_run ? m_run->recordedSeconds() : PCM::seconds(m_kept);
}

} // namespace tolvane
