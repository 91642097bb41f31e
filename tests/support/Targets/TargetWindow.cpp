/*
 * Runs a program, finds its window by process id and makes that window active before the
 * constructor returns. A wait that runs out becomes an exception that names the program.
 */
#include "support/Targets/TargetWindow.h"

#include "support/Base/Testing.h"

#include <csignal>

namespace tolvane {
namespace {

QString xdotool(const QStringList& arguments)
{
    Program program("xdotool", arguments);
    // A failed call gives an empty string, which the search for a window takes as "not yet".
    return program.wait() == 0 ? program.readAllStandardOutput().trimmed() : QString();
}

} // namespace

TargetWindow::TargetWindow(const QString& program, const QStringList& arguments) : m_program(program, arguments)
{
    await("show a window", [this] {
        m_window = xdotool({"search", "--onlyvisible", "--limit", "1", "--pid", QString::number(pid())});
        return !m_window.isEmpty();
    });
    activate();
}

TargetWindow::~TargetWindow()
{
    // A stopped process cannot react to a polite request to end, so it is resumed before
    // `m_program` is destroyed.
    thaw();
}

void TargetWindow::activate() const
{
    await("take the keyboard", [this] {
        // Asked again at each check, in case an earlier request had no effect.
        xdotool({"windowactivate", m_window});
        return isActive();
    });
}

bool TargetWindow::isActive() const
{
    return xdotool({"getactivewindow"}) == m_window;
}

void TargetWindow::freeze() const
{
    // Without a running process the id is 0, and `kill` would then signal the test's own process
    // group.
    if (pid() > 0)
        kill(static_cast<pid_t>(pid()), SIGSTOP);
}

void TargetWindow::thaw() const
{
    if (pid() > 0)
        kill(static_cast<pid_t>(pid()), SIGCONT);
}

void TargetWindow::await(const QString& what, const std::function<bool()>& condition) const
{
    if (!waitFor(condition, 60s))
        throw Error(m_program.program() + " did not " + what);
}

} // namespace tolvane
