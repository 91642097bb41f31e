/*
 * Runs child processes with a limit on the waits for their start and end. The constructor blocks
 * until the child has started; closing its input lets a program that reads to the end finish, so
 * the two helpers do that before they wait for the exit code.
 */
#include "support/Base/Program.h"

#include <csignal>

#include <sys/prctl.h>

namespace tolvane {
namespace {

constexpr int patienceMilliseconds = 60'000;
constexpr int graceMilliseconds = 3'000;

} // namespace

Program::Program(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    setProcessEnvironment(environment);
    // The kernel kills the child when the thread that started it ends, which covers a crash that
    // skips the destructor.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(program, arguments);
    if (!waitForStarted(patienceMilliseconds))
        throw Error(program + " did not start: " + errorString());
}

Program::~Program()
{
    if (state() == NotRunning)
        return;
    // SIGTERM lets the program clean up; after 3 seconds SIGKILL, which it cannot ignore, ends it.
    terminate();
    if (!waitForFinished(graceMilliseconds)) {
        kill();
        waitForFinished();
    }
}

void Program::finishInput(const QByteArray& input)
{
    write(input);
    while (bytesToWrite() > 0 && waitForBytesWritten(patienceMilliseconds)) {
    }
    closeWriteChannel();
}

int Program::wait()
{
    const bool ended = state() == NotRunning || waitForFinished(patienceMilliseconds);
    return ended && exitStatus() == NormalExit ? exitCode() : -1;
}

QByteArray outputOf(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    Program running(program, arguments);
    running.finishInput(input);
    if (running.wait() != 0)
        throw Error(program + " " + arguments.join(u' ') + " failed: " + running.readAllStandardError());
    return running.readAllStandardOutput();
}

bool succeeds(const QString& program, const QStringList& arguments)
{
    Program running(program, arguments);
    running.finishInput();
    return running.wait() == 0;
}

} // namespace tolvane
