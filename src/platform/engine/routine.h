#pragma once
// Time-sliced routines as C++20 coroutines. A component starts one with startRoutine(); it runs at
// once up to its first wait and is resumed by the world when the wait is over:
//
//     Routine CarMover::launchSkid() {
//         atLaunchToSkid = true;
//         co_await waitSeconds(random().range(0.22f, 0.45f));
//         atLaunchToSkid = false;
//     }
//
// A routine may co_await another Routine; it goes on when that one ends. Disabling the component
// keeps its routines; deactivating or destroying its object stops them, and a stopped routine's
// frame is destroyed without resuming it.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace cc {

class Component;
class RoutineScheduler;

enum class WaitKind : uint8_t { None, NextFrame, NextFixedStep, GameTime, RealTime, Predicate, Done };

// Scheduler-side record of one running routine.
struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> root;     // the outermost frame, owned by the scheduler
    std::coroutine_handle<> current;  // the innermost frame, the one to resume
    WaitKind wait = WaitKind::None;
    double until = 0;                 // seconds on the clock that wait names
    int64_t frame = 0;                // frame count when the current wait began
    int64_t step = 0;                 // physics step count when the current wait began
    std::function<bool()> predicate;
    bool running = false;
    bool cancelled = false;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        // Coroutine frames come from a recycling pool, so a race that keeps starting short
        // routines (speed changes, lane changes, blinkers) stops allocating once warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    if (p.state) p.state->current = p.parent;
                    return p.parent;
                }
                if (p.state) p.state->wait = WaitKind::Done;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;  // a coroutine frame has one owner
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return bool(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
        h_.promise().state = awaiting.promise().state;
        h_.promise().parent = awaiting;
        if (h_.promise().state) h_.promise().state->current = h_;
        return h_;
    }
    void await_resume() noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// What a routine can wait on. Each records the wait in the running routine's state.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(double seconds);      // seconds of game time
WaitAwaiter waitRealSeconds(double seconds);  // seconds of real time, running through pauses
WaitAwaiter nextFrame();                      // resumes after the next frame's updates
WaitAwaiter nextFixedStep();                  // resumes after the next physics step
WaitAwaiter waitUntil(std::function<bool()> predicate);  // checked once per frame

// Handle to a started routine; stopRoutine() takes it. 0 means none.
using RoutineId = uint64_t;

}  // namespace cc
