/*
 * Passes jobs through one locked queue, which is emptied either by a worker thread or by RunQueued
 * on the caller's thread. Each task shares its Job with the queue, so the job outlives a task that
 * is dropped early. An exception is kept in the job and comes out of IsDone.
 */
#include "engine/base/WorkerTask.h"

#include "engine/base/Static.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct WorkerTask::Job {
    std::function<void()> Work;
    std::exception_ptr Error;
    std::atomic<bool> Done{false};

    void Run()
    {
        try {
            Work();
        } catch (...) {
            Error = std::current_exception();
        }
        // Frees what the job captured before anyone can see it as done.
        Work = nullptr;
        // Set last, since this atomic store is what lets another thread read Error in IsDone.
        Done = true;
    }
};

namespace {

class JobQueue {
public:
    ~JobQueue()
    {
        if (!HasThread())
            return;
        // The empty job queues behind the others, so those still waiting are run before join
        // returns.
        Push(nullptr);
        _thread.join();
    }

    bool HasThread() const { return _thread.joinable(); }

    void StartThread()
    {
        _thread = std::thread([this] {
            while (const auto job = Take(true))
                job->Run();
        });
    }

    // An empty job ends the thread.
    void Push(std::shared_ptr<WorkerTask::Job> job)
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        _pushed.notify_one();
    }

    std::shared_ptr<WorkerTask::Job> Take(bool wait)
    {
        std::unique_lock lock(_mutex);
        if (wait)
            _pushed.wait(lock, [this] { return !_jobs.empty(); });
        if (_jobs.empty())
            return nullptr;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

private:
    std::mutex _mutex;
    std::condition_variable _pushed;
    std::deque<std::shared_ptr<WorkerTask::Job>> _jobs;
    std::thread _thread;
};

} // namespace

WorkerTask WorkerTask::Run(std::function<void()> job)
{
    WorkerTask task;
    task._job = std::make_shared<Job>();
    task._job->Work = std::move(job);
    Static<JobQueue>().Push(task._job);
    return task;
}

bool WorkerTask::IsDone() const
{
    if (_job && !_job->Done)
        return false;
    // A task without a job counts as done. A failed one throws again at each call.
    if (_job && _job->Error)
        std::rethrow_exception(_job->Error);
    return true;
}

void WorkerTask::UseThread()
{
    if (!Static<JobQueue>().HasThread())
        Static<JobQueue>().StartThread();
}

bool WorkerTask::HasThread()
{
    return Static<JobQueue>().HasThread();
}

void WorkerTask::RunQueued()
{
    JobQueue& queue = Static<JobQueue>();
    // Once there is a thread, the queue is left to it.
    if (!queue.HasThread())
        while (const auto job = queue.Take(false))
            job->Run();
}
