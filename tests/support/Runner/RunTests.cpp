#include "support/Runner/RunTests.h"

#include "TolvanePlatform/Base/Background.h"
#include "support/Base/Testing.h"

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
