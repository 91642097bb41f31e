#pragma once

#include <QString>

/// Where things are kept. Both programs follow these rules, which is how the notes server finds the notes.
namespace tolvane::TolvanePaths {

/// The container shared with the phone keyboard.
inline constexpr const char* appGroup = "group.com.tolvane";

/// `TOLVANE_DATA_DIR`, else "Tolvane" in the user's data folder. Created if it can be; not meant for tight loops.
[[nodiscard]] QString dataDirectory();

/// The path of `name` in the data directory.
[[nodiscard]] QString file(const QString& name);

/// Creates `folder` if it can, and returns it. A failure shows later, when something is written there.
QString ensure(const QString& folder);

/// The user's folder for our caches. It is not created.
[[nodiscard]] QString cacheDirectory();

/// The folder that holds the running program.
[[nodiscard]] QString programDirectory();

/// The resources installed with the program.
[[nodiscard]] QString resourceDirectory();

} // namespace tolvane::TolvanePaths
