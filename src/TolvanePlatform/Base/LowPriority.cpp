#include "TolvanePlatform/Base/LowPriority.h"

#include <future>

#include <sys/resource.h>
#include <unistd.h>

namespace tolvane {

void runAtLowPriority(const std::function<void()>& work)
{
    constexpr int niceness = 10;
    // On a thread of its own, because a thread may lower its priority but not raise it again.
    std::async(std::launch::async, [&] {
        ::setpriority(PRIO_PROCESS, ::gettid(), niceness);
        work();
    }).get();
}

} // namespace tolvane
