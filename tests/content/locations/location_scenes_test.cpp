// The six level scenes built from their recipes: weather, night and road sets per level, the rain's
// thunder and lightning, snow spray, parked cars, and no missing resource anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "car/camera_shaker_mover.h"
#include "car/car_mover.h"
#include "car/car_snow_manager.h"
#include "content/locations/locations.h"
#include "content/traffic/traffic_models.h"
#include "location_scene.h"
#include "platform/engine/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "race/hud_manager.h"
#include "road/yol_set.h"

namespace cc::test {
namespace {

struct LevelCase {
    Level level;
    const char* scene;
    bool snow, rain, night, dark;
    std::vector<std::string> sets;
};

std::string caseName(const testing::TestParamInfo<LevelCase>& info) { return levelName(info.param.level); }
void PrintTo(const LevelCase& c, std::ostream* os) { *os << levelName(c.level) << " (" << c.scene << ")"; }

class LevelScene : public testing::TestWithParam<LevelCase> {};

// Snow only in SNOW, rain and thunder only in RAINY, parked cars only in CITY_NIGHT; the two dark
// locations light the scene as night; every location has at least two road sets of its own.
INSTANTIATE_TEST_SUITE_P(Locations, LevelScene,
                         testing::Values(LevelCase{Level::SUBURB, "lvl1_yeni", false, false, false, false, {"yol_plain", "yol_junction"}},
                                         LevelCase{Level::DESERT, "lvl2_yeni", false, false, false, false, {"yol_desert", "yol_gas_station"}},
                                         LevelCase{Level::SNOW, "lvl3_yeni", true, false, false, false, {"yol_forest", "yol_village"}},
                                         LevelCase{Level::CITY_NIGHT, "lvl4_yeni", false, false, true, true, {"yol_avenue", "yol_downtown"}},
                                         LevelCase{Level::RAINY, "lvl5_yeni", false, true, false, true, {"yol_highway", "yol_river"}},
                                         LevelCase{Level::AUTUMN, "lvl6_yeni", false, false, false, false, {"yol_countryside", "yol_farm"}}),
                         caseName);

TEST_P(LevelScene, HasItsWeatherNightAndRoadSets) {
    const LevelCase& c = GetParam();
    LocationScene s(c.level);
    EXPECT_EQ(s.tw.world.scenes().currentSceneName(), c.scene);
    ASSERT_NE(s.road, nullptr);
    EXPECT_EQ(s.road->snowOn, c.snow);
    EXPECT_EQ(s.road->rainOn, c.rain);
    EXPECT_EQ(s.road->isNight, c.night);
    const RenderSettings* rs = s.tw.world.service<RenderSettings>();
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->night, c.dark);

    // The weather volumes exist only with their flag, and hold falling particles from the start.
    for (GameObject* v : s.road->fxParticles) {
        EXPECT_EQ(v != nullptr, c.snow || c.rain);
        if (!v) continue;
        EXPECT_EQ(v->name(), c.snow ? "snow_low_2" : "my_rain");
        auto* p = v->getComponentInChildren<ParticleSystem>();
        ASSERT_NE(p, nullptr);
        EXPECT_GT(p->particles().size(), 200u);
    }

    ASSERT_EQ(s.road->yolSetleri.size(), c.sets.size());
    const std::string prefix = std::string("road/") + locationRecipe(c.level).name + "/";
    for (size_t i = 0; i < c.sets.size(); ++i) {
        YolSet* set = s.road->yolSetleri[i];
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->gameObject().name(), c.sets[i]);
        EXPECT_GE(set->getYolParcalari().size(), 4u);
        for (Transform* piece : set->getYolParcalari()) {
            auto* r = piece->gameObject().getComponent<MeshRenderer>();
            ASSERT_TRUE(r && r->mesh);
            EXPECT_EQ(r->mesh->name.rfind(prefix, 0), 0u) << r->mesh->name;  // the location's own pieces
            EXPECT_EQ(r->materials.size(), 4u);
        }
    }
    // A piece is recycled only after the camera has left it wholly behind.
    EXPECT_GT(s.road->yolFarkToPass, s.road->yollarArasiFark);

    // The thunder is had only where it rains, the radio only in the police chase.
    auto* sm = s.tw.world.findComponent<SoundManager>();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->thunderSounds.size(), c.rain ? 3u : 0u);
    EXPECT_EQ(sm->audioRain.get() != nullptr, c.rain);
    EXPECT_TRUE(sm->policeRadioSounds.empty());
    LocationScene chase(c.level, GfxQuality::LOW, "POLICE");
    auto* chaseSounds = chase.tw.world.findComponent<SoundManager>();
    ASSERT_NE(chaseSounds, nullptr);
    EXPECT_EQ(chaseSounds->policeRadioSounds.size(), 5u);
    EXPECT_EQ(chaseSounds->thunderSounds.size(), c.rain ? 3u : 0u);
}

TEST(RainyScene, LightningOnScheduleThunderThreeQuartersOfASecondLater) {
    LocationScene s(Level::RAINY);
    World& w = s.tw.world;
    auto* hud = w.findComponent<HUDManager>();
    auto* sound = w.findComponent<SoundManager>();
    ASSERT_TRUE(hud && sound && sound->audioThunder.get());
    const RenderSettings* rs = w.service<RenderSettings>();
    const Color calm = locationRecipe(Level::RAINY).light.ambientLight;
    EXPECT_EQ(rs->ambientLight, calm);
    GameObject* sprite = nullptr;  // the white screen, shown only while it flashes
    std::vector<double> flashes, thunders;
    float brightest = 0;
    int shown = 0;
    bool wasPlaying = false;
    while (w.time().time < 36) {
        s.tw.frames(1);
        brightest = std::max(brightest, rs->ambientLight.r);
        if (hud->thundersShown > shown) {
            shown = hud->thundersShown;
            flashes.push_back(w.time().time);
            sprite = w.find("Sprite_White_Thunder");
            EXPECT_NE(sprite, nullptr);
        }
        const bool playing = sound->audioThunder.get()->isPlaying();
        if (playing && !wasPlaying) thunders.push_back(w.time().time);
        wasPlaying = playing;
    }
    ASSERT_GE(flashes.size(), 2u);
    EXPECT_GT(flashes[0], 10.0);
    EXPECT_LT(flashes[0], 10.1);
    for (size_t i = 1; i < flashes.size(); ++i) {
        EXPECT_GE(flashes[i] - flashes[i - 1], 4.0);
        EXPECT_LE(flashes[i] - flashes[i - 1], 19.1);
    }
    // each flash is followed by its thunder 0.75 s later (a clip may still ring at the next flash)
    ASSERT_GE(thunders.size(), 1u);
    EXPECT_NEAR(thunders[0] - flashes[0], 0.75, 0.04);
    // the flash lights the scene and leaves it as dark as the location is
    EXPECT_GT(brightest, 0.6f);
    if (sprite && !sprite->activeInHierarchy()) {
        EXPECT_EQ(rs->ambientLight, calm);
    }
}

struct SprayCase {
    Level level;
    GfxQuality quality;
    int splashes, frontSmokes, rearSmokes;  // active spray emitters behind the wheels
    bool grey;
};

void PrintTo(const SprayCase& c, std::ostream* os) {
    *os << levelName(c.level) << (c.quality == GfxQuality::HIGH ? ", high quality" : ", low quality");
}

std::string sprayName(const testing::TestParamInfo<SprayCase>& info) {
    return std::string(levelName(info.param.level)) + (info.param.quality == GfxQuality::HIGH ? "_High" : "_Low");
}

class SnowSpray : public testing::TestWithParam<SprayCase> {};

// Snow sprays from all four wheels in SNOW at either quality; the rain at high quality throws a
// grey spray from the rear wheels only; nowhere else.
INSTANTIATE_TEST_SUITE_P(Locations, SnowSpray,
                         testing::Values(SprayCase{Level::SNOW, GfxQuality::LOW, 4, 2, 2, false},
                                         SprayCase{Level::SNOW, GfxQuality::HIGH, 4, 2, 2, false},
                                         SprayCase{Level::RAINY, GfxQuality::HIGH, 0, 0, 2, true},
                                         SprayCase{Level::RAINY, GfxQuality::LOW, 0, 0, 0, false},
                                         SprayCase{Level::SUBURB, GfxQuality::HIGH, 0, 0, 0, false},
                                         SprayCase{Level::CITY_NIGHT, GfxQuality::HIGH, 0, 0, 0, false}),
                         sprayName);

TEST_P(SnowSpray, OnlyWhereTheWeatherThrowsIt) {
    const SprayCase& c = GetParam();
    LocationScene s(c.level, c.quality);
    s.tw.frames(2);
    int splashes = 0, front = 0, rear = 0;
    const char* dummies[4] = {"snow_splash_dummy_FL", "snow_splash_dummy_FR", "snow_splash_dummy_RL", "snow_splash_dummy_RR"};
    for (int i = 0; i < 4; ++i) {
        GameObject* d = s.tw.world.find(dummies[i]);
        ASSERT_NE(d, nullptr) << dummies[i];
        for (Transform* child : d->transform().children()) {
            GameObject& o = child->gameObject();
            if (!o.activeInHierarchy()) continue;
            if (o.name() == "particle_snow_splash") ++splashes;
            if (o.name() == "particle_snow_smoke") {
                ++(i < 2 ? front : rear);
                auto* p = o.getComponentInChildren<ParticleSystem>();
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->startColor == (Color{0.45f, 0.45f, 0.45f, 1}), c.grey);
            }
        }
    }
    EXPECT_EQ(splashes, c.splashes);
    EXPECT_EQ(front, c.frontSmokes);
    EXPECT_EQ(rear, c.rearSmokes);
}

// The spray follows the car's speed on the real SNOW scene: thin at the start speed, the prefab's
// full rate at cruising speed, and no more than the cap however fast the car goes (a car that
// stands still throws nothing: sprayFactor(0) is 0).
TEST(SnowSprayRate, ThickensWithTheCarsSpeed) {
    LocationScene s(Level::SNOW, GfxQuality::LOW);
    s.tw.frames(2);
    auto* spray = s.tw.world.findComponent<CarSnowManager>();
    ASSERT_NE(spray, nullptr);
    auto* car = spray->getComponent<CarMover>();
    GameObject* dummy = s.tw.world.find("snow_splash_dummy_RL");
    ASSERT_TRUE(car && dummy);
    ParticleSystem* smoke = nullptr;
    for (Transform* child : dummy->transform().children())
        if (child->gameObject().name() == "particle_snow_smoke") smoke = child->gameObject().getComponentInChildren<ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    // After the countdown the race starts the car (which sets its starting speed); from then on
    // the car holds the speed the test sets.
    for (int i = 0; i < 600 && !car->enabled(); ++i) s.tw.frames(1);
    ASSERT_TRUE(car->enabled());
    s.tw.frames(1);
    car->setEnabled(false);
    auto rateAt = [&](float speed) {
        car->setSpeed(speed);
        s.tw.frames(1);
        return smoke->emissionRate;
    };
    EXPECT_EQ(CarSnowManager::sprayFactor(0), 0.0f);
    const float full = rateAt(CarSnowManager::kFullSpraySpeed);
    EXPECT_GT(full, 60.0f);  // a plume, not a few flakes
    EXPECT_NEAR(rateAt(CarSnowManager::kFullSpraySpeed * 0.3f), full * 0.3f, 1e-3f);
    EXPECT_NEAR(rateAt(CarSnowManager::kFullSpraySpeed * 0.5f), full * 0.5f, 1e-3f);
    EXPECT_NEAR(rateAt(CarSnowManager::kFullSpraySpeed * 10), full * CarSnowManager::kMaxSprayFactor, 1e-3f);
}

// Every parked car that stands in view stands beside the carriageway, clear of the outer lanes.
void expectParkedCarsBesideTheRoad(const YolManager2& road, int& seen) {
    int shownLeft = 0, shownRight = 0;
    for (const auto* side : {&road.leftCars, &road.rightCars})
        for (Transform* row : *side) {
            if (row->localPosition().z < -5000) continue;  // parked out of sight
            ++(side == &road.leftCars ? shownLeft : shownRight);
            for (Transform* car : row->children()) {
                const float x = car->position().x;
                const auto* r = car->gameObject().getComponent<MeshRenderer>();
                ASSERT_TRUE(r && r->mesh);
                const float halfWidth = std::max(std::abs(r->mesh->boundsMin.x), std::abs(r->mesh->boundsMax.x));
                EXPECT_GE(std::abs(x) - halfWidth, 50.0f) << car->gameObject().name() << " at x " << x;
                ++seen;
            }
        }
    EXPECT_EQ(shownLeft, 1);
    EXPECT_EQ(shownRight, 1);
}

TEST(ParkedCars, OnlyAtNightAndNeverInALane) {
    for (Level l : {Level::SUBURB, Level::DESERT, Level::SNOW, Level::RAINY, Level::AUTUMN}) {
        LocationScene s(l);
        ASSERT_NE(s.road, nullptr);
        EXPECT_TRUE(s.road->leftCars.empty() && s.road->rightCars.empty()) << levelName(l);
    }
    LocationScene s(Level::CITY_NIGHT);
    ASSERT_NE(s.road, nullptr);
    ASSERT_GE(s.road->leftCars.size(), 2u);
    ASSERT_GE(s.road->rightCars.size(), 2u);
    // Drive the camera through a round of the road sets; the rows are chosen anew twice on the way.
    GameObject* cam = s.tw.world.find("Main Camera");
    ASSERT_NE(cam, nullptr);
    if (auto* follow = cam->getComponent<CameraShakerMover>()) follow->setEnabled(false);  // the test drives the camera
    int seen = 0;
    const float round = 200.0f * 8 * (2 + 1) + 200.0f * 8;
    for (float z = 0; z < round; z += 50) {
        Vec3 p = cam->transform().position();
        p.z = z;
        cam->transform().setPosition(p);
        s.tw.frames(2);
        expectParkedCarsBesideTheRoad(*s.road, seen);
        if (HasFailure()) return;
    }
    EXPECT_GT(seen, 0);
}

// The recipe list is made from the folder: one recipe per level, in Level order, each with a name
// of its own, and every registered recipe builds its race scene with the road it describes.
// The first piece mesh of a scene's road.
std::shared_ptr<Mesh> firstPieceMesh(const LocationScene& s) {
    if (!s.road || s.road->yolSetleri.empty() || s.road->yolSetleri[0]->yolParcalari.empty()) return nullptr;
    auto* r = s.road->yolSetleri[0]->yolParcalari[0]->gameObject().getComponent<MeshRenderer>();
    return r ? r->mesh : nullptr;
}

// A restart reuses the road it raced on; racing somewhere else lets the last location's road go,
// so a session through every location holds one road at a time.
TEST(LocationRoads, ARestartKeepsThePiecesAnotherLocationLetsThemGo) {
    LocationScene s(Level::SUBURB, GfxQuality::LOW);
    std::shared_ptr<Mesh> suburb = firstPieceMesh(s);
    ASSERT_TRUE(suburb);
    EXPECT_TRUE(suburb->freeAfterUpload) << "only ever drawn";
    s.load(Level::SUBURB, GfxQuality::LOW);
    EXPECT_EQ(firstPieceMesh(s), suburb) << "a restart builds nothing again";
    std::weak_ptr<Mesh> gone = suburb;
    suburb.reset();
    s.load(Level::DESERT, GfxQuality::LOW);
    EXPECT_TRUE(gone.expired()) << "the suburb's road is held by nothing once the desert is raced";
    ASSERT_TRUE(firstPieceMesh(s));
    s.load(Level::SUBURB, GfxQuality::LOW);
    EXPECT_TRUE(firstPieceMesh(s)) << "and comes back when raced again";
}

TEST(LocationRegistry, EveryRegisteredLocationBuildsItsRaceScene) {
    const std::vector<const LocationRecipe*>& all = locationRecipes();
    ASSERT_GE(all.size(), 6u);  // SUBURB .. AUTUMN, each once
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(int(all[i]->level), int(i)) << all[i]->name;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(locationId(*all[i]), locationId(*all[j]));
        EXPECT_EQ(&locationRecipe(all[i]->level), all[i]);
    }
    LocationScene s(Level::SUBURB, GfxQuality::LOW);
    for (const LocationRecipe* loc : all) {
        SCOPED_TRACE(loc->name);
        s.load(loc->level, GfxQuality::LOW);
        EXPECT_EQ(s.tw.world.scenes().currentSceneName(), levelSceneName(loc->level));
        ASSERT_NE(s.road, nullptr);
        ASSERT_EQ(s.road->yolSetleri.size(), loc->roadSets.size());
        for (size_t k = 0; k < loc->roadSets.size(); ++k) {
            ASSERT_NE(s.road->yolSetleri[k], nullptr);
            EXPECT_EQ(s.road->yolSetleri[k]->gameObject().name(), loc->roadSets[k].name);
            EXPECT_EQ(s.road->yolSetleri[k]->getYolParcalari().size(), loc->roadSets[k].pieces.size());
        }
        EXPECT_FLOAT_EQ(s.road->yollarArasiFark, loc->pieceLength);
    }
}

TEST(LocationResources, NoneMissingInAnyLocationAtEitherQuality) {
    LocationScene s(Level::SUBURB, GfxQuality::LOW);
    for (const LocationRecipe* loc : locationRecipes())
        for (GfxQuality q : {GfxQuality::LOW, GfxQuality::HIGH}) {
            s.load(loc->level, q);
            s.tw.frames(3);  // the traffic pool is dressed and the car's spray made when the scene starts
            if (!loc->light.night) continue;
            s.load(loc->level, q, "POLICE");  // the suspects' night materials
            s.tw.frames(3);
        }
    std::string missing;
    for (const std::string& m : s.tw.world.resources().missingPaths()) missing += m + " ";
    EXPECT_EQ(missing, "");
}

TEST(TrafficMaterials, EveryModelHasANightAndAHighQualityPaneMaterial) {
    TestWorld tw;
    registerTrafficModels(tw.world);
    const size_t n = trafficModelTable().size();
    EXPECT_EQ(n, 17u);
    for (size_t i = 0; i < n; ++i) {
        MaterialPtr night = tw.world.resources().material("trafficMat/traffic_night_" + std::to_string(i));
        MaterialPtr hi = tw.world.resources().material("trafficMat/hi/traffic_hi_" + std::to_string(i));
        ASSERT_TRUE(night && hi) << i;
        EXPECT_FALSE(night->lit);  // lamps and lit windows glow in the dark
        EXPECT_TRUE(hi->lit);
        EXPECT_TRUE(night->mainTexture && hi->mainTexture);
    }
    // a path that names no model is missing, not a crash
    for (const char* bad : {"trafficMat/traffic_night_17", "trafficMat/traffic_night_-1", "trafficMat/traffic_night_x",
                            "trafficMat/hi/traffic_hi_", "trafficMat/traffic_day_3"})
        EXPECT_EQ(tw.world.resources().material(bad), nullptr) << bad;
}

}  // namespace
}  // namespace cc::test
