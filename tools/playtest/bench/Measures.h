#pragma once

#include <vector>

// Milliseconds on a clock that all processes share.
double NowMs();
// Milliseconds that this thread has spent computing.
double ThreadMs();

// This process's resident memory, and the most that it has been.
double ResidentMb();
double PeakResidentMb();

// The smallest of the values that at least this fraction of them does not exceed. Throws when there are none.
double Percentile(std::vector<double> values, double fraction);

inline double Median(const std::vector<double>& values)
{
    return Percentile(values, 0.5);
}
