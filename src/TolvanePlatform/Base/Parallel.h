#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

namespace tolvane {

/// Calls `job(index, stop)` for each index below `count`, on up to `width` threads, the caller's among them.
///
/// The first job to throw stops the others, and its error is thrown once all have ended. A stop that leaves a job
/// undone throws `CancellationError`.
void forEachInParallel(std::size_t count, std::size_t width, const std::stop_token& stop,
                       const std::function<void(std::size_t, const std::stop_token&)>& job);

} // namespace tolvane
