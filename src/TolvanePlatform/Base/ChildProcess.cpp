/*
 * Starts a program in a process group of its own, waits for its end through a pidfd, and ends
 * whatever is left of the group. A stop during `wait` sends SIGTERM and, after the grace period,
 * SIGKILL. A child that has not been reaped is killed in the destructor. `reap` sets `m_status`,
 * after which no signal may be sent, because the ids may then belong to others.
 */
#include "TolvanePlatform/Base/ChildProcess.h"

#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane {
namespace {

int openPidfd(int pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

/// The attributes of a child that starts a process group of its own, so that it can be stopped with its children.
class SpawnPlan {
public:
    SpawnPlan()
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
        for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&m_actions, descriptor, "/dev/null", O_RDWR, 0);
        // Closes everything from descriptor 3 up, even what was opened without close-on-exec.
        posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
        // Blocked and ignored signals survive an exec. Without this reset, a SIGTERM blocked in
        // the calling thread would stay blocked in the program.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&m_attributes, &all);
        // Zero makes the child's own pid its group id, which is why `signal` can address the group
        // as `-m_pid`.
        posix_spawnattr_setpgroup(&m_attributes, 0);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    SpawnPlan(const SpawnPlan&) = delete;
    SpawnPlan& operator=(const SpawnPlan&) = delete;
    ~SpawnPlan()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }

    int start(const QString& program, const QStringList& arguments)
    {
        std::vector<QByteArray> words{QFile::encodeName(program)};
        words.reserve(static_cast<std::size_t>(arguments.size()) + 1);
        for (const QString& argument : arguments)
            words.push_back(QFile::encodeName(argument));
        // These pointers lead into `words`, which is therefore complete before the first is taken.
        // Two arguments give four entries: program, both arguments and the closing null.
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        // `posix_spawn` returns the error number instead of setting `errno`.
        const int failure =
            posix_spawn(&pid, words.front().constData(), &m_actions, &m_attributes, argv.data(), environ);
        if (failure != 0)
            throw SystemError(failure);
        return pid;
    }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

} // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const std::stop_token& stop)
{
    throwIfStopped(stop);
    if (!QFileInfo(program).isAbsolute())
        throw SystemError(ENOENT);
    m_pid = SpawnPlan().start(program, arguments);
    m_pidfd = openPidfd(m_pid);
    if (m_pidfd < 0) {
        // Saved first, since the calls below may overwrite `errno`. The destructor does not run
        // when a constructor throws, so the child is ended here.
        const int error = errno;
        signal(SIGKILL);
        reap();
        throw SystemError(error);
    }
}

ChildProcess::~ChildProcess()
{
    if (!m_status) {
        signal(SIGKILL);
        reap();
    }
    ::close(m_pidfd);
}

int ChildProcess::wait(const std::stop_token& stop)
{
    if (!m_status) {
        const int wakeUp = ::eventfd(0, EFD_CLOEXEC);
        if (wakeUp < 0)
            throw SystemError(errno);
        {
            // If the stop is already set, this runs at once and the poll returns immediately. The
            // scope ends before the descriptor is closed, because destroying the callback waits
            // for one running on another thread, which could otherwise write to a reused
            // descriptor.
            const std::stop_callback onStop(stop, [wakeUp] { (void)::eventfd_write(wakeUp, 1); });
            if (!awaitEnd(std::nullopt, wakeUp)) {
                signal(SIGTERM);
                // The event is never read and would stay ready, ending this wait at once, so it is
                // left out with -1.
                if (!awaitEnd(gracePeriod, -1))
                    signal(SIGKILL);
            }
        }
        ::close(wakeUp);
        reap();
    }
    // A stop wins even when the program ended by itself with a status.
    if (stop.stop_requested())
        throw CancellationError();
    return WIFEXITED(*m_status) ? WEXITSTATUS(*m_status) : -1;
}

void ChildProcess::signal(int number) const
{
    // Until it is reaped, its id is not given to another process, and neither is its group's.
    ::kill(-m_pid, number);
}

bool ChildProcess::awaitEnd(std::optional<Seconds> patience, int wakeUp)
{
    pollfd watched[2] = {{.fd = m_pidfd, .events = POLLIN, .revents = 0},
                         {.fd = wakeUp, .events = POLLIN, .revents = 0}};
    // Two seconds become 2000; no patience becomes -1, which `poll` takes as no limit.
    const int timeout =
        patience ? static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(*patience).count()) : -1;
    while (true) {
        const int ready = ::poll(watched, wakeUp < 0 ? 1 : 2, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            throw SystemError(errno);
        // An ended program counts even if the stop came too, so it gets no SIGTERM.
        return (watched[0].revents & POLLIN) != 0;
    }
}

void ChildProcess::reap()
{
    siginfo_t ended{};
    // `WNOWAIT` leaves the ended child unreaped, so its pid and group id stay reserved for the
    // signal below. Only the `waitpid` after it gives them up.
    while (::waitid(P_PID, static_cast<id_t>(m_pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    // What it started is not wanted once it has ended. Its group is still its own until it is reaped.
    signal(SIGKILL);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_status = status;
}

std::optional<QString> ChildProcess::findOnPath(const QString& name)
{
    for (const QString& folder : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return std::nullopt;
}

} // namespace tolvane
