#pragma once

#include "playtest/RunOptions.h"

#include <vector>

// Like the other subcommands, these answer whether all went well. A figure over its budget is reported, but is no
// failure: that may be the machine's doing.

// Without screens, all of them, and then the whole game for the memory that it takes.
bool RunBenchmark(const RunOptions& options, const std::vector<std::string>& screens);
bool RunProbe(const RunOptions& options, const std::string& name);
