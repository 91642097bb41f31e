#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QStringList>

#include <optional>
#include <stop_token>

namespace tolvane {

/// A program run with an argument vector, never through a shell, with nothing on its input and its output thrown
/// away. It inherits the environment, the current folder and no open file but those three. Whatever happens, the
/// program and the processes it started have ended once this object is gone.
class ChildProcess {
public:
    /// How long a stopped program has to end before it is killed.
    static constexpr Seconds gracePeriod = 2s;

    /// Starts `program`, an absolute path. Throws `SystemError` when it cannot be started, and `CancellationError`,
    /// without starting it, when `stop` is already set.
    ChildProcess(const QString& program, const QStringList& arguments, const std::stop_token& stop);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The exit status, or -1 when a signal ended it. A stop asks the program to end, kills it after
    /// `gracePeriod`, waits for that and throws `CancellationError`.
    int wait(const std::stop_token& stop);

    /// The first executable file of that name in the absolute folders of `PATH`.
    [[nodiscard]] static std::optional<QString> findOnPath(const QString& name);

private:
    void signal(int number) const;
    /// Whether it ended within `patience`; forever when none is given.
    bool awaitEnd(std::optional<Seconds> patience, int wakeUp);
    void reap();

    int m_pid = -1;
    int m_pidfd = -1;
    std::optional<int> m_status;
};

} // namespace tolvane
