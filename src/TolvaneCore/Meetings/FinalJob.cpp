#include "TolvaneCore/Meetings/FinalJob.h"

#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Services/AccountError.h"
#include "TolvaneCore/Services/EpisodeError.h"

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

constexpr auto waits = std::to_array<Seconds>({1min, 5min, 30min, 2h, 6h, 24h});

QDateTime afterWait(const QDateTime& now, qint64 tries)
{
    return dateAfter(now, waits.at(std::clamp<qint64>(tries, 1, waits.size()) - 1));
}

bool needsTheUser(EpisodeError::Kind kind)
{
    using enum EpisodeError::Kind;
    return kind != connectionLost && kind != couldNotSave && kind != service;
}

bool needsTheUser(RecordingImportError::Kind kind)
{
    using enum RecordingImportError::Kind;
    return kind != transcriptionFailed && kind != nothingHeard;
}

} // namespace

bool FinalJob::isPermanent(const std::exception_ptr& error)
{
    if (const auto episode = errorAs<EpisodeError>(error))
        return needsTheUser(episode->kind());
    if (const auto recording = errorAs<RecordingImportError>(error))
        return needsTheUser(recording->kind());
    return errorAs<AccountError>(error).has_value();
}

void FinalJob::recordFailure(const std::exception_ptr& error, const QDateTime& now)
{
    const auto code = DiagnosticsCode::of(error);
    ++attempts;
    lastError = describe(error);
    stopped = isPermanent(error);
    nextTryAt = isStopped() ? std::nullopt : std::optional(afterWait(now, attempts));
    wakeAt.reset();
    lastCodeName = rawValue(code.name);
    lastCodeNumber = code.number;
}

void FinalJob::postpone(const QDateTime& now)
{
    quietTries = quietTries.value_or(0) + 1;
    wakeAt = afterWait(now, *quietTries);
    nextTryAt.reset();
}

void FinalJob::restart()
{
    *this = {noteID, language, tracks, createdAt};
}

bool FinalJob::isDue(const QDateTime& now, bool wakeAll) const
{
    const auto& dueAt = nextTryAt || wakeAll ? nextTryAt : wakeAt;
    return !isStopped() && (!dueAt || *dueAt <= now);
}

DiagnosticsCode FinalJob::lastCode() const
{
    const auto name = fromRawValue<DiagnosticsCode::Name>(lastCodeName.value_or(QString()));
    return name ? DiagnosticsCode{*name, lastCodeNumber} : DiagnosticsCode{};
}

} // namespace tolvane
