#pragma once

#include <functional>
#include <memory>

// Work that the main thread is about to need, such as decoding the pictures of the next frame, spread over a few
// threads. Unlike a WorkerTask it is never polled, only waited for, so a run stays repeatable with threads too.
// Without threads, a job runs when it is waited for. The job must own what it touches.
class ParallelJob {
public:
    static ParallelJob Start(std::function<void()> job);

    bool IsStarted() const { return _job != nullptr; }
    // Rethrows what the job threw. A job that no thread has taken up yet runs here.
    void Wait();

    // For the engine, where the platform has threads.
    static void UseThreads();

    struct Job;

private:
    std::shared_ptr<Job> _job;
};
