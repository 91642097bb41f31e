#pragma once

#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Base/Error.h"

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace tolvane {

/// How a long operation ends when its stop token is triggered.
class CancellationError : public Error {
public:
    CancellationError();

    [[nodiscard]] bool isCancellation() const noexcept override { return true; }
};

void throwIfStopped(const std::stop_token& stop);

/// A stop source that also stops when its parent does.
class ChildStop {
public:
    explicit ChildStop(const std::stop_token& parent);

    [[nodiscard]] std::stop_token token() const { return m_source.get_token(); }
    void requestStop() { m_source.request_stop(); }

private:
    std::stop_source m_source;
    std::stop_callback<std::function<void()>> m_link;
};

/// A stop that comes with its parent's or after `limit`, whichever is first.
class Deadline {
public:
    Deadline(Seconds limit, const std::stop_token& parent, Clock& clock = Clock::system());

    [[nodiscard]] std::stop_token token() const { return m_stop.token(); }
    /// Whether it was the time that ran out.
    [[nodiscard]] bool expired() const { return m_expired; }

private:
    ChildStop m_stop;
    std::atomic<bool> m_expired = false;
    std::jthread m_watch;
};

} // namespace tolvane
