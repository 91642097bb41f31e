#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <stop_token>

namespace tolvane {

/// The time, and the ways of waiting for it. Code that waits takes a clock, so that its tests need not.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] static Clock& system();

    /// The calendar time, in UTC. It jumps when the machine wakes or the user sets it.
    [[nodiscard]] virtual QDateTime now() const = 0;

    /// Time that only moves forward, and not while the machine is suspended.
    [[nodiscard]] virtual Seconds uptime() const = 0;

    /// Blocks until `uptime()` reaches `end`. Returns false, at once, when stopped.
    [[nodiscard]] virtual bool waitUntil(Seconds end, const std::stop_token& stop) = 0;

    /// Runs `action` once on the calling thread's event loop after `delay`, unless `receiver` is gone by then.
    virtual void callAfter(Seconds delay, QObject* receiver, std::function<void()> action) = 0;

    /// Blocks for `duration`. Throws `CancellationError`, at once, when stopped.
    virtual void sleep(Seconds duration, const std::stop_token& stop);
};

} // namespace tolvane
