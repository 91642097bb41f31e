/*
 * Turns a recording into a transcript by running a job at the service: upload, create, wait,
 * delete, then read the answer. `transcribe` first tries to pick up the job that a memory names,
 * and uploads only when there is none to be had. Both paths meet in `finish`, which passes errors
 * to `recover` to decide whether the job is left for the next run or cleaned up now. The memory
 * learns a job's id before the wait and its completed answer before the deletion, so a run that
 * ends between two steps can be continued.
 */
#include "TolvaneCore/Services/AssemblyAITranscriber.h"

#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Services/AssemblyAIRequest.h"
#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvanePlatform/Base/Cancellation.h"

namespace tolvane {
namespace {

using Memory = std::optional<TranscriptJobMemory>;

/// Sees a job that we gave up on to its end, and deletes it. Returns its answer if it ended in time.
std::optional<QJsonObject> cleanUp(const TranscriptJob& job)
{
    auto answer = job.followUp();
    if (answer)
        job.remove();
    return answer;
}

QJsonObject recover(const TranscriptJob& job, const std::exception_ptr& error, const Memory& memory,
                    const std::stop_token& stop)
{
    const auto episodeError = errorAs<EpisodeError>(error);
    // A job that is gone leaves nothing to delete. With a memory, every error but the overdue one
    // keeps the job, so that the next run can resume it.
    if (errorAs<TranscriptJob::Gone>(error) || (memory && episodeError != TranscriptJob::overdue()))
        std::rethrow_exception(error);
    // With a memory, only an overdue job gets here. If it stayed remembered, the next run would
    // wait for the same job again.
    if (memory)
        memory->forget();

    const auto answer = cleanUp(job);
    // Comes after the clean-up, so that a stopped call still deletes its job, but gets no answer
    // from it.
    throwIfStopped(stop);
    // A late answer makes good only a lost connection: if the wait broke off but the follow-up saw
    // the job end, the caller gets that answer as if nothing had happened. After other errors it
    // is dropped.
    if (!answer || episodeError != EpisodeError(EpisodeError::Kind::connectionLost))
        std::rethrow_exception(error);
    return *answer;
}

QJsonObject finish(const TranscriptJob& job, const Memory& memory, const std::stop_token& stop)
{
    QJsonObject answer;
    try {
        answer = job.wait(stop);
    } catch (const Error&) {
        return recover(job, std::current_exception(), memory, stop);
    }
    // Must come before the removal, after which the service can no longer be asked for the answer.
    // A failed job is not saved, as `transcriptOf` makes the memory forget it.
    if (memory && answer.value(u"status") == "completed")
        memory->rememberFinished(answer);
    job.remove();
    return answer;
}

EpisodeTranscript transcriptOf(const QJsonObject& answer, bool speakers, const Memory& memory)
{
    if (answer[u"status"] == "error") {
        if (memory)
            memory->forget();
        throw EpisodeError::service(answer[u"error"].toString("error"));
    }

    EpisodeTranscript transcript;
    for (AssemblyAIRequest::Line& line : AssemblyAIRequest::lines(answer, speakers)) {
        transcript.segments.push_back(std::move(line.segment));
        transcript.wordTimes.push_back(std::move(line.wordTimes));
    }
    if (transcript.segments.empty())
        throw RecordingImportError::nothingHeard();
    // The default is worked out even when the answer has a duration, so `back()` relies on the
    // check for no segments above. If the duration is missing and the last segment starts at 61.5
    // s, the result is 61.5 s.
    transcript.duration = Seconds(answer[u"audio_duration"].toDouble(transcript.segments.back().start.count()));
    return transcript;
}

} // namespace

AssemblyAITranscriber::AssemblyAITranscriber(AssemblyAIRoute route, std::shared_ptr<EpisodeHTTP> http, Options options,
                                             Clock& clock)
    : m_route(std::move(route)), m_http(std::move(http)), m_options(std::move(options)), m_clock(clock)
{}

EpisodeTranscript AssemblyAITranscriber::transcribe(const QString& file, const QString& language, bool speakers,
                                                    const QStringList& terms, const Memory& memory,
                                                    const std::stop_token& stop)
{
    auto answer = memory ? resume(*memory, stop) : std::nullopt;
    if (!answer)
        answer = runJob(m_route.create(upload(file, memory, stop), language, speakers, terms), memory, stop);
    return transcriptOf(*answer, speakers, memory);
}

std::optional<TranscriptJob> AssemblyAITranscriber::job(const std::optional<QString>& id) const
{
    return TranscriptJob::named(id.value_or(QString()),
                                {m_route, *m_http, m_clock, m_options.pollEvery, m_options.cleanupLimit});
}

std::optional<QJsonObject> AssemblyAITranscriber::resume(const TranscriptJobMemory& memory,
                                                         const std::stop_token& stop) const
{
    const auto remembered = job(memory.id());
    // A saved answer needs no waiting. The earlier run may have ended before it deleted the job,
    // so the removal is done here again.
    if (auto saved = memory.finishedStatus()) {
        if (remembered)
            remembered->remove();
        return saved;
    }
    try {
        return remembered ? std::optional(finish(*remembered, memory, stop)) : std::nullopt;
    } catch (const TranscriptJob::Gone&) {
        // Returning nothing makes `transcribe` start over with a new upload.
        memory.forget();
        return std::nullopt;
    }
}

QString AssemblyAITranscriber::upload(const QString& file, const Memory& memory, const std::stop_token& stop) const
{
    const HttpRequest request = m_route.upload([&] { return m_options.length(file); }, memory);
    const auto address = ServiceAnswer::text(m_route.object(m_http->upload(request, file, stop)).value(u"upload_url"));
    if (!address)
        throw EpisodeError::service("no upload address");
    return *address;
}

QJsonObject AssemblyAITranscriber::runJob(const HttpRequest& create, const Memory& memory,
                                          const std::stop_token& stop) const
{
    const QString id = m_route.object(m_http->send(create, stop)).value(u"id").toString();
    const auto created = job(id);
    if (!created)
        throw EpisodeError::service("no transcript id");
    // From here on, a stop or failure during the wait leaves an id that `resume` can use.
    if (memory)
        memory->remember(id);

    try {
        return finish(*created, memory, stop);
    } catch (const TranscriptJob::Gone& gone) {
        // Unlike in `resume`, a job that vanishes right after its creation is reported and not
        // replaced. Forgetting it lets the next run begin afresh.
        if (memory)
            memory->forget();
        throw EpisodeError::service(gone.description());
    }
}

} // namespace tolvane
