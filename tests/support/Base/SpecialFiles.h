#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tolvane {

/// Something that can stand where a stored file belongs without being one.
struct SpecialFile {
    const char* name;
    std::function<void(const QString& path)> place;
};

/// A named pipe that no one writes to, which holds up a reader that waits for a writer, and a link to a device that
/// never ends, which fills the memory of a reader that reads to the end. Placing one throws when it cannot.
[[nodiscard]] std::vector<SpecialFile> specialFiles();

void makePipe(const QString& path);
[[nodiscard]] bool isPipe(const QString& path);

} // namespace tolvane
