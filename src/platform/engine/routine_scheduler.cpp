/*
 * Runs coroutine routines from their start to the release of their frames. start() resumes a
 * routine at once; each wait it makes is written into its RoutineState by WaitAwaiter, completed
 * by resume(), and tested later by resumeFrame() or resumeFixedStep(). finish() destroys the
 * frames and marks the list dirty, and compact() moves ended states to spare_, where start() picks
 * them up again. While iterating_ is above zero, states_ may grow but is not compacted, so
 * references and indexes held by a resume pass stay good.
 */
#include "platform/engine/routine_scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"

namespace cc {

namespace {
// Frame times are sums of 1/60 s; a wait of 0.1 s must end on the sixth frame, not the seventh.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

namespace {
// Free lists of coroutine frames by size, 16-byte classes up to 2 KiB; larger frames and, under
// AddressSanitizer, every frame go straight to the heap so use-after-free stays detectable.
class FramePool {
public:
    static constexpr std::size_t kGrain = 16, kClasses = 128;
    ~FramePool() {
        alive_ = false;
        for (Block*& head : free_)
            while (head) {
                Block* next = head->next;
                ::operator delete(head);
                head = next;
            }
    }
    void* take(std::size_t n) {
        // Rounds up to a class: 100 bytes gives (100 + 15) / 16 = 7, a block of 112 bytes. Class
        // 127, or 2032 bytes, is the largest one pooled.
        const std::size_t c = (n + kGrain - 1) / kGrain;
        if (!alive_ || c >= kClasses || !pooling()) return ::operator new(n);
        if (Block* b = free_[c]) {
            free_[c] = b->next;
            return b;
        }
        // Allocates the full class size rather than n, because the block may later serve a larger
        // frame of the same class.
        return ::operator new(c * kGrain);
    }
    void give(void* p, std::size_t n) noexcept {
        // Must work out the class exactly as take() does, or a block would land in a list whose
        // frames don't fit it.
        const std::size_t c = (n + kGrain - 1) / kGrain;
        if (!alive_ || c >= kClasses || !pooling()) {
            ::operator delete(p);
            return;
        }
        // A free block stores the list link in its own first bytes, so the lists need no memory of
        // their own.
        Block* b = static_cast<Block*>(p);
        b->next = free_[c];
        free_[c] = b;
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr bool pooling() {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#else
        return true;
#endif
#else
        return true;
#endif
    }
    Block* free_[kClasses] = {};
    bool alive_ = true;
};

FramePool& framePool() {
    static FramePool pool;  // routines run on the main thread only
    return pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return framePool().take(size); }
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept { framePool().give(p, size); }

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    RoutineState* s = h.promise().state;
    if (!s) return;
    // In nested routines h is the inner frame; the next resume has to enter there, not at the
    // root.
    s->current = h;
    s->wait = kind;
    s->until = seconds;  // relative; the scheduler makes it absolute when the resume returns
    // For the other kinds of wait this is empty, which also drops the predicate of an earlier
    // wait.
    s->predicate = std::move(predicate);
}

WaitAwaiter waitSeconds(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
WaitAwaiter waitRealSeconds(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
WaitAwaiter nextFixedStep() { return {WaitKind::NextFixedStep, 0, {}}; }
WaitAwaiter waitUntil(std::function<bool()> predicate) { return {WaitKind::Predicate, 0, std::move(predicate)}; }

// Only the outermost frames are destroyed here; a nested Routine held in such a frame goes with it
// through its destructor. Owners are not touched.
RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->root) s->root.destroy();
}

RoutineId RoutineScheduler::start(Component* owner, Routine r) {
    if (!r.valid()) return 0;
    auto handle = r.release();
    std::unique_ptr<RoutineState> state;
    if (!spare_.empty()) {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = RoutineState{};
    } else {
        state = std::make_unique<RoutineState>();
    }
    // Ids count up from 1, which leaves 0 free to mean no routine.
    state->id = nextId_++;
    state->owner = owner;
    state->root = handle;
    state->current = handle;
    handle.promise().state = state.get();
    // The reference outlives growth of states_, since the vector holds pointers; r may start
    // further routines while it runs.
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    // Counted before the first resume, because a routine that ends at once is already subtracted
    // again by finish().
    if (owner) owner->routineCount_++;
    // A routine that ends without waiting is compacted only after its state has been read.
    ++iterating_;
    resume(s);
    --iterating_;
    const RoutineId id = s.wait == WaitKind::Done || s.cancelled ? 0 : s.id;
    if (dirty_ && !iterating_) compact();
    return id;
}

void RoutineScheduler::resume(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.current.resume();
    // Has to be cleared before finish(), which would otherwise only set cancelled again and leave
    // the frame undestroyed.
    s.running = false;
    // None here means the routine suspended without recording a wait; nothing could ever wake it,
    // so it is ended too.
    if (s.wait == WaitKind::Done || s.cancelled || s.wait == WaitKind::None) {
        finish(s);
        return;
    }
    if (time_) {
        s.frame = time_->frameCount;
        s.step = time_->physicsStepCount;
        // Turns the relative wait into a deadline: waitSeconds(0.5) made at time 12.0 gives until
        // = 12.5.
        if (s.wait == WaitKind::GameTime) s.until += time_->time;
        else if (s.wait == WaitKind::RealTime) s.until += time_->realtimeSinceStartup;
    }
}

void RoutineScheduler::finish(RoutineState& s) {
    // A state without a root has already ended, so finishing it twice does not lower the owner's
    // count twice.
    if (!s.root) return;
    if (s.running) {  // stopped from inside itself: destroyed when its resume returns
        s.cancelled = true;
        return;
    }
    s.root.destroy();
    s.root = {};
    s.current = {};
    s.predicate = nullptr;
    s.wait = WaitKind::Done;
    if (s.owner) s.owner->routineCount_--;
    s.owner = nullptr;
    dirty_ = true;
    if (!iterating_) compact();
}

void RoutineScheduler::stop(RoutineId id) {
    if (!id) return;
    for (auto& s : states_)
        if (s->id == id && s->root) {
            finish(*s);
            return;
        }
}

void RoutineScheduler::stopAll(const Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->owner == owner && states_[i]->root) finish(*states_[i]);
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    if (!id) return false;
    // A routine that stopped itself still has its frame until its resume returns, but already
    // counts as not running.
    for (auto& s : states_)
        if (s->id == id) return bool(s->root) && !s->cancelled;
    return false;
}

void RoutineScheduler::resumeFixedStep() {
    // A count rather than a flag: a resumed routine may call start(), which raises and lowers it
    // as well, and compaction must wait for the outermost user.
    ++iterating_;
    // Routines started during this pass are appended beyond n and are left for a later pass.
    const size_t n = states_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        if (s.root && !s.cancelled && s.wait == WaitKind::NextFixedStep &&
            (!time_ || time_->physicsStepCount > s.step))
            resume(s);
    }
    --iterating_;
    if (dirty_ && !iterating_) compact();
}

void RoutineScheduler::resumeFrame() {
    if (!time_) return;
    ++iterating_;
    const size_t n = states_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        // Holds for all kinds of wait: one begun in frame 10 is first looked at in frame 11, so
        // even waitSeconds(0) lets a frame go by.
        if (!s.root || s.cancelled || s.frame >= time_->frameCount) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::GameTime: ready = time_->time >= s.until - kTimeEpsilon; break;
            case WaitKind::RealTime: ready = time_->realtimeSinceStartup >= s.until - kTimeEpsilon; break;
            case WaitKind::Predicate: ready = !s.predicate || s.predicate(); break;
            // Physics-step waits end up here and stay asleep; resumeFixedStep() handles them.
            default: break;
        }
        if (ready) resume(s);
    }
    --iterating_;
    if (dirty_ && !iterating_) compact();
}

// Keeps the survivors in their order, which is the order of resuming: [A, ended, B] becomes [A,
// B]. Call it only while iterating_ is zero.
void RoutineScheduler::compact() {
    size_t kept = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->root) {
            if (kept != i) states_[kept] = std::move(states_[i]);
            ++kept;
        } else {
            spare_.push_back(std::move(states_[i]));
        }
    }
    // Cuts off the tail, which by now holds only moved-from pointers.
    states_.resize(kept);
    dirty_ = false;
}

size_t RoutineScheduler::liveCount() const {
    size_t n = 0;
    for (auto& s : states_)
        if (s->root && !s->cancelled) ++n;
    return n;
}

}  // namespace cc
