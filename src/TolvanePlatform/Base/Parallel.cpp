/*
 * Shares out the indices through one atomic counter, so each worker takes the next one as soon as
 * it is free. A failure stops the group, which ends the other workers before their next job.
 */
#include "TolvanePlatform/Base/Parallel.h"

#include "TolvanePlatform/Base/Cancellation.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tolvane {

void forEachInParallel(std::size_t count, std::size_t width, const std::stop_token& stop,
                       const std::function<void(std::size_t, const std::stop_token&)>& job)
{
    ChildStop group(stop);
    std::atomic<std::size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr firstError;

    const auto work = [&, token = group.token()] {
        try {
            for (auto index = next++; index < count; index = next++) {
                throwIfStopped(token);
                job(index, token);
            }
        } catch (...) {
            std::call_once(failed, [&] { firstError = std::current_exception(); });
            group.requestStop();
        }
    };

    std::vector<std::jthread> others;
    // The caller is one of the workers: 10 jobs at width 4 start 3 more threads, and no jobs start
    // none.
    while (others.size() + 1 < std::min(count, width))
        others.emplace_back(work);
    work();
    // Joins the threads, after which `firstError` can be read without a lock.
    others.clear();

    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace tolvane
