/*
 * Runs jobs on a small pool of threads, or on the caller when no thread has taken them. Start puts
 * a shared Job into one of two queues, and a thread or a waiting caller claims it by moving its
 * stage from Waiting to Running under the lock. Whoever claims it runs it unlocked, then marks it
 * Done and wakes the waiters. An exception is kept in the job until Wait rethrows it.
 */
#include "engine/base/ParallelJob.h"

#include "engine/base/Static.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

struct ParallelJob::Job {
    enum class Stage { Waiting, Running, Done };

    std::function<void()> Work;
    std::exception_ptr Error;
    // Moves only forward. Once the job is queued, it is read and changed under the pool's lock.
    Stage Now = Stage::Waiting;
    // Else it runs only when it is waited for or asked about.
    bool IsQueued = false;
};

namespace {

thread_local bool isOnItsThreads = false;

// Leaves a core to the main thread, and a few more to the others of the machine.
int ThreadCount()
{
    // Eight cores give 4 threads and two give 1; an unknown count is reported as 0 and also gives
    // 1.
    constexpr int Most = 4;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, Most);
}

// One lock serves the queue and the stages of its jobs: the jobs are few and long.
class JobPool {
public:
    // Jobs already running are finished, while those still queued are dropped without being run.
    ~JobPool()
    {
        {
            const std::lock_guard lock(_mutex);
            _ending = true;
        }
        _changed.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void AllowThreads() { _threadsAllowed = true; }

    // The threads start with the first job, so that a process that never needs them never has them.
    void Push(std::shared_ptr<ParallelJob::Job> job, bool isUrgent)
    {
        // The job stays unqueued, so Wait or IsDone will run it on the calling thread.
        if (!_threadsAllowed)
            return;
        // Set before the job is shared with the threads, as IsDone reads it without the lock.
        job->IsQueued = true;
        if (_threads.empty())
            for (int i = ThreadCount(); i > 0; --i)
                _threads.emplace_back([this] { Serve(); });
        {
            const std::lock_guard lock(_mutex);
            (isUrgent ? _waiting : _whenFree).push_back(std::move(job));
        }
        _changed.notify_one();
    }

    bool IsDone(ParallelJob::Job& job)
    {
        // An exception from a job run here does not escape; it stays in the job for
        // ParallelJob::Wait.
        if (!job.IsQueued) {
            Wait(job);
            return true;
        }
        const std::lock_guard lock(_mutex);
        return job.Now == ParallelJob::Job::Stage::Done;
    }

    void Wait(ParallelJob::Job& job)
    {
        using Stage = ParallelJob::Job::Stage;
        std::unique_lock lock(_mutex);
        // Claiming the job under the lock makes sure that it runs once. Its queue entry stays
        // behind, and the thread that later takes it skips it.
        if (job.Now == Stage::Waiting) {
            job.Now = Stage::Running;
            lock.unlock();
            Run(job);
            lock.lock();
        }
        // Returns at once if the job ran here; otherwise it sleeps until the thread that claimed
        // it is done.
        _changed.wait(lock, [&] { return job.Now == Stage::Done; });
    }

private:
    void Serve()
    {
        using Stage = ParallelJob::Job::Stage;
        isOnItsThreads = true;
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _ending || !_waiting.empty() || !_whenFree.empty(); });
            if (_ending)
                return;
            std::deque<std::shared_ptr<ParallelJob::Job>>& queue = _waiting.empty() ? _whenFree : _waiting;
            // This copy of the pointer keeps the job alive while it runs, even if every
            // ParallelJob naming it is gone.
            const std::shared_ptr<ParallelJob::Job> job = std::move(queue.front());
            queue.pop_front();
            // The main thread may have begun it itself.
            if (job->Now != Stage::Waiting)
                continue;
            job->Now = Stage::Running;
            // Other threads can take jobs meanwhile, and Run needs the lock itself to mark the
            // end.
            lock.unlock();
            Run(*job);
            lock.lock();
        }
    }

    void Run(ParallelJob::Job& job)
    {
        try {
            job.Work();
        } catch (...) {
            job.Error = std::current_exception();
        }
        // Frees what the work captured before the job counts as done, so a waiter never goes on
        // while those captures still live.
        job.Work = nullptr;
        {
            const std::lock_guard lock(_mutex);
            job.Now = ParallelJob::Job::Stage::Done;
        }
        // Idle threads and waiting callers share this condition, so waking just one could reach a
        // sleeper that this job does not concern.
        _changed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<ParallelJob::Job>> _waiting;
    // Taken up only while no other job waits.
    std::deque<std::shared_ptr<ParallelJob::Job>> _whenFree;
    std::vector<std::thread> _threads;
    bool _threadsAllowed = false;
    bool _ending = false;
};

} // namespace

ParallelJob ParallelJob::Start(std::function<void()> work)
{
    return Begin(std::move(work), true);
}

ParallelJob ParallelJob::StartWhenFree(std::function<void()> work)
{
    return Begin(std::move(work), false);
}

ParallelJob ParallelJob::Begin(std::function<void()> work, bool isUrgent)
{
    ParallelJob started;
    started._job = std::make_shared<Job>();
    started._job->Work = std::move(work);
    Static<JobPool>().Push(started._job, isUrgent);
    return started;
}

void ParallelJob::Wait()
{
    if (!_job)
        return;
    Static<JobPool>().Wait(*_job);
    // The error stays in the job, so each further Wait throws it again.
    if (_job->Error)
        std::rethrow_exception(_job->Error);
}

bool ParallelJob::IsDone() const
{
    return !_job || Static<JobPool>().IsDone(*_job);
}

void ParallelJob::UseThreads()
{
    Static<JobPool>().AllowThreads();
}

bool ParallelJob::IsOnItsThreads()
{
    return isOnItsThreads;
}
