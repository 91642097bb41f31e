/*
 * Plays live and batch transcription from a script. Each session gets a copy of its provider, so
 * it keeps its script when the provider is gone, though the clock must outlive both. start()
 * stores the handler, append() counts bytes and reports partial texts, and finish() ends as the
 * behavior says.
 */
#include "support/Services/MockTranscription.h"

namespace tolvane {
namespace {

constexpr int sampleRate = 16000;
// Half a second: 8000 samples of 2 bytes each.
constexpr qsizetype bytesPerPartial = 16000;

} // namespace

MockTranscriptionProvider::MockTranscriptionProvider(QString id, Behavior behavior, QStringList partials, Clock& clock)
    : m_id(std::move(id)), m_behavior(std::move(behavior)), m_partials(std::move(partials)), m_clock(clock)
{}

std::shared_ptr<TranscriptionSession> MockTranscriptionProvider::makeSession(const TranscriptionConfig&)
{
    return std::make_shared<MockSession>(*this);
}

void MockSession::start(PartialHandler onPartial, const std::stop_token&)
{
    if (const auto error = failure())
        std::rethrow_exception(error);
    const std::scoped_lock lock(m_mutex);
    m_onPartial = std::move(onPartial);
}

void MockSession::append(QByteArrayView pcm)
{
    std::unique_lock lock(m_mutex);
    const qsizetype dueBefore = m_bytes / bytesPerPartial;
    m_bytes += pcm.size();
    const qsizetype due = m_bytes / bytesPerPartial;
    // Copied so that it can be called after unlocking, which lets the handler call back into the
    // session without a deadlock.
    const PartialHandler onPartial = m_onPartial;
    lock.unlock();

    // Going from 15000 to 17000 bytes raises the count from 0 to 1 and reports the first text. A
    // chunk that crosses several boundaries reports only the last one's text, and nothing comes
    // once the list is used up.
    if (onPartial && due > dueBefore && due <= m_provider.m_partials.size())
        onPartial(m_provider.m_partials[due - 1]);
}

TranscriptResult MockSession::finish(Seconds timeout, const std::stop_token& stop)
{
    // FailOnStart fails here too, because failure() looks only at the behavior.
    if (const auto error = failure())
        std::rethrow_exception(error);
    if (const auto* failing = std::get_if<MockTranscriptionProvider::FailOnFinish>(&m_provider.m_behavior))
        throw failing->error;
    if (const auto* answer = std::get_if<MockTranscriptionProvider::Text>(&m_provider.m_behavior)) {
        const std::scoped_lock lock(m_mutex);
        return {answer->text, false, m_provider.m_id, Seconds(m_bytes) / (2 * sampleRate)};
    }
    // Only HangOnFinish gets this far. Without partial texts the index is -1, for which value()
    // gives an empty string.
    m_provider.m_clock.sleep(timeout, stop);
    return {m_provider.m_partials.value(m_provider.m_partials.size() - 1), true, m_provider.m_id};
}

std::exception_ptr MockSession::failure() const
{
    const auto* failing = std::get_if<MockTranscriptionProvider::FailOnStart>(&m_provider.m_behavior);
    return failing ? std::make_exception_ptr(failing->error) : nullptr;
}

MockBatchTranscriber::MockBatchTranscriber(QString id, std::variant<QString, TranscriptionError> result)
    : m_id(std::move(id)), m_result(std::move(result))
{}

TranscriptResult MockBatchTranscriber::transcribe(const QByteArray& pcm, const TranscriptionConfig&, Seconds,
                                                  const std::stop_token&)
{
    // Throws a copy, so that the stored error serves later calls as well.
    if (const auto* error = std::get_if<TranscriptionError>(&m_result))
        throw TranscriptionError(*error);
    return {std::get<QString>(m_result), false, m_id, Seconds(pcm.size() / 2) / sampleRate};
}

} // namespace tolvane
