/*
 * Gathers benchmark results as table rows and supplies the measuring tools behind them: timing,
 * percentiles and process memory. Benchmarks call `reportFigure` while they run, which fills the
 * shared `rows`, and `runBenchmarks` prints these once all have finished. Memory figures come from
 * the Linux `/proc` files.
 */
#include "bench/support/Figures/Figures.h"

#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Base/FileDescriptor.h"
#include "TolvanePlatform/Base/Files.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <fcntl.h>

namespace tolvane {
namespace {

QStringList rows;

QString amount(double value, const QString& unit)
{
    // Whole numbers and those from 100 up get no decimals, those from 10 up one, and the rest two:
    // 123.4 becomes 123, 12.34 becomes 12.3 and 1.234 becomes 1.23.
    const int decimals = value == std::round(value) || value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return (Numbers::fixed(value, decimals) + u' ' + unit).trimmed();
}

QString processFile(qint64 pid, const QString& name)
{
    return "/proc/" + (pid == 0 ? "self" : QString::number(pid)) + u'/' + name;
}

double memoryField(qint64 pid, const QString& field)
{
    const QString status = Files::read(processFile(pid, "status"));
    // The kernel gives kB, so 51,200 becomes 50 MB.
    return Pattern(field + R"(:\s*(\d+) kB)").firstMatch(status).value().captured(1).toDouble() / 1024;
}

} // namespace

void reportFigure(const QString& name, double measured, const QString& unit, Target target)
{
    QString goal;
    QString verdict;
    if (target.bound != Target::Bound::none) {
        const bool isCeiling = target.bound == Target::Bound::atMost;
        goal = (isCeiling ? "at most " : "at least ") + amount(target.value, unit);
        // Compares the unrounded value: 5.001 against at most 5 prints as 5.00 and is still
        // missed.
        verdict = (isCeiling ? measured <= target.value : measured >= target.value) ? "met" : "**missed**";
    }
    // The closing bar in the prefix makes the whole name count, so a longer name with the same
    // beginning stays. A replaced row moves to the end.
    rows.removeIf([&](const QString& row) { return row.startsWith("| " + name + " |"); });
    // Filling all four places in one call keeps a percent sign inside a name or unit from being
    // taken for a place.
    rows.append(QString("| %1 | %2 | %3 | %4 |").arg(name, amount(measured, unit), goal, verdict));
}

std::vector<double> timeIterations(benchmark::State& state, const std::function<void()>& iteration)
{
    std::vector<double> samples;
    while (state.KeepRunning())
        samples.push_back(millisecondsOf(iteration));
    return samples;
}

double millisecondsOf(const std::function<void()>& work)
{
    const Seconds start = Clock::system().uptime();
    work();
    return (Clock::system().uptime() - start) / 1ms;
}

double percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    // Takes the nearest sample and does not interpolate: the median of 7 is index 3, and that of
    // 300 is index 150, the upper of the middle two.
    return samples.at(std::lround(percent / 100 * static_cast<double>(samples.size() - 1)));
}

double residentMemory(qint64 pid)
{
    return memoryField(pid, "VmRSS");
}

double peakMemory(qint64 pid)
{
    return memoryField(pid, "VmHWM");
}

void resetPeakMemory(qint64 pid)
{
    // Writing this to `clear_refs` sets the kernel's peak back to the current resident size.
    constexpr auto resetPeak = "5";
    FileDescriptor::open(processFile(pid, "clear_refs"), O_WRONLY).writeAll(resetPeak);
}

int runBenchmarks()
{
    benchmark::ConsoleReporter progress(benchmark::ConsoleReporter::OO_None);
    // Progress goes to the error stream, which leaves standard output to the table rows.
    progress.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&progress);
    for (const QString& row : std::as_const(rows))
        std::cout << row.toStdString() << '\n';
    // The exit code tells whether background work ended in time. A missed target does not change
    // it.
    return stopBackgroundWork(30s) ? 0 : 1;
}

} // namespace tolvane
