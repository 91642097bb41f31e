/*
 * Runs the linked benchmarks in a sandbox under a `QCoreApplication`, which needs no display.
 */
#include "bench/support/Figures/Figures.h"
#include "support/Base/Sandbox.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Takes the benchmark library's own flags out of the arguments before Qt sees them.
    benchmark::Initialize(&argc, argv);
    const tolvane::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return tolvane::runBenchmarks();
}
