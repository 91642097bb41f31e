#pragma once

#include "support/StandIns/HttpStandIn.h"
#include "support/StandIns/Shared.h"

#include <QMap>
#include <QStringList>

#include <atomic>
#include <functional>

namespace tolvane {

/// The transcription of recordings. Its jobs are named "job-1", "job-2" and so on.
class AssemblyAIStandIn final : public HttpStandIn {
public:
    struct Utterance {
        QString speaker;
        Seconds start;
        /// Spoken at 0.4 s a word.
        QString text;
    };
    /// Gets the uploaded file and the request that created the job.
    using Hearing = std::function<std::vector<Utterance>(const QByteArray& file, const QJsonObject& job)>;

    static constexpr const char* key = "assemblyai-test-key";

    AssemblyAIStandIn() { setUtterances({}); }
    ~AssemblyAIStandIn() override { stop(); }

    void setUtterances(const std::vector<Utterance>& utterances);
    void transcribeWith(Hearing hearing) { m_hearing.set(std::move(hearing)); }

    /// While jobs are held they are "processing", and cannot be deleted.
    void holdJobs(bool held) { m_held = held; }

    /// The ids of the jobs that were not deleted.
    [[nodiscard]] QStringList jobs() const { return m_store.get().jobs.keys(); }

private:
    struct Store {
        QMap<QString, QByteArray> uploads;
        QMap<QString, QJsonObject> jobs;
        int jobsCreated = 0;
    };

    Reply answer(const Received& request) override;
    Reply upload(const QByteArray& file);
    Reply create(const QJsonObject& job);
    Reply pollOrDelete(const Received& request);

    Shared<Hearing> m_hearing;
    Shared<Store> m_store;
    std::atomic<bool> m_held = false;
};

} // namespace tolvane
