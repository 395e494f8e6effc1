// CarDresser on the real car content: paint, liveries and night materials by look, and the one
// dressing the menu car and the race car share.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/car_dresser.h"
#include "garage/car_palette.h"
#include "garage/menu_car_loader.h"
#include "persistence/save_data_fixture.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

using Light = CarDresser::Light;

// One look to put on a car and what slot 0 of its body must then show.
struct DressCase {
    const char* name;
    CarDresser::Look look;
    const char* bodyMaterial;  // slot 0 of the body after dressing
    bool tinted;               // slot 0 wears look.color
    float emission;            // "_EmissionFactor" of slot 0
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const DressCase& c, std::ostream* os) { *os << c.name; }

// The colour is the same palette entry in every case, including those that must not wear it, so a
// tint applied by mistake shows up in the `tinted` check.
CarDresser::Look look(std::string key, int materialNo, bool livery, bool keepPaint, Light light) {
    CarDresser::Look l;
    l.carKey = std::move(key);
    l.color = CarPalette::color(2);
    l.materialNo = materialNo;
    l.livery = livery;
    l.keepPaint = keepPaint;
    l.light = light;
    return l;
}

// Night and rain share the \"_n\" material and differ only in emission, where rain is stronger:
// 0.11 for paint and 0.22 for a livery. A livery's number ends its material name, as in
// car25_body_d_3; for the painted car materialNo leaves no trace in the name.
const DressCase kCases[] = {
    {"PaintedByDay", look("3", 1, false, false, Light::DAY), "car3_body", true, 0},
    {"PaintedAtNight", look("3", 1, false, false, Light::NIGHT), "car3_body_n", true, 0.06f},
    {"PaintedInTheRain", look("3", 1, false, false, Light::RAINY_NIGHT), "car3_body_n", true, 0.11f},
    {"OwnPaintAtNight", look("3", 1, false, true, Light::NIGHT), "car3_body_n", false, 0.06f},
    {"LiveryByDay", look("25", 3, true, false, Light::DAY), "car25_body_d_3", false, 0},
    {"LiveryAtNight", look("25", 5, true, false, Light::NIGHT), "car25_body_n_5", false, 0.06f},
    {"LiveryInTheRain", look("25", 5, true, false, Light::RAINY_NIGHT), "car25_body_n_5", false, 0.22f},
};

// Each case gets its own world, with the game content registered before the test body asks for a
// car.
class CarDresserCase : public test::SaveDataTest, public testing::WithParamInterface<DressCase> {
protected:
    CarDresserCase() { registerGameContent(w.world); }
    test::TestWorld w;
};

TEST_P(CarDresserCase, TheBodyWearsItsLookAndTheSharedMaterialStaysAsAuthored) {
    const DressCase& c = GetParam();
    GameObject* car = w.world.instantiate("cars/car" + c.look.carKey);
    ASSERT_NE(car, nullptr);
    MeshRenderer* body = findTagged(*car, "body")->getComponent<MeshRenderer>();
    // Held from before the dressing, because slot 0 may point to another material afterwards. It
    // keeps the authored material alive and lets the last check see whether a tint leaked into it.
    const MaterialPtr authored = body->materials[0];
    const Color authoredColor = authored->color;
    CarDresser(w.world.resources(), c.look).dress(*car);
    const MaterialPtr& m = body->materials[0];
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, c.bodyMaterial);
    // Compares two truths, so an untinted case fails if the body does wear look.color. Alpha is
    // set to 1 on the expected side because the body's paint is opaque.
    EXPECT_EQ(m->color == c.look.color.withAlpha(1), c.tinted) << "tinted";
    EXPECT_NEAR(m->getFloat("_EmissionFactor"), c.emission, 1e-6f);
    EXPECT_EQ(authored->color, authoredColor) << "a tint works on the car's own copy";
}

// The case name becomes the test's name suffix, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Looks, CarDresserCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same set-up as above for tests that take no parameter.
class OneDresser : public test::SaveDataTest {
protected:
    OneDresser() { registerGameContent(w.world); }
    test::TestWorld w;
};

// What a renderer draws, by material: name, colour and texture.
std::string describe(const MeshRenderer& r) {
    std::string s;
    for (const MaterialPtr& m : r.materials) {
        // Empty slots are left out of the text, so the comparison covers filled slots only.
        if (!m) continue;
        // Materials are compared by content because the two cars may hold separate copies, which
        // would differ as pointers. Alpha is not part of the text.
        s += m->name + " " + std::to_string(m->color.r) + "," + std::to_string(m->color.g) + "," +
             std::to_string(m->color.b) + " " + (m->mainTexture ? m->mainTexture->name : "-") + "; ";
    }
    return s;
}

TEST_F(OneDresser, TheMenuCarWearsWhatTheRaceCarWearsByDay) {
    const int id = 12, colorNo = 4, wheel = 17, vinyl = 6;
    // The menu car takes its look from the save, so these values must be stored before the loader
    // is created.
    SaveGameManager::saveLastSelectedCarID(id);
    SaveGameManager::saveCurColorNoForCar(id, colorNo);
    SaveGameManager::saveCurWheelNoForCar(id, wheel);
    SaveGameManager::saveCurVinylNoForCar(id, vinyl);
    MenuCarLoader* menu = nullptr;
    {
        World::ConstructionScope scope(w.world);
        menu = w.world.createObject("MenuCar")->addComponent<MenuCarLoader>();
    }
    ASSERT_NE(menu->ourCar, nullptr);

    // The race reads static fields that outlive a test. They are reset first and then set, since a
    // reset after the assignments would wipe them.
    GameStateManager::restoreInitialValues();
    // The race counts cars from 0, so car 12 is number 11.
    GameStateManager::selectedCarNo = id - 1;
    GameStateManager::carColor = CarPalette::color(colorNo);
    GameStateManager::carWheelNo = wheel;
    GameStateManager::carVinylNo = vinyl;
    GameStateManager::selectedLevel = Level::SUBURB;
    GameStateManager* raceScene = nullptr;
    {
        World::ConstructionScope scope(w.world);
        raceScene = w.world.createObject("GameStateManager")->addComponent<GameStateManager>();
    }
    ASSERT_NE(raceScene->ourCar, nullptr);
    GameObject* race = raceScene->ourCar;

    // The sticker and two wheels from opposite corners stand for the parts; the body follows
    // separately because the menu car keeps its own pointer to it.
    for (const char* part : {"decalSide", "wheel_FL", "wheel_RR"}) {
        const MeshRenderer* a = findNamed(*menu->ourCar, part)->getComponent<MeshRenderer>();
        const MeshRenderer* b = findNamed(*race, part)->getComponent<MeshRenderer>();
        EXPECT_EQ(describe(*a), describe(*b)) << part;
    }
    EXPECT_EQ(describe(*menu->carBody->getComponent<MeshRenderer>()),
              describe(*findTagged(*race, "body")->getComponent<MeshRenderer>()));
    // The texts above say nothing of shape, so the mesh is checked on its own: wheel 17 must
    // resolve to the low-detail mesh of that number.
    EXPECT_EQ(findNamed(*menu->ourCar, "wheel_FL")->getComponent<MeshRenderer>()->mesh,
              w.world.resources().mesh("wheels/low/wheel17_low"));
    GameStateManager::restoreInitialValues();
}

TEST_F(OneDresser, AVinylWithoutItsPictureShowsNoSticker) {
    GameObject* car = w.world.instantiate("cars/car2");
    CarDresser::Look l;
    l.carKey = "2";
    l.vinylNo = 99;  // no such vinyl
    CarDresser(w.world.resources(), l).dress(*car);
    // The sticker object is switched off altogether, so no blank or leftover decal is drawn.
    EXPECT_FALSE(findNamed(*car, "decalSide")->activeSelf());
}

}  // namespace
}  // namespace cc
