#pragma once

#include <QByteArray>
#include <QString>

/// Writes down why the process dies: a fatal signal or an exception that nobody caught. The report goes into a folder
/// as a file ending in `crashSuffix`, and the process then dies as it would have without us.
///
/// The signal handler runs on a stack of its own and calls only what is safe in a signal handler, so the report holds
/// numbers alone: the signal, the frames' addresses and a copy of the process's memory map.
namespace tolvane::CrashHandler {

inline constexpr const char* crashSuffix = ".crash";

/// `preamble` heads every report. Calling it again replaces both; nothing is chained to earlier handlers.
void install(const QString& folder, const QByteArray& preamble);
/// Puts the handlers back that were there before `install`.
void uninstall();

[[nodiscard]] bool isInstalled();

} // namespace tolvane::CrashHandler
