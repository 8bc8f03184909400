/*
 * Reads the system's clocks and this process's memory, and picks percentiles out of unsorted
 * values.
 */
#include "playtest/bench/Measures.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

double ReadClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ReadStatusMb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    // A line such as "VmRSS:   51200 kB" gives 50: stod skips the blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    throw std::runtime_error("The system does not tell how much memory a process uses");
}

} // namespace

double NowMs()
{
    return ReadClock(CLOCK_MONOTONIC);
}

double ThreadMs()
{
    return ReadClock(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMb()
{
    return ReadStatusMb("VmRSS:");
}

double PeakResidentMb()
{
    return ReadStatusMb("VmHWM:");
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Seven values at 0.5 give ceil(3.5) = 4, hence index 3. With no values the index wraps round
    // to a huge number, and at() throws.
    return values.at(static_cast<std::size_t>(std::ceil(fraction * values.size())) - 1);
}
