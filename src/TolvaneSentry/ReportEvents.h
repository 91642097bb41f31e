#pragma once

#include "TolvanePlatform/Base/Time.h"
#include "TolvanePlatform/Reporting/CrashRecord.h"

#include <QJsonObject>

/// The events that the crash reporter makes itself, in the service's event format.
namespace tolvane::ReportEvents {

/// What every event says about the build and the machine. `release` is "name@version+build".
[[nodiscard]] QJsonObject base(const QString& level, const QString& release, const QString& environment,
                               const QDateTime& time);

/// A signal or an uncaught exception, from a report of the process that died.
[[nodiscard]] QJsonObject crash(const CrashRecord& record, const QString& program);

/// The main thread answering nothing for `threshold`, while `frames` were on its stack.
[[nodiscard]] QJsonObject hang(Seconds threshold, const std::vector<quintptr>& frames,
                               const std::vector<CrashRecord::Module>& modules, const QString& program);

} // namespace tolvane::ReportEvents
