#pragma once

#include <QtGlobal>

#include <vector>

#include <pthread.h>

namespace tolvane {

/// Reads the return addresses of another thread's stack, by interrupting it with a signal. One at a time.
class StackSampler {
public:
    /// Samples `thread` from now on. The signal's handler is process-wide and stays installed.
    explicit StackSampler(pthread_t thread);

    /// Innermost first. Empty when the thread does not answer in time.
    [[nodiscard]] std::vector<quintptr> sample() const;

private:
    pthread_t m_thread;
};

/// The addresses of the calling thread's frames, innermost first, after skipping `skip` of them. Safe in a signal
/// handler once `prepareBacktraces` has run.
int currentFrames(quintptr* frames, int capacity, int skip = 0);

/// Loads what the unwinder needs, which must not happen first inside a signal handler.
void prepareBacktraces();

} // namespace tolvane
