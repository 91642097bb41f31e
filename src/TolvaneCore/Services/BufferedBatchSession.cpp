/*
 * Gathers a take's audio under a lock and hands it to the batch transcriber in one call at the
 * end.
 */
#include "TolvaneCore/Services/BufferedBatchSession.h"

#include "TolvaneCore/Audio/PCM.h"

namespace tolvane {

BufferedBatchSession::BufferedBatchSession(std::shared_ptr<BatchTranscriber> transcriber, TranscriptionConfig config)
    : m_transcriber(std::move(transcriber)), m_config(std::move(config)), m_audio(PCM::takeBuffer())
{}

void BufferedBatchSession::append(QByteArrayView pcm)
{
    const std::scoped_lock lock(m_mutex);
    m_audio.append(pcm);
}

TranscriptResult BufferedBatchSession::finish(Seconds timeout, const std::stop_token& stop)
{
    constexpr Seconds leastBudget = 5s;
    constexpr double budgetPerSecondOfAudio = 0.05;

    std::unique_lock lock(m_mutex);
    // Working on a copy frees the lock before the slow call, so `append` and `cancel` need not
    // wait for it.
    const QByteArray audio = m_audio;
    lock.unlock();

    const Seconds length = Seconds(audio.size() / 2) / m_config.sampleRate;
    // For 600 s of audio this is 5 + 0.05 * 600 = 35 s: a `timeout` of 10 s is raised to 35 s, one
    // of 60 s stands.
    const Seconds budget = std::max(leastBudget + budgetPerSecondOfAudio * length, timeout);
    return m_transcriber->transcribe(audio, m_config, budget, stop);
}

void BufferedBatchSession::cancel()
{
    const std::scoped_lock lock(m_mutex);
    m_audio.clear();
}

} // namespace tolvane
