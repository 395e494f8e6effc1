// The monkey test: for every scene the game registers (found at run time, so a new scene is covered
// the day it is added), a monkey plays random input on the real game, headless, under the
// sanitizers of the test build. After every frame: no NaN or infinity in any object's transform,
// the cash total never negative and never changed outside a race except by a purchase. At the end
// the back key must lead somewhere within a few presses: a scene change, a quit, a pause, or a
// dialog or panel coming or going.
//
// CC_MONKEY_SECONDS (seconds of play per scene at 60 frames a second, default 8) and CC_MONKEY_SEED
// make longer or other runs: CC_MONKEY_SECONDS=300 ctest -R Monkey plays five minutes in each scene.
// Play is counted in frames, not game time, which stands still while a race is paused.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "menus/game_launch.h"
#include "monkey/monkey_player.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"

namespace cc {
namespace {

double envNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

// The scenes of the game, read from a world with the game's content registered.
std::vector<std::string> registeredScenes() {
    HeadlessHost host;
    World world(host);
    registerGameContent(world);
    return world.scenes().sceneNames();
}

// The developer scenes (started with --scene only; no player reaches them) have no back action;
// the monkey still plays them for everything else.
bool isDeveloperScene(const World& world) { return world.scenes().currentBuildIndex() >= kFirstDeveloperSceneIndex; }

bool isRace(const std::string& scene) { return scene.starts_with("lvl") && scene.ends_with("_yeni"); }

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first object whose transform holds a NaN or an infinity, or "".
std::string objectWithNonFiniteTransform(const World& world) {
    std::string bad;
    world.forEachObject([&](const GameObject& o) {
        if (!bad.empty()) return;
        const Transform& t = o.transform();
        const Quat& q = t.localRotation();
        if (!finite(t.localPosition()) || !finite(t.localScale()) ||
            !(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z)))
            bad = o.name();
    });
    return bad;
}

// What the player sees changing when a key does something: the scene, the pause, which objects
// are active (a dialog, a panel, a page), a quit.
std::string screenSignature(const World& world) {
    std::string s = world.scenes().currentSceneName();
    s += world.quitRequested() ? "|quit" : "|run";
    s += world.time().timeScale < 0.5f ? "|paused|" : "|running|";
    world.forEachObject([&](const GameObject& o) {
        if (o.activeInHierarchy()) s += o.name() + ",";
    });
    return s;
}

// Preference entries that change every frame or every save and say nothing about a purchase.
bool bookkeeping(const std::string& key) {
    return key.find("totalMoney") != std::string::npos || key.find("trustedClock") != std::string::npos;
}

// True when some stored item other than the cash and the clock differs: what a purchase leaves.
bool somethingElseStored(const PreferenceMap& before, const PreferenceMap& after) {
    for (const auto& [k, v] : after) {
        if (bookkeeping(k)) continue;
        auto it = before.find(k);
        if (it == before.end() || it->second != v) return true;
    }
    for (const auto& [k, v] : before)
        if (!bookkeeping(k) && !after.count(k)) return true;
    return false;
}

class Monkey : public testing::TestWithParam<std::string> {};

TEST_P(Monkey, PlaysTheSceneWithoutBreakingIt) {
    const std::string scene = GetParam();
    const int64_t frames = int64_t(envNumber("CC_MONKEY_SECONDS", 8) * 60);
    const uint64_t seed = uint64_t(envNumber("CC_MONKEY_SEED", 1)) * 1000003u + std::hash<std::string>()(scene);
    test::TempDir dir;
    int64_t played = 0;
    int launches = 0;
    int64_t backPresses = 0;
    // A quit (the back key on a root screen) ends a launch: the monkey starts the game again at the
    // same scene, on the same data folder, until its time is played.
    while (played < frames) {
        test::GameLaunch game(dir.path, scene);
        ++launches;
        test::MonkeyPlayer monkey(seed + uint64_t(launches), game.host.screen());
        World& world = game.world;
        game.host.setInputDriver([&](InputState& in) { monkey.play(in, world); });
        PreferenceMap storedBefore = game.stores.preferences.entries();
        int cashBefore = SaveGameManager::getTotalMoney();
        ASSERT_GE(cashBefore, 0);
        const int64_t start = world.time().frameCount;
        while (!world.quitRequested() && played + (world.time().frameCount - start) < frames) {
            world.frame(HeadlessHost::kFrameSeconds);
            const std::string where = world.scenes().currentSceneName() + " at " + std::to_string(world.time().time) + " s";
            const std::string bad = objectWithNonFiniteTransform(world);
            ASSERT_EQ(bad, "") << "a NaN or infinity in the transform of \"" << bad << "\" in " << where;
            const int cash = SaveGameManager::getTotalMoney();
            ASSERT_GE(cash, 0) << where;
            if (cash != cashBefore) {
                const PreferenceMap& storedNow = game.stores.preferences.entries();
                const bool race = isRace(world.scenes().currentSceneName());
                const bool purchase = cash < cashBefore && somethingElseStored(storedBefore, storedNow);
                ASSERT_TRUE(race || purchase) << "the cash went from " << cashBefore << " to " << cash
                                              << " without a race or a purchase, in " << where;
            }
            cashBefore = cash;
            storedBefore = game.stores.preferences.entries();
        }
        played += world.time().frameCount - start;
        backPresses += monkey.backPresses();
        if (world.quitRequested()) continue;
        if (isDeveloperScene(world)) break;

        // The back key leads somewhere: within a few presses something on screen changes.
        game.host.setInputDriver(nullptr);
        monkey.calmDown(world.input(), world);
        game.frames(60);
        bool moved = world.quitRequested();
        for (int press = 0; press < 6 && !moved; ++press) {
            const std::string before = screenSignature(world);
            game.press(Key::Back);
            game.frames(48);  // past the menus' button lock and any slide
            moved = world.quitRequested() || screenSignature(world) != before;
        }
        EXPECT_TRUE(moved) << "the back key changed nothing in \"" << world.scenes().currentSceneName() << "\"";
        break;
    }
    RecordProperty("launches", launches);
    RecordProperty("backPresses", int(backPresses));
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, testing::ValuesIn(registeredScenes()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace cc
