/*
 * Samples a thread by sending it a signal whose handler stores that thread's own frames in
 * `g_sample` and posts a semaphore. `sample` sends the signal and waits for the post until a
 * deadline, with `g_sampling` keeping other callers off the one buffer.
 */
#include "TolvanePlatform/Reporting/StackSampler.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>

#include <execinfo.h>
#include <semaphore.h>

namespace tolvane {
namespace {

// Limits `currentFrames` too, whatever its `capacity`, and skipped frames count: skipping 2 leaves
// at most 126.
constexpr int maximumFrames = 128;
/// How long a sampled thread may take to answer. A thread stuck in the kernel answers once it comes out.
constexpr long answerNanoseconds = 200'000'000;

// A function because glibc works out SIGRTMIN at run time.
int sampleSignal()
{
    return SIGRTMIN + 7;
}

struct Sample {
    std::array<quintptr, maximumFrames> frames{};
    int count = 0;
    sem_t done{};
};

Sample g_sample;
std::mutex g_sampling;

void onSampleSignal(int)
{
    // The signal may land between a failed call and the interrupted code's look at `errno`.
    const int savedErrno = errno;
    // The two innermost frames belong to the sampling itself.
    g_sample.count = currentFrames(g_sample.frames.data(), maximumFrames, 2);
    sem_post(&g_sample.done);
    errno = savedErrno;
}

void installSampleHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The unwinder and the semaphore must be ready before `sigaction` lets the handler run.
        prepareBacktraces();
        sem_init(&g_sample.done, 0, 0);
        struct sigaction action {};
        action.sa_handler = onSampleSignal;
        action.sa_flags = SA_RESTART | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(sampleSignal(), &action, nullptr);
    });
}

timespec answerDeadline()
{
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    // `sem_timedwait` wants an absolute time with less than a second of nanoseconds: 900,000,000
    // becomes 1,100,000,000, then one more second and 100,000,000.
    deadline.tv_nsec += answerNanoseconds;
    deadline.tv_sec += deadline.tv_nsec / 1'000'000'000;
    deadline.tv_nsec %= 1'000'000'000;
    return deadline;
}

} // namespace

StackSampler::StackSampler(pthread_t thread) : m_thread(thread)
{
    installSampleHandler();
}

std::vector<quintptr> StackSampler::sample() const
{
    const std::scoped_lock lock(g_sampling);
    while (sem_trywait(&g_sample.done) == 0) {
        // An answer that came too late for the last sample.
    }
    if (pthread_kill(m_thread, sampleSignal()) != 0)
        return {};
    const timespec deadline = answerDeadline();
    // An interrupted wait resumes with the same deadline, so interruptions do not lengthen it.
    while (sem_timedwait(&g_sample.done, &deadline) != 0)
        if (errno != EINTR)
            return {};
    return {g_sample.frames.begin(), g_sample.frames.begin() + g_sample.count};
}

int currentFrames(quintptr* frames, int capacity, int skip)
{
    std::array<void*, maximumFrames> raw{};
    const int count = backtrace(raw.data(), maximumFrames);
    int written = 0;
    for (int index = skip; index < count && written < capacity; ++index)
        frames[written++] = reinterpret_cast<quintptr>(raw[index]);
    return written;
}

void prepareBacktraces()
{
    std::array<void*, 2> raw{};
    backtrace(raw.data(), 2);
}

} // namespace tolvane
