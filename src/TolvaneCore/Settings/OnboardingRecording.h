#pragma once

namespace tolvane::OnboardingRecording {

/// A test recording waits until the one before it has been fully processed.
[[nodiscard]] constexpr bool mayStart(bool recording, bool runPending)
{
    return !recording && !runPending;
}

} // namespace tolvane::OnboardingRecording
