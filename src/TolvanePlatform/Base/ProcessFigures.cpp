#include "TolvanePlatform/Base/ProcessFigures.h"

#include <QFile>

#include <ctime>

#include <unistd.h>

namespace tolvane {
namespace {

QByteArray contentsOf(const char* path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Clock ticks after boot. The command's name, in parentheses, may hold spaces, so fields count from its end.
std::optional<qint64> startTicks()
{
    const QByteArray stat = contentsOf("/proc/self/stat");
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.sliced(end + 1).simplified().split(' ');
    // The start time is the 22nd field, and the 20th after the name.
    constexpr qsizetype startField = 19;
    if (fields.size() <= startField)
        return std::nullopt;
    bool ok = false;
    const qint64 ticks = fields[startField].toLongLong(&ok);
    return ok ? std::optional(ticks) : std::nullopt;
}

} // namespace

std::optional<QDateTime> processStartTime()
{
    const auto ticks = startTicks();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec sinceBoot{};
    if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return std::nullopt;
    // Both counted from the boot on one clock, so the age is exact to a tick, whatever the calendar did since.
    const qint64 nowMs = qint64(sinceBoot.tv_sec) * 1000 + sinceBoot.tv_nsec / 1'000'000;
    const qint64 ageMs = nowMs - *ticks * 1000 / ticksPerSecond;
    return QDateTime::currentDateTimeUtc().addMSecs(-ageMs);
}

std::optional<qint64> processResidentBytes()
{
    // "size resident shared text lib data dt", in pages.
    const QList<QByteArray> fields = contentsOf("/proc/self/statm").simplified().split(' ');
    bool ok = false;
    const qint64 pages = fields.size() > 1 ? fields[1].toLongLong(&ok) : 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!ok || pageSize <= 0)
        return std::nullopt;
    return pages * pageSize;
}

} // namespace tolvane
