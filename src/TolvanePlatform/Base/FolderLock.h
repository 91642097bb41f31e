#pragma once

#include "TolvanePlatform/Base/FileDescriptor.h"

#include <optional>

namespace tolvane {

/// An exclusive advisory lock on a folder. It keeps out every other `FolderLock`, in this process too, and ends with
/// the object or with the process, however that dies. Child processes do not inherit it.
class FolderLock {
public:
    /// Never waits: nothing when the folder is already locked or cannot be opened.
    [[nodiscard]] static std::optional<FolderLock> acquire(const QString& folder);

    void release() { m_folder = {}; }

private:
    explicit FolderLock(FileDescriptor folder) : m_folder(std::move(folder)) {}

    FileDescriptor m_folder;
};

} // namespace tolvane
