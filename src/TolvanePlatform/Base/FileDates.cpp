/*
 * Reads a path's birth and modification times with one `statx` call, which follows symbolic links.
 */
#include "TolvanePlatform/Base/FileDates.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace tolvane {
namespace {

std::optional<QDateTime> date(bool known, const statx_timestamp& stamp)
{
    // Some file systems claim a birth time and leave it at zero.
    if (!known || stamp.tv_sec == 0)
        return std::nullopt;
    // Nanoseconds are cut, not rounded: 1'999'999 gives 1 ms.
    return QDateTime::fromSecsSinceEpoch(stamp.tv_sec, Qt::UTC).addMSecs(stamp.tv_nsec / 1'000'000);
}

} // namespace

FileDates FileDates::of(const QString& path)
{
    struct statx status {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME | STATX_MTIME, &status) != 0)
        return {};
    // The returned mask tells which of the requested times were filled in; the others become
    // absent dates.
    return {.created = date((status.stx_mask & STATX_BTIME) != 0, status.stx_btime),
            .modified = date((status.stx_mask & STATX_MTIME) != 0, status.stx_mtime)};
}

} // namespace tolvane
