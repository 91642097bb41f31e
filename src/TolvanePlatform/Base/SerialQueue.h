#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tolvane {

/// Runs jobs one after another on a thread of its own. Destroying it runs the jobs that are still waiting.
class SerialQueue {
public:
    /// `name` shows in debuggers; the system keeps its first 15 bytes.
    explicit SerialQueue(const char* name);

    /// `job` must not throw.
    void post(std::function<void()> job);

    /// Returns once the jobs posted so far have run. From inside a job it returns at once.
    void drain();

private:
    void run(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread;
};

} // namespace tolvane
