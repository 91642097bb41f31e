#include "TolvanePlatform/Base/ChildProcess.h"

#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <thread>

namespace tolvane {
namespace {

/// A script in the sandbox that does `body`, and whose process id and arguments can be read afterwards.
QString script(const QString& name, const QString& body)
{
    QString path = scratchPath(name);
    Files::makeFolder(Files::parent(path));
    Files::write(
        path, ("#!/bin/sh\necho $$ > '" + path + ".pid'\nprintf '%s\\n' \"$@\" > '" + path + ".args'\n" + body + "\n")
                  .toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool isRunning(const QString& pidFile)
{
    const int pid = Files::read(pidFile).trimmed().toInt();
    return pid > 0 && ::kill(pid, 0) == 0;
}

TEST(ChildProcess, PassesEachArgumentAsItIsAndTellsTheExitStatus)
{
    const QString program = script("tool", "exit 3");
    const QStringList arguments{"--no-playlist", "a b", "$(touch pwned)", "*", "'; rm -rf ~"};
    ChildProcess process(program, arguments, {});
    EXPECT_EQ(process.wait({}), 3);
    EXPECT_EQ(QString::fromUtf8(Files::read(program + ".args")).split('\n', Qt::SkipEmptyParts), arguments);
    EXPECT_FALSE(Files::exists(scratchPath("pwned")));
}

TEST(ChildProcess, AStopEndsTheProgramAndWhatItStarted)
{
    // It ignores the polite request, and leaves a child of its own behind.
    const QString program = script("stubborn", "trap '' TERM\nsleep 600 &\necho $! > '" + scratchPath("child") +
                                                   "'\nwhile true; do sleep 1; done");
    std::stop_source stop;
    ChildProcess process(program, {}, stop.get_token());
    ASSERT_TRUE(
        waitFor([&] { return Files::exists(scratchPath("child")) && !Files::read(scratchPath("child")).isEmpty(); }));
    std::jthread stopper([&] { stop.request_stop(); });
    EXPECT_THROW((void)process.wait(stop.get_token()), CancellationError);
    EXPECT_FALSE(isRunning(program + ".pid"));
    EXPECT_TRUE(waitFor([&] { return !isRunning(scratchPath("child")); }));
}

TEST(ChildProcess, NothingStartsOnceStopped)
{
    const QString program = script("never", "");
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(ChildProcess(program, {}, stop.get_token()), CancellationError);
    EXPECT_FALSE(Files::exists(program + ".args"));
    EXPECT_THROW(ChildProcess(scratchPath("missing"), {}, {}), SystemError);
    EXPECT_THROW(ChildProcess("never", {}, {}), SystemError);
}

TEST(ChildProcess, IsFoundOnlyInAbsoluteFoldersOfThePath)
{
    const QString program = script("bin/tool", "");
    Files::makeFolder(scratchPath("relative"));
    Files::write(scratchPath("relative/tool"), "#!/bin/sh\n");
    QFile::setPermissions(scratchPath("relative/tool"), QFile::ReadOwner | QFile::ExeOwner);
    QDir::setCurrent(Sandbox::home());
    qputenv("PATH", "relative::" + scratchPath("bin").toUtf8());
    EXPECT_EQ(ChildProcess::findOnPath("tool"), program);
    qputenv("PATH", "relative");
    EXPECT_EQ(ChildProcess::findOnPath("tool"), std::nullopt);
}

} // namespace
} // namespace tolvane
