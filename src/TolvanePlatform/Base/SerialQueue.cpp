/*
 * Keeps jobs in a deque that a single thread empties in order, under one mutex. The thread is the
 * last member, so it starts after the queue exists and is joined before the queue goes.
 */
#include "TolvanePlatform/Base/SerialQueue.h"

#include <future>
#include <string>
#include <utility>

#include <pthread.h>

namespace tolvane {

SerialQueue::SerialQueue(const char* name) : m_thread([this](const std::stop_token& stop) { run(stop); })
{
    constexpr std::size_t longestName = 15;
    pthread_setname_np(m_thread.native_handle(), std::string(name).substr(0, longestName).c_str());
}

void SerialQueue::post(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_posted.notify_one();
}

void SerialQueue::drain()
{
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    const auto reached = std::make_shared<std::promise<void>>();
    const auto done = reached->get_future();
    post([reached] { reached->set_value(); });
    done.wait();
}

void SerialQueue::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // After a stop request the wait returns whether jobs remain, so the loop ends only once the
    // queue is empty.
    while (m_posted.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        // The job and what it captured are destroyed within this statement, while the lock is
        // open, so their destructors may post.
        std::exchange(job, nullptr)();
        lock.lock();
    }
}

} // namespace tolvane
