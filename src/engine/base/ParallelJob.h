#pragma once

#include <functional>
#include <memory>

// Work that the main thread is about to need, such as decoding the pictures of the next frame, spread over a few
// threads. Unlike a WorkerTask it is mostly waited for, not polled, so a run stays repeatable with threads too; what
// asks whether a job is done has to make its own run repeatable. Without threads, a job runs when it is waited for or
// asked about. The job must own what it touches.
class ParallelJob {
public:
    static ParallelJob Start(std::function<void()> job);
    // Work that nothing waits for yet, such as the levels of a picture already on the GPU: the threads take it up only
    // while no other job waits for them.
    static ParallelJob StartWhenFree(std::function<void()> job);

    bool IsStarted() const { return _job != nullptr; }
    // Rethrows what the job threw. A job that no thread has taken up yet runs here.
    void Wait();
    // Without waiting where there are threads. A job that did not start is done.
    bool IsDone() const;

    // For the engine, where the platform has threads.
    static void UseThreads();
    // On one of the threads that take up jobs, rather than on a thread that waits for them.
    static bool IsOnItsThreads();

    struct Job;

private:
    static ParallelJob Begin(std::function<void()> job, bool isUrgent);

    std::shared_ptr<Job> _job;
};
