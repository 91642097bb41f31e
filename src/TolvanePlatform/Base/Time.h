#pragma once

#include <QDateTime>

#include <chrono>

namespace tolvane {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// `duration` for an API that counts milliseconds in an int: rounded up, never negative, at most about 24 days.
[[nodiscard]] std::chrono::milliseconds clampedMilliseconds(Seconds duration);

/// How much later `to` is than `from`.
[[nodiscard]] Seconds secondsBetween(const QDateTime& from, const QDateTime& to);

/// `date` moved by `offset`, which may come from outside and be absurd.
[[nodiscard]] QDateTime dateAfter(const QDateTime& date, Seconds offset);

} // namespace tolvane
