#include "engine/base/ParallelJob.h"

#include "support/EngineTest.h"

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

using ParallelJobs = EngineTest;

// Run by the test's engine, which has decoding threads, and by itself without, as the browser's build is.
TEST_F(ParallelJobs, EachJobRunsOnceAndWhoeverWaitsGetsItsResultOrItsException)
{
    for (const bool withThreads : {true, false}) {
        if (!withThreads)
            ShutDown();
        std::vector<int> squares(40);
        std::atomic<int> runs = 0;
        std::vector<ParallelJob> jobs;
        for (int i = 0; i < static_cast<int>(squares.size()); ++i)
            jobs.push_back(ParallelJob::Start([&squares, &runs, i] {
                ++runs;
                squares[i] = i * i;
            }));
        ParallelJob failing = ParallelJob::Start([] { throw std::runtime_error("damaged"); });
        for (ParallelJob& job : jobs)
            job.Wait();
        EXPECT_EQ(runs, 40) << withThreads;
        EXPECT_EQ(squares[39], 39 * 39) << withThreads;
        EXPECT_THROW(failing.Wait(), std::runtime_error) << withThreads;
    }
}

} // namespace
