/*
 * Runs the whole benchmark or answers a single probe, and judges success only by whether a warning
 * or error was logged meanwhile.
 */
#include "playtest/bench/BenchCommands.h"

#include "playtest/Commands.h"
#include "playtest/WarningCount.h"
#include "playtest/bench/Benchmark.h"

bool RunBenchmark(const RunOptions& options, const std::vector<std::string>& screens)
{
    const WarningCount warnings;
    Benchmark benchmark(options);
    // This has to come before the budgets are printed, since they divide by medians of the floors'
    // starts, which are gathered only here.
    benchmark.MeasureStart();
    benchmark.MeasureScreens(FindScreens(options, screens));
    if (screens.empty())
        benchmark.MeasureMarathon();
    benchmark.PrintBudgets();
    benchmark.PrintJson();
    return warnings.Value() == 0;
}

bool RunProbe(const RunOptions& options, const std::string& name)
{
    const WarningCount warnings;
    AnswerProbe(options, name);
    return warnings.Value() == 0;
}
