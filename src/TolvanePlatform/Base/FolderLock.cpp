/*
 * Opens the folder itself and takes an `flock` on it without waiting. The lock belongs to that
 * open descriptor, so moving the descriptor into the result keeps the lock, and closing it gives
 * the lock up.
 */
#include "TolvanePlatform/Base/FolderLock.h"

#include "TolvanePlatform/Base/Error.h"

#include <fcntl.h>
#include <sys/file.h>

namespace tolvane {

std::optional<FolderLock> FolderLock::acquire(const QString& folder)
{
    try {
        auto descriptor = FileDescriptor::open(folder, O_RDONLY | O_DIRECTORY);
        if (::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0)
            return std::nullopt;
        return FolderLock(std::move(descriptor));
    } catch (const SystemError&) {
        return std::nullopt;
    }
}

} // namespace tolvane
