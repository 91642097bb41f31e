/*
 * Runs widget tests in a sandbox and without a display.
 */
#include "support/Base/Testing.h"
#include "support/Runner/RunTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    tolvane::Sandbox sandbox;
    // Must precede the `QApplication`, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return tolvane::runTests(sandbox);
}
