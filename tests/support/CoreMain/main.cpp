/*
 * Runs the tests in a sandbox, set up before the Qt application can read the environment.
 */
#include "support/Base/Testing.h"
#include "support/Runner/RunTests.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    tolvane::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return tolvane::runTests(sandbox);
}
