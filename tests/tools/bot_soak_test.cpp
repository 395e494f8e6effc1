// Ten minutes of game time of the bot on a two-way endless road, every physics step checking the
// traffic pool and the positions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "assembly/process_state.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "support/test_world.h"
#include "tools/bot/bot_driver.h"
#include "tools/bot/bot_race_scene.h"
#include "tools/race_run_stats.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc {
namespace {

// Checked after every physics step.
class PoolWatch : public System {
public:
    explicit PoolWatch(const BotRace& r) : race(r) {}
    void fixedStep(World& w) override {
        const RandomCarSpawner& sp = *race.spawner;
        for (TrafficMover* tm : sp.getPool()) {
            // A pool car must be in exactly one of the two lists, once: in both, in neither or
            // twice in one gives a sum other than 1.
            const auto inActive = std::count(sp.activeTrafficList.begin(), sp.activeTrafficList.end(), tm);
            const auto inPassive = std::count(sp.passiveTrafficList.begin(), sp.passiveTrafficList.end(), tm);
            if (inActive + inPassive != 1) ++poolFaults;
            // The active list and the enabled flag must agree, so a disabled car still listed as
            // active is a fault too.
            if (inActive != (tm->enabled() ? 1 : 0)) ++poolFaults;
            const Vec3 p = tm->transform().position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) ++nanFaults;
            Seen& s = seen[tm];
            const double now = w.time().fixedTime;
            // The mark moves along while the car is disabled or is more than 1 away from it. A car
            // that goes from z 100 at time 10 to z 100.6 at 13.1 has kept its mark for over 3
            // seconds and counts as stuck; resetting since makes the next count need 3 more
            // seconds.
            if (!tm->enabled() || std::fabs(p.z - s.z) > 1) s = {p.z, now};
            else if (now - s.since > 3) ++stuckFaults, s.since = now;
        }
        const Vec3 c = race.car->transform().position();
        if (!std::isfinite(c.x) || !std::isfinite(c.z) || !std::isfinite(race.car->getSpeed())) ++nanFaults;
        if (sp.activeTrafficList.size() > 14) ++overDensity;  // the density never exceeds 14 in the endless mode
    }
    struct Seen {
        float z = 0;
        double since = 0;
    };
    // Held by reference, so the race must outlive the watch.
    const BotRace& race;
    std::unordered_map<const TrafficMover*, Seen> seen;
    int poolFaults = 0, nanFaults = 0, stuckFaults = 0, overDensity = 0;
};

TEST(BotSoak, TenMinutesOnATwoWayRoadKeepThePoolWholeAndScoreCloseOvertakes) {
    // The state is process-wide, so it is reset before the run and again after it, to keep one
    // test's leftovers from another.
    ProcessState::reset();
    test::TestWorld tw(7);
    World& w = tw.world;
    RaceRunStats stats;
    w.addSystem(&stats);
    BotRace race = buildBotRace(w, {.twoWay = true});
    PoolWatch watch(race);
    w.addSystem(&watch);
    BotDriver bot(w);
    tw.host.setInputDriver([&](InputState& in) { bot.drive(in); });

    // Sampled once per 60 frames, so the oncoming share is a share of samples; a short visit
    // between two samples goes uncounted.
    int oncomingSteps = 0, steps = 0;
    while (w.time().time < 600) {
        tw.frames(60);
        ++steps;
        if (GameStateManager::carState == CarState::GOING && race.car->getPosX() < -2) ++oncomingSteps;
    }
    std::printf("bot soak: distance %.2f, closeOvertakes %lld, crashes %lld, topSpeed %.1f, trafficSpawned %lld, "
                "oncoming share %.2f\n",
                stats.distance, (long long)stats.closeOvertakes, (long long)stats.crashes, stats.topSpeed,
                (long long)stats.trafficSpawned, double(oncomingSteps) / steps);
    EXPECT_EQ(watch.poolFaults, 0);
    EXPECT_EQ(watch.nanFaults, 0);
    EXPECT_EQ(watch.stuckFaults, 0);
    EXPECT_EQ(watch.overDensity, 0);
    EXPECT_GT(stats.closeOvertakes, 0);
    EXPECT_GT(stats.trafficSpawned, 50);
    EXPECT_GT(stats.topSpeed, 100);
    EXPECT_GT(oncomingSteps, 0);  // it takes the oncoming lanes now and then
    // The world was given pointers to objects on this stack frame that are destroyed before it, so
    // both are taken out first.
    w.removeSystem(&watch);
    w.removeSystem(&stats);
    ProcessState::reset();
}

}  // namespace
}  // namespace cc
