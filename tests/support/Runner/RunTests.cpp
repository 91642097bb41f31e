#include "support/Runner/RunTests.h"

#include "TolvanePlatform/Base/Background.h"
#include "support/Base/Testing.h"

#if defined(__SANITIZE_THREAD__)
#include <cstdarg>

#include <dlfcn.h>
#include <sched.h>
#endif

namespace tolvane {
namespace {

class CleanUp final : public testing::EmptyTestEventListener {
public:
    explicit CleanUp(Sandbox& sandbox) : m_sandbox(sandbox) {}

    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_TRUE(stopBackgroundWork(30s)) << "Background work outlived its test";
        processEvents();
        m_sandbox.reset();
    }

private:
    Sandbox& m_sandbox;
};

} // namespace

int runTests(Sandbox& sandbox)
{
    testing::UnitTest::GetInstance()->listeners().Append(new CleanUp(sandbox));
    return RUN_ALL_TESTS();
}

} // namespace tolvane

#if defined(__SANITIZE_THREAD__)
// Qt starts programs with a clone() that lends them this process's memory until they run. The thread checker's
// handling of that call leaves its record of the calling thread damaged: from then on it misses each lock that thread
// takes, and reports races that cannot happen. Under the checker, the programs that tests start get a copy of the
// memory instead, as fork() would give them.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) noexcept
{
    va_list rest;
    va_start(rest, argument);
    auto* parentThread = va_arg(rest, pid_t*);
    void* threadStorage = va_arg(rest, void*);
    auto* childThread = va_arg(rest, pid_t*);
    va_end(rest);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if ((flags & CLONE_VFORK) != 0)
        flags &= ~(CLONE_VM | CLONE_VFORK);
    return next(function, stack, flags, argument, parentThread, threadStorage, childThread);
}
#endif
