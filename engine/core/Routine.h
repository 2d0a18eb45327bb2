#pragma once
// Routines: C++20 coroutines resumed on the main loop. A routine co_awaits
//   WaitForSeconds{s}          scaled game seconds (stands still at time scale 0)
//   WaitForSecondsRealtime{s}  unscaled seconds
//   WaitForEndOfFrame{}        after the frame's late update and drawing
//   NextFrame{}                the next frame update
//   WaitUntil{condition}       the condition, tested once per frame at the frame update
// Start one on a component (Component::StartRoutine, stopped with its component or when the object is
// deactivated) or as a free task (StartTask), which runs on and must check its own references after waits.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What a suspended routine waits for; the scheduler reads it when the routine suspends.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

namespace detail {
// Records what the running routine waits for; defined in the scheduler.
void SetPendingWait(RoutineWait wait);
} // namespace detail

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { detail::SetPendingWait(std::move(wait)); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}}; }
};
struct WaitForSecondsRealtime {
    float seconds;
    RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::RealSeconds, seconds, {}}}; }
};
struct WaitForEndOfFrame {
    RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
};
struct NextFrame {
    RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
};
struct WaitUntil {
    std::function<bool()> condition;
    RoutineAwaiter operator co_await() const { return {{RoutineWait::Kind::Until, 0, condition}}; }
};

// A free task: not tied to any component; it runs until it returns.
void StartTask(Routine routine);

} // namespace engine
