#include "engine/base/ParallelJob.h"

#include "engine/base/Lists.h"
#include "support/EngineTest.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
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

// Work that nothing waits for yet is taken up only once every other job has been, and asking whether a job is done
// never waits for it where there are threads. Without them, asking runs it.
TEST_F(ParallelJobs, WorkThatCanWaitComesAfterTheRestAndAskingNeverWaits)
{
    std::atomic<bool> isHeld = true;
    std::atomic<int> begun = 0;
    std::vector<ParallelJob> holders;
    for (int i = 0; i < 8; ++i)
        holders.push_back(ParallelJob::Start([&] {
            ++begun;
            while (isHeld)
                std::this_thread::yield();
        }));
    int levels = -1;
    ParallelJob canWait = ParallelJob::StartWhenFree([&] { levels = begun++; });
    constexpr int Needed = 64;
    std::vector<ParallelJob> needed;
    for (int i = 0; i < Needed; ++i)
        needed.push_back(ParallelJob::Start([&] { ++begun; }));
    EXPECT_FALSE(canWait.IsDone());
    isHeld = false;
    // Only the threads run them: waiting would have the main thread run a job itself.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto allDone = [&] {
        return canWait.IsDone() && AllOf(needed, [](const ParallelJob& job) { return job.IsDone(); });
    };
    while (!allDone() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    ASSERT_TRUE(allDone());
    // It is taken up only once every other job has been. By then each thread but the one that takes it may hold one
    // that it has not begun yet, and there are at most four.
    EXPECT_GE(levels, static_cast<int>(holders.size()) + Needed - 3);
    for (ParallelJob& holder : holders)
        holder.Wait();

    ShutDown();
    bool hasRun = false;
    const ParallelJob alone = ParallelJob::StartWhenFree([&] { hasRun = true; });
    EXPECT_FALSE(hasRun);
    EXPECT_TRUE(alone.IsDone());
    EXPECT_TRUE(hasRun);
}

} // namespace
