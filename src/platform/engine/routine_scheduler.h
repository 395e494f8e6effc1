#pragma once
// Runs the routines of all components: resumes each when its wait is over, in start order.

#include <memory>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace cc {

class RoutineScheduler {
public:
    // Room for the routines of a busy scene, so starting and ending them does not allocate.
    RoutineScheduler() {
        states_.reserve(256);
        spare_.reserve(256);
        for (int i = 0; i < 128; ++i) spare_.push_back(std::make_unique<RoutineState>());
    }
    RoutineScheduler(const RoutineScheduler&) = delete;  // owns coroutine frames
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    void bindClock(const Time* time) { time_ = time; }

    // Runs r at once up to its first wait; returns 0 when it ended without waiting.
    RoutineId start(Component* owner, Routine r);
    void stop(RoutineId id);
    void stopAll(const Component* owner);
    bool isRunning(RoutineId id) const;

    void resumeFixedStep();  // routines waiting for a physics step
    void resumeFrame();      // routines waiting on frames, game time, real time and predicates

    size_t liveCount() const;

private:
    void resume(RoutineState& s);
    void finish(RoutineState& s);
    void compact();

    const Time* time_ = nullptr;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<std::unique_ptr<RoutineState>> spare_;  // finished states, reused by start()
    uint64_t nextId_ = 1;
    int iterating_ = 0;
    bool dirty_ = false;
};

}  // namespace cc
