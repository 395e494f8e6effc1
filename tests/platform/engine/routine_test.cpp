/*
 * Drives coroutines owned by a component through a world whose frames are stepped by hand, and
 * checks when each one resumes, stops or is dropped. A routine runs inside startRoutine up to its
 * first wait; after that it moves on only while the test runs frames, and what it appends to a log
 * shows how far it got. The later tests cover the owner's lifetime, nesting, cancelling, and
 * delayed calls built on the same ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace cc {
namespace {

struct Host : Component {};

// The log is a shared_ptr taken by value because a coroutine keeps its parameters in its own
// frame: the list stays alive for as long as the suspended routine does.
Routine waitGame(std::shared_ptr<std::vector<std::string>> log, double s) {
    log->push_back("begin");
    co_await waitSeconds(s);
    log->push_back("game");
}

Routine waitReal(std::shared_ptr<std::vector<std::string>> log, double s) {
    co_await waitRealSeconds(s);
    log->push_back("real");
}

TEST(Routines, RunToFirstWaitAtOnce) {
    test::TestWorld tw;
    auto log = std::make_shared<std::vector<std::string>>();
    auto* h = tw.world.createObject("h")->addComponent<Host>();
    h->startRoutine(waitGame(log, 0.5));
    // No frame has run yet, so "begin" can only have come from within startRoutine.
    EXPECT_EQ(*log, (std::vector<std::string>{"begin"}));
}

TEST(Routines, PauseFreezesGameTimeNotRealTime) {
    test::TestWorld tw;
    auto log = std::make_shared<std::vector<std::string>>();
    auto* h = tw.world.createObject("h")->addComponent<Host>();
    tw.world.time().timeScale = Time::kPausedTimeScale;
    h->startRoutine(waitGame(log, 0.5));
    h->startRoutine(waitReal(log, 0.5));
    const int64_t steps = tw.world.time().physicsStepCount;
    tw.frames(60);  // one real second
    EXPECT_EQ(*log, (std::vector<std::string>{"begin", "real"}));
    EXPECT_EQ(tw.world.time().physicsStepCount, steps);
    tw.world.time().timeScale = 1;
    // Half a second of game time is 30 frames; the extra one leaves room for rounding and for
    // whatever little time the paused second added.
    tw.frames(31);
    EXPECT_EQ(*log, (std::vector<std::string>{"begin", "real", "game"}));
}

TEST(Routines, WaitResumesOnTheFirstFrameAtOrPastTheTime) {
    test::TestWorld tw;
    auto* h = tw.world.createObject("h")->addComponent<Host>();
    double resumedAt = -1;
    // Both values come in as parameters, not captures, since captures live in the lambda object
    // and not in the coroutine's frame.
    auto r = [](World& w, double& out) -> Routine {
        co_await waitSeconds(0.1);
        out = w.time().time;
    };
    h->startRoutine(r(tw.world, resumedAt));
    tw.frames(5);
    EXPECT_LT(resumedAt, 0);
    tw.frames(2);
    // Five frames reach 0.083 s, short of 0.1; the sixth reaches it. Seven have run by now, so the
    // recorded time also shows that the routine did not resume a frame late.
    EXPECT_NEAR(resumedAt, 6.0 / 60.0, 1e-6);
}

TEST(Routines, DestroyedObjectNeverResumes) {
    test::TestWorld tw;
    auto log = std::make_shared<std::vector<std::string>>();
    GameObject* o = tw.world.createObject("h");
    auto* h = o->addComponent<Host>();
    h->startRoutine(waitGame(log, 0.1));
    tw.frames(2);
    tw.world.destroy(o);
    tw.frames(30);
    EXPECT_EQ(*log, (std::vector<std::string>{"begin"}));
    // The silent log alone would also fit a routine left suspended forever; the zero count shows
    // that it was really released.
    EXPECT_EQ(tw.world.routines().liveCount(), 0u);
}

// Disabling the component leaves its wait running, while deactivating the object ends it for good:
// activating again does not bring the routine back. Ten frames are 0.167 s, enough for the 0.1 s
// wait each time.
TEST(Routines, DisablingKeepsRoutinesDeactivatingStopsThem) {
    test::TestWorld tw;
    auto log = std::make_shared<std::vector<std::string>>();
    GameObject* o = tw.world.createObject("h");
    auto* h = o->addComponent<Host>();
    h->startRoutine(waitGame(log, 0.1));
    h->setEnabled(false);
    tw.frames(10);
    EXPECT_EQ(log->back(), "game");

    h->setEnabled(true);
    h->startRoutine(waitGame(log, 0.1));
    o->setActive(false);
    tw.frames(10);
    o->setActive(true);
    tw.frames(10);
    EXPECT_EQ(*log, (std::vector<std::string>{"begin", "game", "begin"}));
    // An inactive object starts no routine at all.
    o->setActive(false);
    // Id 0 means that no routine was started.
    EXPECT_EQ(h->startRoutine(waitGame(log, 0.1)), 0u);
}

TEST(Routines, NestedRoutineAndStepAndPredicateWaits) {
    test::TestWorld tw;
    auto* h = tw.world.createObject("h")->addComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;
    auto inner = [](std::vector<std::string>& l) -> Routine {
        l.push_back("inner");
        co_await nextFixedStep();
        l.push_back("inner-step");
    };
    auto outer = [&](std::vector<std::string>& l) -> Routine {
        // The inner routine runs at once to its own wait, and the outer one continues only when it
        // has finished. With 0.02 s steps and 1/60 s frames the first step falls in the second
        // frame, so three frames are enough.
        co_await inner(l);
        l.push_back("outer");
        co_await waitUntil([&] { return flag; });
        l.push_back("flag");
        co_await nextFrame();
        l.push_back("frame");
    };
    h->startRoutine(outer(log));
    tw.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner-step", "outer"}));
    flag = true;
    tw.frames(1);
    // The wait for the next frame begins in the frame that saw the flag, so "frame" must not show
    // up until one more has run.
    EXPECT_EQ(log.back(), "flag");
    tw.frames(1);
    EXPECT_EQ(log.back(), "frame");
}

TEST(Routines, StopByIdAndRoutineThatStopsItself) {
    test::TestWorld tw;
    auto log = std::make_shared<std::vector<std::string>>();
    auto* h = tw.world.createObject("h")->addComponent<Host>();
    RoutineId id = h->startRoutine(waitGame(log, 0.1));
    EXPECT_TRUE(h->isRoutineRunning(id));
    h->stopRoutine(id);
    EXPECT_FALSE(h->isRoutineRunning(id));
    auto selfStop = [](Host* host, std::vector<std::string>& l) -> Routine {
        co_await nextFrame();
        host->stopAllRoutines();
        l.push_back("after stop");  // runs to the next wait, then the frame is dropped
        co_await nextFrame();
        l.push_back("never");
    };
    h->startRoutine(selfStop(h, *log));
    tw.frames(5);
    EXPECT_EQ(*log, (std::vector<std::string>{"begin", "after stop"}));
    EXPECT_EQ(tw.world.routines().liveCount(), 0u);
}

TEST(Routines, InvokeAndRepeatingInvokeCanBeCancelled) {
    test::TestWorld tw;
    auto* h = tw.world.createObject("h")->addComponent<Host>();
    int once = 0, repeated = 0;
    h->invoke([&] { ++once; }, 0.2);
    RoutineId rep = h->invokeRepeating([&] { ++repeated; }, 0.1, 0.25);
    tw.seconds(0.62);  // fires at 0.1, 0.35, 0.6
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    // Left running, it would fire again at 0.85, 1.1, 1.35 and 1.6 within the next second.
    h->stopRoutine(rep);
    tw.seconds(1);
    EXPECT_EQ(repeated, 3);
}

}  // namespace
}  // namespace cc
