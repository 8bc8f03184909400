#pragma once

#include <functional>
#include <memory>

// A job done away from the frame: on a worker thread, or between two frames where there are no threads.
// The job must own what it touches (through shared pointers, say), since whoever waits for it may be stopped first.
class WorkerTask {
public:
    static WorkerTask Run(std::function<void()> job);

    // Rethrows what the job threw.
    bool IsDone() const;

    // For the frame loop. Without a thread, jobs wait for RunQueued, which also keeps a run repeatable.
    static void UseThread();
    // Whether jobs run on a thread of their own, so that work queued ahead costs the frames nothing.
    static bool HasThread();
    static void RunQueued();

    struct Job;

private:
    std::shared_ptr<Job> _job;
};
