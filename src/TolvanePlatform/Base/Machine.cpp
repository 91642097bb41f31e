/*
 * Asks the kernel for the hardware name and for the age of this process. A question that fails
 * yields an empty string or no value rather than an exception.
 */
#include "TolvanePlatform/Base/Machine.h"

#include <QFile>

#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

namespace tolvane {

QString machineName()
{
    utsname system{};
    ::uname(&system);
    return QString::fromUtf8(system.machine, qstrnlen(system.machine, sizeof system.machine));
}

std::optional<Seconds> timeSinceProcessStart()
{
    // The start time is the 22nd field, in ticks since boot; the name before it may hold spaces and brackets.
    constexpr int fieldsAfterName = 19;

    QFile file("/proc/self/stat");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.readAll();
    // The first field after the name is the 3rd overall, so the 22nd sits at index 19. A missing
    // field comes back empty and fails the number check below.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    bool isNumber = false;
    const qulonglong startTicks = fields.value(fieldsAfterName).toULongLong(&isNumber);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!isNumber || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    // With 100 ticks a second, 50000 ticks mean a start 500 s after boot; at 512.5 s the age is
    // 12.5 s.
    return Seconds(sinceBoot - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond));
}

} // namespace tolvane
