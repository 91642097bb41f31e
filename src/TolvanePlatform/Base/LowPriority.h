#pragma once

#include <functional>

namespace tolvane {

/// Runs heavy `work` so that it gives way to whatever the user is doing. Waits for it, and throws what it throws.
void runAtLowPriority(const std::function<void()>& work);

} // namespace tolvane
