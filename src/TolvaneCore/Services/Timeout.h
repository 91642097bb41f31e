#pragma once

#include "TolvanePlatform/Base/Cancellation.h"

#include <algorithm>
#include <concepts>

namespace tolvane {

/// A limit that may come from the settings, made fit for arithmetic: never negative or NaN, and at most a year.
[[nodiscard]] inline Seconds clampedTimeout(Seconds limit)
{
    constexpr Seconds longest = 365 * 24h;
    return limit > 0s ? std::min(limit, longest) : 0s;
}

/// The idle limit for a request inside `withTimeout`. It is a little longer, so that a silent service always ends as
/// the caller's time-out and never, by a hair, as a network failure.
[[nodiscard]] inline Seconds idleLimitWithin(Seconds timeout)
{
    return clampedTimeout(timeout) + 1s;
}

/// Runs `body(stop)` on this thread, and stops it once `limit` has passed; it then ends with `error`.
/// Whatever else the body returns or throws passes through.
template <std::derived_from<std::exception> E, class Body>
auto withTimeout(Seconds limit, const E& error, Body&& body, const std::stop_token& stop,
                 Clock& clock = Clock::system())
{
    const Deadline deadline(clampedTimeout(limit), stop, clock);
    try {
        return std::forward<Body>(body)(deadline.token());
    } catch (const CancellationError&) {
        if (deadline.expired())
            throw error;
        throw;
    }
}

} // namespace tolvane
