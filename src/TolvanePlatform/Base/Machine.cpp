#include "TolvanePlatform/Base/Machine.h"

#include <sys/utsname.h>

namespace tolvane {

QString machineName()
{
    utsname system{};
    ::uname(&system);
    return QString::fromUtf8(system.machine, qstrnlen(system.machine, sizeof system.machine));
}

} // namespace tolvane
