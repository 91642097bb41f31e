/*
 * Measures whether the main thread's event loop still turns. A thread posts a numbered call to the
 * loop and waits for `answers` to reach that number; if the threshold passes first, it samples the
 * main thread's stack and calls the handler. It then waits without a limit, so a hang of 12 s with
 * a threshold of 5 s is reported once.
 */
#include "TolvanePlatform/Reporting/HangWatch.h"

#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Reporting/StackSampler.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tolvane {
namespace {

/// Between two calls through a loop that answered.
constexpr Seconds pause = 1s;
/// Under which the watch shows among the process's threads.
constexpr const char* threadName = "hang watch";

} // namespace

// The watching thread owns this jointly with the `HangWatch`. Posted calls hold it weakly, so one
// that runs after the watch's end does nothing.
struct HangWatch::Shared {
    std::mutex mutex;
    std::condition_variable_any answered;
    quint64 asked = 0;
    quint64 answers = 0;
    std::jthread thread;
};

HangWatch::HangWatch(Seconds threshold, Handler onHang) : m_shared(std::make_shared<Shared>())
{
    // Made here and not in the lambda, where `pthread_self` would name the watching thread.
    const StackSampler sampler(pthread_self());
    m_shared->thread =
        std::jthread([shared = m_shared, threshold, onHang = std::move(onHang), sampler](const std::stop_token& stop) {
            pthread_setname_np(pthread_self(), threadName);
            const auto waitFor = [&](quint64 call, std::optional<Seconds> limit) {
                std::unique_lock lock(shared->mutex);
                const auto isAnswered = [&] { return shared->answers >= call; };
                if (limit)
                    return shared->answered.wait_for(lock, stop, *limit, isAnswered);
                return shared->answered.wait(lock, stop, isAnswered);
            };
            while (!stop.stop_requested()) {
                quint64 call = 0;
                {
                    const std::scoped_lock lock(shared->mutex);
                    call = ++shared->asked;
                }
                onMainThread(QCoreApplication::instance(), [weak = std::weak_ptr(shared), call] {
                    if (const auto alive = weak.lock()) {
                        const std::scoped_lock lock(alive->mutex);
                        alive->answers = std::max(alive->answers, call);
                        alive->answered.notify_all();
                    }
                })();
                if (!waitFor(call, threshold)) {
                    // The wait also fails when a stop is requested, which is no hang.
                    if (stop.stop_requested())
                        return;
                    // No lock is held here, so the loop can answer while the handler runs.
                    onHang(threshold, sampler.sample());
                    if (!waitFor(call, std::nullopt))
                        return;
                }
                std::unique_lock lock(shared->mutex);
                // The predicate is never true, so only the time or a stop ends the pause.
                shared->answered.wait_for(lock, stop, pause, [] { return false; });
            }
        });
}

HangWatch::~HangWatch()
{
    m_shared->thread.request_stop();
    // Joining ends the thread's own share of `Shared`. Were that the last one, the `jthread` would
    // be destroyed on the thread it stands for.
    m_shared->thread.join();
}

} // namespace tolvane
