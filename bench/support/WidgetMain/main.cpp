/*
 * Runs the linked benchmarks in a sandbox under a `QApplication` that draws offscreen.
 */
#include "bench/support/Figures/Figures.h"
#include "support/Base/Sandbox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const tolvane::Sandbox sandbox;
    // Must come before the application object, which picks its platform plugin when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return tolvane::runBenchmarks();
}
