#include "TolvanePlatform/Base/Machine.h"

#include "support/Base/Program.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(Machine, KnowsWhenThisProcessStarted)
{
    const auto started = timeSinceProcessStart();
    ASSERT_TRUE(started);
    const QByteArray elapsed =
        outputOf("ps", {"-o", "etimes=", "-p", QString::number(QCoreApplication::applicationPid())});
    EXPECT_NEAR(started->count(), elapsed.trimmed().toDouble(), 1.5);
    EXPECT_GE(timeSinceProcessStart().value(), *started);
}

} // namespace
} // namespace tolvane
