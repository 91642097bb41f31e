/*
 * Takes a recording through upload, job creation, polling and deletion, with m_store carrying the
 * files and jobs from one request to the next. A job can be created only from an address that
 * upload() gave out. create() computes the finished result straight away, and pollOrDelete()
 * merely decides whether to show it, so holding jobs changes what is reported and not what was
 * heard.
 */
#include "support/StandIns/AssemblyAIStandIn.h"

#include <QJsonArray>

namespace tolvane {
namespace {

QJsonObject completedJob(const std::vector<AssemblyAIStandIn::Utterance>& heard, bool withSpeakers)
{
    constexpr int millisecondsPerWord = 400;
    QJsonArray allWords;
    QJsonArray utterances;
    int time = 0;
    for (const auto& utterance : heard) {
        // The clock is set anew for each utterance, so gaps and overlaps are kept. "hello world"
        // starting at 1.5 s gives words at 1500 to 1900 and 1900 to 2300 ms, and a duration of 2.3
        // s if it comes last in the list.
        const int start = time = qRound(utterance.start.count() * 1000);
        QJsonArray words;
        for (const QString& text : utterance.text.split(u' ', Qt::SkipEmptyParts)) {
            words.append(QJsonObject{{"text", text}, {"start", time}, {"end", time + millisecondsPerWord}});
            allWords.append(words.last());
            time += millisecondsPerWord;
        }
        utterances.append(
            QJsonObject{{"speaker", utterance.speaker}, {"start", start}, {"text", utterance.text}, {"words", words}});
    }
    // Without speaker labels "utterances" is null, while "words" is filled in both cases.
    return {{"status", "completed"},
            {"audio_duration", time / 1000.0},
            {"words", allWords},
            {"utterances", withSpeakers ? utterances : QJsonValue()}};
}

} // namespace

void AssemblyAIStandIn::setUtterances(const std::vector<Utterance>& utterances)
{
    transcribeWith([utterances](const QByteArray&, const QJsonObject&) { return utterances; });
}

Reply AssemblyAIStandIn::answer(const Received& request)
{
    if (request.header("authorization") != key)
        return Reply::error(401, "Authentication error, API token missing/invalid");
    if (request.is("POST /v2/upload"))
        return upload(request.body);
    if (request.is("POST /v2/transcript"))
        return create(request.json());
    if (request.matches("GET /v2/transcript/") || request.matches("DELETE /v2/transcript/"))
        return pollOrDelete(request);
    return HttpStandIn::answer(request);
}

Reply AssemblyAIStandIn::upload(const QByteArray& file)
{
    if (file.isEmpty())
        return Reply::error(422, "Upload failed, please try again");
    return m_store.with([&](Store& store) {
        // Uploads are not removed, so their number plus one is a fresh address.
        const QString address = "https://uploads.invalid/" + QString::number(store.uploads.size() + 1);
        store.uploads[address] = file;
        return Reply::json({{"upload_url", address}});
    });
}

Reply AssemblyAIStandIn::create(const QJsonObject& job)
{
    const QByteArray file = m_store.get().uploads.value(job[u"audio_url"].toString());
    // upload() refuses empty files, so an empty one here means that the address is unknown. The
    // speaker_labels member has to be present, even when it is false.
    if (file.isEmpty() || job[u"language_code"].toString().isEmpty() || !job[u"speaker_labels"].isBool())
        return Reply::error(400, "Invalid endpoint schema");
    const QJsonObject result = completedJob(m_hearing.get()(file, job), job[u"speaker_labels"].toBool());
    return m_store.with([&](Store& store) {
        // A counter is used because deletion shrinks the map: after deleting job-1 of two jobs,
        // the size plus one would give "job-2" a second time.
        const QString id = "job-" + QString::number(++store.jobsCreated);
        store.jobs[id] = result;
        return Reply::json({{"id", id}, {"status", "queued"}});
    });
}

Reply AssemblyAIStandIn::pollOrDelete(const Received& request)
{
    // "/v2/transcript/job-1" splits into "", "v2", "transcript" and "job-1", so the id is section
    // 3.
    const QString id = request.path.section(u'/', 3);
    return m_store.with([&](Store& store) {
        if (!store.jobs.contains(id))
            return Reply::error(400, "Transcript lookup error, transcript id not found");
        if (request.method == "GET")
            return Reply::json(m_held ? QJsonObject{{"status", "processing"}} : store.jobs[id]);
        // take() removes the job and returns it for the reply, so deleting it a second time gets
        // the 400 above. A held job stays in the store.
        return m_held ? Reply::error(409, "still processing") : Reply::json(store.jobs.take(id));
    });
}

} // namespace tolvane
