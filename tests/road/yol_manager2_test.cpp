// The endless road: pieces recycled in front of the camera, road sets taking turns, weather
// volumes leap-frogging, thunder.

#include <gtest/gtest.h>

#include <string>

#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "race/hud_manager.h"
#include "road/lightmap_connection.h"
#include "road/yol_manager2.h"
#include "road/yol_set.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace cc {
namespace {

constexpr float kSpacing = 100;
constexpr float kPass = 150;

struct Road {
    explicit Road(std::vector<int> setSizes, std::vector<int> repeats, bool rain = false) : world(tw.world) {
        World::ConstructionScope scope(world);
        camera = &world.createObject("Main Camera")->transform();
        camera->gameObject().setTag("MainCamera");
        if (rain) world.createObject("HUDManager")->addComponent<HUDManager>();
        GameObject* roadObj = world.createObject("YolManager2");
        for (size_t s = 0; s < setSizes.size(); ++s) {
            GameObject* setObj = world.createObject("set" + std::to_string(s));
            auto* set = setObj->addComponent<YolSet>();
            for (int i = 0; i < setSizes[s]; ++i) {
                GameObject* piece = world.createObject(std::string(1, char('A' + s)) + std::to_string(i));
                piece->transform().setPosition(Vec3(s * 7.0f, 1, -5000.0f * float(s + 1)));  // off where the scene left it
                set->yolParcalari.push_back(&piece->transform());
            }
            sets.push_back(set);
        }
        road = roadObj->addComponent<YolManager2>();
        road->yolSetleri = sets;
        road->yolRepeats = repeats;
        road->yollarArasiFark = kSpacing;
        road->yolFarkToPass = kPass;
        road->rainOn = rain;
        sets[0]->yolParcalari[0]->setPosition(Vec3(0, 1, 0));
        camera->setPosition(Vec3(0, 20, 50));
    }
    // Runs frames until exactly one physics step has run.
    void stepOnce() {
        const int64_t n = world.time().physicsStepCount;
        while (world.time().physicsStepCount == n) tw.frames(1);
    }
    // Moves the camera forward by `dz`, then one physics step.
    void drive(float dz) {
        Vec3 p = camera->position();
        p.z += dz;
        camera->setPosition(p);
        stepOnce();
    }
    // Names of the pieces the camera has not passed yet, rearmost first; "|" marks a hole or overlap.
    std::string layout() const {
        std::vector<std::pair<float, std::string>> pieces;
        const float c = camera->position().z;
        for (YolSet* s : sets)
            for (Transform* t : s->yolParcalari)
                if (t->position().z + kPass > c && t->position().z < c + 2000)
                    pieces.emplace_back(t->position().z, t->gameObject().name());
        std::sort(pieces.begin(), pieces.end());
        std::string out;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i && pieces[i].first - pieces[i - 1].first != kSpacing) out += "|";  // a hole or overlap
            out += pieces[i].second + " ";
        }
        return out;
    }

    test::TestWorld tw;
    World& world;
    Transform* camera = nullptr;
    std::vector<YolSet*> sets;
    YolManager2* road = nullptr;
};

TEST(RoadStreaming, InitialLayoutChainsTheFirstSetFromItsFirstPiece) {
    Road r({3, 3}, {2, 1});
    r.tw.frames(1);
    EXPECT_EQ(r.layout(), "A0 A1 A2 ");
    EXPECT_FLOAT_EQ(r.sets[0]->yolParcalari[2]->position().x, 0);
    EXPECT_FLOAT_EQ(r.sets[0]->yolParcalari[2]->position().y, 1);  // keeps its height
}

TEST(RoadStreaming, SetsTakeTurnsByTheirRepeatCounts) {
    // Two sets of three pieces, repeats [3, 1]: set 0 recycles during its first two passes, lies
    // behind set 1 during its last; set 1 is driven once while set 0 is laid out ahead.
    Road r({3, 3}, {3, 1});
    std::vector<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        r.drive(kSpacing);
        seen.push_back(std::to_string(r.road->activeYolSetNo) + "/" + std::to_string(r.road->curYolRepeat) + ":" +
                       r.layout());
    }
    const std::vector<std::string> expected = {
        "0/1:A1 A2 A0 ",          // the passed A0 moves to the front
        "0/1:A2 A0 A1 ",
        "0/2:A0 A1 A2 ",          // second pass
        "0/2:A1 A2 A0 ",
        "0/2:A2 A0 A1 ",
        "0/3:A0 A1 A2 ",          // last pass: nothing recycled any more
        "0/3:A1 A2 B0 B1 B2 ",    // its first piece passed: set 1 laid out ahead
        "0/3:A2 B0 B1 B2 ",
        "1/1:B0 B1 B2 ",          // set 1 active where it was laid out
        "1/1:B1 B2 A0 A1 A2 ",    // its only pass is its last: set 0 laid out ahead
        "1/1:B2 A0 A1 A2 ",
        "0/1:A0 A1 A2 ",          // set 0 again, from pass 1
        "0/1:A1 A2 A0 ",
        "0/1:A2 A0 A1 ",
        "0/2:A0 A1 A2 ",
        "0/2:A1 A2 A0 "};
    EXPECT_EQ(seen, expected);
}

TEST(RoadStreaming, OnePieceAtMostPerStepAndNothingBeforeTheCameraHasPassed) {
    Road r({4, 2}, {2, 1});
    r.drive(kPass - 51);
    EXPECT_EQ(r.road->activeYol, 0);
    r.drive(1);
    EXPECT_EQ(r.road->activeYol, 1);
    r.drive(kSpacing * 3);  // far past three more pieces in one go
    EXPECT_EQ(r.road->activeYol, 2);
    r.stepOnce();
    EXPECT_EQ(r.road->activeYol, 3);
}

TEST(RoadStreaming, ASingleSetIsRecycledOnEveryPass) {
    Road r({3}, {1});
    std::string last;
    for (int i = 0; i < 8; ++i) {
        r.drive(kSpacing);
        last = r.layout();
        EXPECT_EQ(last.find('|'), std::string::npos) << last;
    }
    EXPECT_EQ(last, "A2 A0 A1 ");  // after 8 single steps round a chain of 3
}

TEST(RoadStreaming, BrokenSettingsNeverCrash) {
    Road r({3, 0}, {});  // an empty second set, no repeat counts
    for (int i = 0; i < 12; ++i) r.drive(kSpacing);
    EXPECT_EQ(r.road->activeYolSetNo, 0);
}

TEST(Thunder, FirstFlashJustOverTenSecondsThenAtLeastFourApartSoundFollowing) {
    Road r({3}, {1}, true);
    HUDManager* hud = r.world.find("HUDManager")->getComponent<HUDManager>();
    std::vector<double> flashes;
    int shown = 0;
    while (r.world.time().time < 120) {
        r.tw.frames(1);
        if (hud->thundersShown > shown) {
            shown = hud->thundersShown;
            flashes.push_back(r.world.time().time);
        }
    }
    ASSERT_GE(flashes.size(), 5u);
    EXPECT_GT(flashes[0], 10.0);
    EXPECT_LT(flashes[0], 10.1);
    for (size_t i = 1; i < flashes.size(); ++i) {
        EXPECT_GE(flashes[i] - flashes[i - 1], 4.0);
        EXPECT_LE(flashes[i] - flashes[i - 1], 19.1);
    }
}

TEST(Weather, RainVolumesLeapFrogAlongTheRoad) {
    test::TestWorld tw;
    World& w = tw.world;
    w.resources().registerPrefab("particles/my_rain", [](World&, GameObject& root) {
        root.transform().setRotation(eulerToQuat(Vec3(10, 0, 0)));  // the resource's own tilt
    });
    YolManager2* road = nullptr;
    {
        World::ConstructionScope scope(w);  // the road wakes once the scene is built
        w.createObject("cam")->setTag("MainCamera");
        auto* set = w.createObject("set")->addComponent<YolSet>();
        for (int i = 0; i < 3; ++i) set->yolParcalari.push_back(&w.createObject("p")->transform());
        road = w.createObject("YolManager2")->addComponent<YolManager2>();
        road->yolSetleri = {set};
        road->yolRepeats = {1};
        road->yollarArasiFark = kSpacing;
        road->yolFarkToPass = kPass;
        road->rainOn = true;
    }
    ASSERT_TRUE(road->fxParticles[0] && road->fxParticles[1]);
    EXPECT_FLOAT_EQ(road->fxParticles[0]->transform().position().y, 47);
    EXPECT_FLOAT_EQ(road->fxParticles[1]->transform().position().z, kSpacing);
    EXPECT_NEAR(road->fxParticles[0]->transform().rotation().x, eulerToQuat(Vec3(10, 0, 0)).x, 1e-5);
    // The rear volume moves ahead of the other once the camera is past it.
    w.find("cam")->transform().setPosition(Vec3(0, 0, kPass));
    tw.frames(3);
    EXPECT_FLOAT_EQ(road->fxParticles[0]->transform().position().z, 2 * kSpacing);
    EXPECT_EQ(road->activefxNo, 1);
}

TEST(Lightmaps, ConnectionCopiesTheBakedLightingByPriority) {
    test::TestWorld tw;
    World& w = tw.world;
    auto renderer = [&](int index) {
        auto* r = w.createObject("r")->addComponent<MeshRenderer>();
        r->lightmapIndex = index;
        r->lightmapScaleOffset = Vec4(float(index), 1, 0, 0);
        return r;
    };
    MeshRenderer* over = renderer(3);
    MeshRenderer* conn = renderer(5);
    struct Case {
        bool useOverride;
        MeshRenderer* override_;
        MeshRenderer* connected;
        int expected;
    };
    for (const Case& c : {Case{true, over, conn, 3}, Case{false, over, conn, 5}, Case{false, nullptr, nullptr, 9},
                          Case{true, nullptr, conn, 5}}) {
        GameObject* o = w.createObject("piece");
        auto* own = o->addComponent<MeshRenderer>();
        auto* lc = o->addComponent<LightmapConnection>();
        lc->useoverrideObject = c.useOverride;
        lc->overrideObject = c.override_;
        lc->AddRendererConnection(c.connected);
        lc->AddData(9, Vec4(9, 1, 0, 0));
        tw.frames(1);
        EXPECT_EQ(own->lightmapIndex, c.expected);
        EXPECT_FLOAT_EQ(own->lightmapScaleOffset.x, float(c.expected));
    }
}

}  // namespace
}  // namespace cc
