#pragma once

#include "TolvanePlatform/Base/Result.h"

#include <thread>

namespace tolvane {

/// A blocking call on a thread of its own, so that the test can act while it is under way.
template <class T>
class Running {
public:
    template <class Call>
    explicit Running(Call call)
        : m_thread([this, call](const std::stop_token& stop) { m_result = Result<T>::of([&] { return call(stop); }); })
    {}

    void stop() { m_thread.request_stop(); }

    /// Waits for the end, and returns or throws as the call did.
    T take()
    {
        m_thread.join();
        return m_result.take();
    }

private:
    Result<T> m_result;
    std::jthread m_thread;
};

template <class Call>
Running(Call) -> Running<std::invoke_result_t<Call, std::stop_token>>;

} // namespace tolvane
