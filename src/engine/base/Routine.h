#pragma once

#include "engine/base/Coroutine.h"
#include "engine/base/Ref.h"

#include <exception>
#include <utility>

class RoutineRun;

// Work spread over frames, written as a coroutine. It does nothing until a component starts it or another routine
// awaits it; an awaited routine runs inline and passes its exceptions up.
// Take parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = coro::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* Run = nullptr;
        Frame Caller;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return !_frame; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// What a routine waits for.
struct [[nodiscard]] RoutineWait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame };

    Kind For;
    float Seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

inline RoutineWait NextFrame()
{
    return {RoutineWait::Kind::Frame};
}

// A wait for seconds lasts at least until the next frame.
inline RoutineWait WaitSeconds(float seconds)
{
    return {RoutineWait::Kind::Seconds, seconds};
}

inline RoutineWait WaitRealSeconds(float seconds)
{
    return {RoutineWait::Kind::RealSeconds, seconds};
}

// Resumes right after the next drawing, while the finished picture can be read.
inline RoutineWait EndOfFrame()
{
    return {RoutineWait::Kind::EndOfFrame};
}

// Names a started routine. It reads false once that has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    explicit operator bool() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RoutineRun> _run;
};
