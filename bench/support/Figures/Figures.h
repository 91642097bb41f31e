#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QString>

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

namespace tolvane {

struct Target {
    enum class Bound { none, atMost, atLeast };

    Bound bound = Bound::none;
    double value = 0;
};

[[nodiscard]] constexpr Target atMost(double value)
{
    return {Target::Bound::atMost, value};
}

[[nodiscard]] constexpr Target atLeast(double value)
{
    return {Target::Bound::atLeast, value};
}

/// Adds a row to the table that `scripts/bench` prints. A later figure of the same name replaces the earlier.
void reportFigure(const QString& name, double measured, const QString& unit, Target target = {});

/// How many milliseconds each iteration of the benchmark took.
[[nodiscard]] std::vector<double> timeIterations(benchmark::State& state, const std::function<void()>& iteration);
[[nodiscard]] double millisecondsOf(const std::function<void()>& work);

/// `percentile(samples, 50)` is the median.
[[nodiscard]] double percentile(std::vector<double> samples, double percent);

/// Memory of a process, or of this one, in MB. The peak counts from the last `resetPeakMemory`.
[[nodiscard]] double residentMemory(qint64 pid = 0);
[[nodiscard]] double peakMemory(qint64 pid = 0);
void resetPeakMemory(qint64 pid = 0);

/// Runs the program's benchmarks and prints their figures as rows of a Markdown table.
int runBenchmarks();

} // namespace tolvane
