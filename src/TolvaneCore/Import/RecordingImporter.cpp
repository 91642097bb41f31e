/*
 * Transcribes a recording in chunks on several threads and gathers the result into meeting notes.
 * The calling thread reads blocks, cuts them into chunks and puts these into one channel; workers
 * take them, transcribe, and answer through a second channel. Notes and counters are touched by
 * the calling thread alone and so need no lock. Once no chunk is in flight, `conclude` decides
 * between an error and the notes, and adds the summary.
 */
#include "TolvaneCore/Import/RecordingImporter.h"

#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Meetings/MeetingChunker.h"
#include "TolvaneCore/Meetings/MeetingSession.h"
#include "TolvaneCore/Meetings/MeetingSummarizer.h"
#include "TolvanePlatform/Base/Cancellation.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace tolvane {
namespace {

constexpr Seconds chunkTimeout = 30s;
constexpr int failuresBeforeGivingUp = 4;

struct Heard {
    MeetingSegment segment;
};
struct Failed {
    QString message;
    MeetingSegment placeholder;
};
// `Empty` counts as finished but adds nothing to the notes. `Cancelled` counts neither as finished
// nor as failed.
struct Empty {};
struct Cancelled {};
using ChunkOutcome = std::variant<Heard, Failed, Empty, Cancelled>;

/// Hands values from threads to threads, oldest first, until it is closed.
template <class T>
class Channel {
public:
    void put(T value)
    {
        const std::scoped_lock lock(m_mutex);
        m_values.push_back(std::move(value));
        m_changed.notify_one();
    }

    /// False once it is closed and empty.
    bool take(T& value)
    {
        std::unique_lock lock(m_mutex);
        // Values still queued at closing are handed out first; only then does `take` return false.
        m_changed.wait(lock, [this] { return !m_values.empty() || m_closed; });
        if (m_values.empty())
            return false;
        value = std::move(m_values.front());
        m_values.pop_front();
        return true;
    }

    void close()
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
        // Every waiting thread has to learn of the end, so waking one would not do.
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_values;
    bool m_closed = false;
};

} // namespace

class RecordingImporter::Run {
public:
    // The estimate rounds up and is at least 1: 95 seconds in chunks of 30 give 4.
    Run(const RecordingImporter& importer, Seconds duration, const QDateTime& startedAt, const Progress& progress,
        const std::stop_token& stop)
        : m_importer(importer), m_progress(progress), m_stop(stop), m_children(stop),
          m_estimate(std::max(1, static_cast<int>(std::ceil(duration / chunkLength))))
    {
        m_notes.startedAt = startedAt;
        m_notes.duration = duration;
    }

    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Every chunk's thread has ended before the run does, also when it throws.
    ~Run()
    {
        // The order matters. The stop cuts running work short, closing wakes workers that wait for
        // a chunk, and clearing joins them. Without the closing, the join would wait forever.
        m_children.requestStop();
        m_chunks.close();
        m_workers.clear();
    }

    MeetingNotes importBlocks(const Blocks& blocks)
    {
        report(0, m_estimate);
        while (!shouldStop()) {
            const auto block = blocks();
            if (!block) {
                // The blocks have ended, and the chunker may still hold a shorter last piece.
                if (auto last = m_chunker.flush())
                    submit({std::move(*last)});
                break;
            }
            submit(m_chunker.append(*block));
        }
        // After giving up or a stop, chunks in flight are told to end early. Each still delivers
        // an outcome, if only `Cancelled`, so the loop below reaches zero.
        if (shouldStop())
            m_children.requestStop();
        while (m_inFlight > 0)
            handleNext();
        return conclude();
    }

private:
    static constexpr Seconds chunkLength = 30s;

    [[nodiscard]] bool shouldStop() const
    {
        // Gives up only when at least four chunks have finished and all of them failed. A single
        // chunk that was heard or empty rules this out for the rest of the run.
        return (m_failed >= failuresBeforeGivingUp && m_failed == m_finished) || m_stop.stop_requested();
    }

    void submit(std::vector<MeetingChunker::Chunk> chunks)
    {
        for (MeetingChunker::Chunk& chunk : chunks) {
            // Silent chunks are neither sent nor counted, so fewer may finish than were estimated.
            if (MeetingChunker::isSilent(chunk.pcm))
                continue;
            // With `m_parallel` chunks in flight, one outcome is awaited first. This keeps reading
            // from running ahead of transcription and filling memory. That outcome may be the
            // failure that ends the run, hence the test after it.
            if (m_inFlight >= m_importer.m_parallel)
                handleNext();
            if (shouldStop())
                return;
            ++m_inFlight;
            m_chunks.put(std::move(chunk));
            // A worker is added with each chunk until there are `m_parallel`: two chunks with a
            // limit of four start two threads.
            if (std::cmp_less(m_workers.size(), m_importer.m_parallel))
                m_workers.emplace_back([this, stop = m_children.token()] { work(stop); });
        }
    }

    void work(const std::stop_token& stop)
    {
        MeetingChunker::Chunk chunk;
        while (m_chunks.take(chunk))
            m_outcomes.put(transcribe(chunk, stop));
    }

    void handleNext()
    {
        // Needs at least one chunk in flight, because `m_outcomes` is never closed and an idle
        // wait would not end. Outcomes come in the order they finish, not in that of the chunks.
        ChunkOutcome outcome = Cancelled{};
        m_outcomes.take(outcome);
        --m_inFlight;
        if (const auto* heard = std::get_if<Heard>(&outcome)) {
            m_notes.add(heard->segment);
        } else if (const auto* failed = std::get_if<Failed>(&outcome)) {
            ++m_failed;
            m_lastFailure = failed->message;
            m_notes.add(failed->placeholder);
        } else if (std::holds_alternative<Cancelled>(outcome)) {
            return;
        }
        ++m_finished;
        // The total grows when the estimate was too low: a fifth chunk against an estimate of 4 is
        // reported as 5 of 5.
        report(m_finished, std::max(m_estimate, m_finished));
    }

    [[nodiscard]] ChunkOutcome transcribe(const MeetingChunker::Chunk& chunk, const std::stop_token& stop) const
    {
        // Two attempts at most. The first error leads straight to another try, the second becomes
        // a `Failed` with a gap at the chunk's start.
        for (int attempt = 1;; ++attempt) {
            if (stop.stop_requested())
                return Cancelled{};
            try {
                const TranscriptResult answer =
                    m_importer.m_transcriber->transcribe(chunk.pcm, m_importer.m_config, chunkTimeout, stop);
                // Recorded before the text is judged, so audio that yields nothing usable is
                // counted too.
                if (m_importer.m_usage)
                    m_importer.m_usage->recordAudio(answer.provider, answer.billedSeconds,
                                                    QDateTime::currentDateTimeUtc());
                const QString text = answer.text.trimmed();
                if (text.isEmpty() || MeetingSession::isHallucination(text))
                    return Empty{};
                return Heard{{MeetingSpeaker::room, chunk.start, text, std::nullopt}};
            } catch (const std::exception& error) {
                // Tested before the attempts are counted, so an error caused by stopping is not
                // taken for a failed transcription.
                if (stop.stop_requested() || isCancellation(std::current_exception()))
                    return Cancelled{};
                if (attempt == 2)
                    return Failed{describe(error), MeetingSegment::gap(MeetingSpeaker::room, chunk.start)};
            }
        }
    }

    MeetingNotes conclude()
    {
        // Looks at the caller's token, not at `m_children`: a run that gave up has stopped its
        // children too, but must go on to report the transcription failure.
        throwIfStopped(m_stop);
        // Notes without segments also count as not heard, since `all_of` holds for an empty list.
        const bool heard = !std::ranges::all_of(m_notes.segments, &MeetingSegment::isGap);
        if (!heard && m_failed > 0)
            throw RecordingImportError::transcriptionFailed(m_lastFailure);
        // Closes the progress at its full value: if silence left 3 of an estimated 4, this reports
        // 3 of 3.
        if (m_finished > 0)
            report(m_finished, m_finished);
        if (!heard)
            throw RecordingImportError::nothingHeard();
        // A summary that fails leaves its reason in the summary, and the import stands.
        (void)MeetingSummarizer::attachSummary(m_notes, SummaryTemplate::general(), SummaryLength::short_,
                                               m_importer.m_llm.get(), m_importer.m_model, m_importer.m_usage.get(),
                                               m_stop);
        // A member is not moved by a plain `return`. The notes are used up here, so a `Run` serves
        // for one import.
        return std::move(m_notes);
    }

    void report(int finished, int total) const
    {
        if (m_progress)
            m_progress(finished, total);
    }

    const RecordingImporter& m_importer;
    const Progress& m_progress;
    const std::stop_token m_stop;
    // Lets the run stop its workers by itself, which the caller's token does not allow.
    ChildStop m_children;
    const int m_estimate;
    MeetingNotes m_notes;
    MeetingChunker m_chunker;
    int m_finished = 0;
    int m_failed = 0;
    int m_inFlight = 0;
    QString m_lastFailure;
    Channel<MeetingChunker::Chunk> m_chunks;
    Channel<ChunkOutcome> m_outcomes;
    /// As many as there are chunks in flight, up to `parallel`.
    std::vector<std::jthread> m_workers;
};

// `parallel` is raised to at least 1. With 0, `submit` would wait for an outcome while nothing was
// in flight.
RecordingImporter::RecordingImporter(std::shared_ptr<BatchTranscriber> transcriber, TranscriptionConfig config,
                                     std::shared_ptr<LLMClient> llm, QString model, std::shared_ptr<UsageTracker> usage,
                                     Seconds maxSeconds, int parallel)
    : m_transcriber(std::move(transcriber)), m_config(std::move(config)), m_llm(std::move(llm)),
      m_model(std::move(model)), m_usage(std::move(usage)), m_maxSeconds(maxSeconds), m_parallel(std::max(1, parallel))
{}

MeetingNotes RecordingImporter::run(const QString& file, const QDateTime& startedAt, const Progress& progress,
                                    const std::stop_token& stop) const
{
    std::optional<AudioFileStream> stream;
    try {
        stream.emplace(file, 10s);
    } catch (const AudioError& error) {
        throw RecordingImportError::unreadable(error.description());
    }
    // A read error in the middle ends the recording there.
    const Blocks blocks = [&stream]() -> std::optional<QByteArray> {
        try {
            return stream->next();
        } catch (const AudioError&) {
            return std::nullopt;
        }
    };
    // `blocks` refers to the local `stream`, which holds because this call returns only when the
    // import is over.
    return run(blocks, stream->duration(), startedAt, progress, stop);
}

MeetingNotes RecordingImporter::run(const Blocks& blocks, Seconds duration, const QDateTime& startedAt,
                                    const Progress& progress, const std::stop_token& stop) const
{
    // Written as a negation so that a duration that is not a number is refused too. Exactly
    // `m_maxSeconds` is accepted.
    if (!(duration <= m_maxSeconds))
        throw RecordingImportError::tooLong(duration / 1h);
    Run run(*this, duration, startedAt, progress, stop);
    return run.importBlocks(blocks);
}

} // namespace tolvane
