/*
 * Tests crash and hang reporting by causing real crashes in forked children and reading the files
 * they leave. deathOf forks, installs the handler and runs the fatal action in the child, then
 * collects the reports in the parent, so the test process survives. The remaining tests cover the
 * record parser with its module list, the build ID of a program file, and the watch that samples a
 * blocked event loop.
 */
#include "TolvanePlatform/Reporting/CrashHandler.h"

#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Reporting/BuildId.h"
#include "TolvanePlatform/Reporting/CrashRecord.h"
#include "TolvanePlatform/Reporting/HangWatch.h"
#include "support/Base/Program.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace tolvane {
namespace {

/// How a child that installed the handler and then did `die` ended, and the reports it left.
struct Death {
    // Stays 0 if the child exits normally, as it does when `die` returns.
    int signal = 0;
    // Holds just the reports that parse, so it can be shorter than `names`.
    std::vector<CrashRecord> records;
    QStringList names;
};

class ParseError : public std::runtime_error {
public:
    ParseError() : std::runtime_error("secret text") {}
};

template <class Die>
Death deathOf(Die die)
{
    // A random name keeps the reports of one child apart from those of another.
    const QString folder = scratchPath("crashes-" + QUuid::createUuid().toString(QUuid::Id128));
    Files::makeFolder(folder);
    const pid_t child = fork();
    if (child == 0) {
        CrashHandler::install(folder, "release t@1+2\n");
        die();
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test process.
        _exit(0);
    }
    int status = 0;
    // Once this returns the child is gone, so the folder can no longer change while it is read.
    waitpid(child, &status, 0);
    Death death{.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0, .names = Files::list(folder)};
    for (const QString& name : death.names)
        if (auto record = CrashRecord::parse(Files::read(Files::join(folder, name))))
            death.records.push_back(std::move(*record));
    return death;
}

void throwParseError()
{
    throw ParseError();
}

/// Nobody may catch what `function` throws, not even the test framework.
void callUncaught(void (*function)()) noexcept
{
    // An exception that leaves a noexcept function calls std::terminate, which unwinds to no outer
    // handler.
    function();
}

/// Not null, which the undefined-behaviour checks would stop first, but as unmapped.
volatile quintptr g_unmapped = 16;

// The volatile target keeps the compiler from dropping the store, and noinline gives the faulting
// instruction a frame of its own.
[[gnu::noinline]] void writeToUnmappedMemory()
{
    *reinterpret_cast<volatile int*>(g_unmapped) = 1;
}

TEST(CrashHandler, WritesOneReportOfASignalAndDiesOfIt)
{
    const Death death = deathOf(writeToUnmappedMemory);
    // Writing the report must not swallow the signal: the parent still sees the child die of
    // SIGSEGV.
    EXPECT_EQ(death.signal, SIGSEGV);
    ASSERT_EQ(death.names.size(), 1);
    EXPECT_TRUE(death.names[0].endsWith(".crash"));
    ASSERT_EQ(death.records.size(), 1);
    const CrashRecord& record = death.records[0];
    EXPECT_EQ(record.kind, CrashRecord::Kind::signal);
    EXPECT_EQ(record.signal, SIGSEGV);
    EXPECT_TRUE(record.isMainThread);
    EXPECT_EQ(record.preamble, (std::map<QString, QString>{{"release", "t@1+2"}}));
    const CrashRecord::Module* top = record.moduleOf(record.frames.at(0));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->path, QCoreApplication::applicationFilePath()) << "the faulting frame comes first";
}

TEST(CrashHandler, AnUncaughtExceptionIsOneReportOfItsClass)
{
    const Death death = deathOf([] { callUncaught(throwParseError); });
    EXPECT_EQ(death.signal, SIGABRT);
    // Termination ends in SIGABRT, itself a signal, which may not add a second report.
    ASSERT_EQ(death.records.size(), 1);
    EXPECT_EQ(death.records[0].kind, CrashRecord::Kind::exception);
    // The bare class name is expected, without its namespaces.
    EXPECT_EQ(death.records[0].type, "ParseError");
    EXPECT_FALSE(death.records[0].frames.empty());
}

TEST(CrashHandler, LeavesTheProcessAsItWasWhenUninstalled)
{
    const Death death = deathOf([] {
        CrashHandler::uninstall();
        raise(SIGABRT);
    });
    EXPECT_EQ(death.signal, SIGABRT);
    EXPECT_THAT(death.names, testing::IsEmpty());
}

TEST(CrashRecord, NeedsItsFrames)
{
    // Frames without a kind are refused as well as a kind without frames.
    EXPECT_FALSE(CrashRecord::parse("kind signal\nsignal 11\n"));
    EXPECT_FALSE(CrashRecord::parse("frame 0x10\n"));
    const auto record = CrashRecord::parse("kind signal\nframe 0x10\nmaps\n"
                                           "00400000-00401000 r-xp 00002000 08:01 12 /opt/my app/bin\n"
                                           "00500000-00501000 rw-p 00000000 08:01 12 /opt/my app/bin\n");
    ASSERT_TRUE(record);
    // The base is the start less the file offset: 0x400000 - 0x2000 = 0x3fe000. The second
    // mapping, which is not executable, gives no module, and the space in the path is kept.
    EXPECT_EQ(record->modules, (std::vector<CrashRecord::Module>{
                                   {.path = "/opt/my app/bin", .start = 0x400000, .end = 0x401000, .base = 0x3fe000}}));
}

TEST(BuildId, IsTheOneTheLinkerWrote)
{
    const QString program = QCoreApplication::applicationFilePath();
    const auto match = QRegularExpression("Build ID: ([0-9a-f]+)").match(outputOf("readelf", {"-n", program}));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(buildIdOf(program).toHex(), match.captured(1));
    EXPECT_TRUE(buildIdOf(scratchPath("missing")).isEmpty());

    // The first 16 bytes count and the last two, 10 and 11, are dropped. The first three groups
    // are byte-swapped, so 00010203 becomes 03020100; an ID that is too short is filled up with
    // zeros.
    EXPECT_EQ(debugIdentifier(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011")),
              "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(debugIdentifier(QByteArray::fromHex("01020304")), "04030201-0000-0000-0000-000000000000");
}

TEST(HangWatch, ReportsABlockedLoopOnceWithItsFrames)
{
    std::atomic<int> hangs = 0;
    std::vector<quintptr> frames;
    std::mutex mutex;
    // The callback has to run on another thread, since this one is spinning. It stores the frames
    // before it raises the count, so a count of 1 means they are there. Declared after what it
    // captures, the watch is destroyed before it.
    const HangWatch watch(0.1s, [&](Seconds, const std::vector<quintptr>& sampled) {
        const std::scoped_lock lock(mutex);
        frames = sampled;
        ++hangs;
    });
    // Blocks the event loop, as a hang does, until the watch has seen it.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (hangs == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(hangs, 1);
    processEvents();
    // The loop has run again by now, and the same hang must not be counted twice.
    EXPECT_EQ(hangs, 1);
    const std::scoped_lock lock(mutex);
    EXPECT_FALSE(frames.empty());
    const auto modules = CrashRecord::currentModules();
    CrashRecord where{.modules = modules};
    // Other frames may lie in system libraries, so one inside this program is enough.
    EXPECT_TRUE(std::ranges::any_of(frames, [&](quintptr frame) {
        const auto* module = where.moduleOf(frame);
        return module && module->path == QCoreApplication::applicationFilePath();
    }));
}

} // namespace
} // namespace tolvane
