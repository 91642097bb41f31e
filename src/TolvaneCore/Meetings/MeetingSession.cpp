/*
 * Turns the audio of a running meeting into a live transcript. `feed` cuts each speaker's audio
 * into chunks and posts them to that speaker's queue, where `transcribe` requests the text and
 * `publish` adds it to the notes and tells the listener. `finish` flushes the chunkers, waits for
 * the queues and adds the summary. `m_mutex` guards the notes, lanes and failure details, and is
 * released during requests, waits and calls to the listener. Where both locks are needed,
 * `m_publishing` is taken first.
 */
#include "TolvaneCore/Meetings/MeetingSession.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Cancellation.h"

namespace tolvane {

// `m_notes` reads the start time from `m_setup`, since the parameter has been moved from by then.
MeetingSession::MeetingSession(Setup setup, Clock& clock)
    : m_setup(std::move(setup)), m_clock(clock), m_notes{.startedAt = m_setup.startedAt}
{}

MeetingSession::~MeetingSession()
{
    // Set before the stop, so that a request which the stop interrupts already finds it true and
    // ends without a retry or a gap line.
    m_closing = true;
    m_stop.request_stop();
}

void MeetingSession::setOnUpdate(UpdateHandler handler)
{
    const std::scoped_lock lock(m_mutex);
    m_onUpdate = std::move(handler);
}

void MeetingSession::setLanguage(std::optional<QString> code)
{
    const std::scoped_lock lock(m_mutex);
    m_language = std::move(code);
}

std::optional<QString> MeetingSession::language() const
{
    const std::scoped_lock lock(m_mutex);
    return m_language;
}

void MeetingSession::feed(QByteArrayView pcm, MeetingSpeaker speaker)
{
    // Taken before the lock, so that waiting for it does not make the audio seem to arrive later.
    const Seconds arrivedAt = secondsBetween(m_setup.startedAt, m_clock.now());
    const std::scoped_lock lock(m_mutex);
    // The first audio of a speaker creates the lane. Cutting and posting under one lock keeps that
    // speaker's chunks in order.
    for (auto& chunk : m_lanes[speaker].chunker.append(pcm, arrivedAt))
        enqueue(std::move(chunk), speaker);
}

MeetingNotes MeetingSession::finish(const std::optional<QString>& language, const std::stop_token& stop)
{
    // The meeting ends here, not when the service has caught up with it.
    const Seconds duration = secondsBetween(m_setup.startedAt, m_clock.now());
    transcribeRemainder(stop);

    MeetingNotes notes = current();
    notes.duration = duration;
    notes.language = language;
    // Works on a copy and without the lock, so the getters do not have to wait for the summary.
    const auto code = MeetingSummarizer::attachSummary(notes, m_setup.summaryTemplate, SummaryLength::short_,
                                                       m_setup.llm.get(), m_setup.model, m_setup.usage.get(), stop);
    const std::scoped_lock lock(m_mutex);
    m_notes = notes;
    m_summaryFailureCode = code;
    return notes;
}

MeetingNotes MeetingSession::current() const
{
    const std::scoped_lock lock(m_mutex);
    return m_notes;
}

int MeetingSession::failedChunks() const
{
    const std::scoped_lock lock(m_mutex);
    return m_failedChunks;
}

std::optional<QString> MeetingSession::lastFailure() const
{
    const std::scoped_lock lock(m_mutex);
    return m_lastFailure;
}

std::optional<DiagnosticsCode> MeetingSession::lastFailureCode() const
{
    const std::scoped_lock lock(m_mutex);
    return m_lastFailureCode;
}

std::optional<DiagnosticsCode> MeetingSession::summaryFailureCode() const
{
    const std::scoped_lock lock(m_mutex);
    return m_summaryFailureCode;
}

// Compares the whole text, without case and without punctuation or spaces at either end. " Thank
// you! " becomes "thank you" and matches, while "Thank you all" does not.
bool MeetingSession::isHallucination(const QString& text)
{
    static const QStringList phrases{"mulțumesc pentru vizionare",
                                     "mulțumesc pentru urmărire",
                                     "subtitrare realizată de",
                                     "thank you for watching",
                                     "thanks for watching",
                                     "abonați-vă",
                                     "subscribe",
                                     "mulțumesc",
                                     "thank you"};
    const auto isPadding = [](QChar unit) { return unit.isPunct() || Text::isSpace(unit); };
    const QString lowered = Text::composed(text.toLower());
    QStringView core = lowered;
    while (!core.isEmpty() && isPadding(core.front()))
        core = core.sliced(1);
    while (!core.isEmpty() && isPadding(core.back()))
        core.chop(1);
    return phrases.contains(core);
}

/// The caller holds the lock.
void MeetingSession::enqueue(MeetingChunker::Chunk chunk, MeetingSpeaker speaker)
{
    // The check for silence is part of the task, so it costs the thread that feeds audio nothing,
    // and a silent chunk causes no request.
    m_lanes.at(speaker).requests.post([this, chunk = std::move(chunk), speaker] {
        if (!MeetingChunker::isSilent(chunk.pcm))
            transcribe(chunk, speaker);
    });
}

void MeetingSession::transcribeRemainder(const std::stop_token& stop)
{
    // Passes the caller's stop on to the session's own, which the requests watch. It cannot be
    // taken back: later requests are refused too.
    const std::stop_callback giveUp(stop, [this] { m_stop.request_stop(); });
    std::vector<SerialQueue*> backlogs;
    {
        const std::scoped_lock lock(m_mutex);
        for (auto& [speaker, lane] : m_lanes) {
            if (auto chunk = lane.chunker.flush())
                enqueue(std::move(*chunk), speaker);
            backlogs.push_back(&lane.requests);
        }
    }
    // Waits without the lock, because the tasks need it to read the language and publish their
    // lines; holding it would be a deadlock. The pointers stay valid, as a `std::map` does not
    // move its elements.
    for (auto* backlog : backlogs)
        backlog->drain();
}

void MeetingSession::transcribe(const MeetingChunker::Chunk& chunk, MeetingSpeaker speaker)
{
    constexpr int attempts = 2;
    QString failure;
    std::optional<DiagnosticsCode> code;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        try {
            if (const QString text = requestText(chunk.pcm); !text.isEmpty() && !isHallucination(text))
                publish({speaker, chunk.start, text});
            // Empty or made-up text counts as success too: it leaves no line and is not tried
            // again.
            return;
        } catch (const std::exception& error) {
            if (m_closing)
                return;
            failure = describe(error);
            // An attempt without a code keeps the one from the attempt before.
            if (const auto outcome = DiagnosticsCode::outcome(std::current_exception()); outcome.code)
                code = outcome.code;
            Log::stt.error("Meeting chunk at %1s failed (attempt %2): %3", Numbers::fixed(chunk.start.count(), 6),
                           attempt, failure);
        }
    }
    // Recorded before the gap line is published, so a listener that asks for the failure count
    // finds this chunk included.
    recordFailure(failure, code);
    publish(MeetingSegment::gap(speaker, chunk.start));
}

QString MeetingSession::requestText(const QByteArray& pcm)
{
    constexpr Seconds timeout = 30s;
    throwIfStopped(m_stop.get_token());

    // Romanian and English are mixed freely in one meeting, so neither narrows the configured languages.
    TranscriptionConfig config = m_setup.config;
    // Read afresh for each request. "fr" replaces the configured languages with French alone,
    // while "ro", "en" or no choice leaves them as they are.
    if (const auto code = language(); code && *code != "ro" && *code != "en")
        config.languageCodes = {*code};

    const TranscriptResult result = m_setup.transcriber->transcribe(pcm, config, timeout, m_stop.get_token());
    // Recorded as soon as the request succeeds, so audio whose text is then dropped still counts
    // as used.
    if (m_setup.usage)
        m_setup.usage->recordAudio(result.provider, result.billedSeconds, m_clock.now());
    return Text::trimmed(result.text);
}

void MeetingSession::recordFailure(const QString& message, const std::optional<DiagnosticsCode>& code)
{
    const std::scoped_lock lock(m_mutex);
    ++m_failedChunks;
    m_lastFailure = message;
    // A failure without a code leaves the earlier code standing, so code and message may stem from
    // different chunks.
    if (code)
        m_lastFailureCode = code;
}

void MeetingSession::publish(const MeetingSegment& line)
{
    // One line at a time, or the listener could get the other speaker's older copy last and lose a line.
    const std::scoped_lock publishing(m_publishing);
    std::unique_lock lock(m_mutex);
    m_notes.add(line);
    const MeetingNotes notes = m_notes;
    // Copied under the lock and called after its release, so the listener may use the getters or
    // `setOnUpdate`. A handler that has just been replaced can therefore still get one last call.
    const UpdateHandler onUpdate = m_onUpdate;
    lock.unlock();
    if (onUpdate)
        onUpdate(notes);
}

} // namespace tolvane
