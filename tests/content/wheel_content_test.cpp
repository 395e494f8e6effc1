// The thirty wheel designs: both detail levels of every design, their material slots, size and
// budget, the list pictures, and the resource paths the race and the garage load.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/wheels/wheel_builder.h"
#include "content/wheels/wheel_content.h"
#include "content/wheels/wheel_designs.h"
#include "content/wheels/wheel_thumbnail.h"
#include "support/test_world.h"

namespace cc {
namespace {

class EveryWheel : public testing::TestWithParam<int> {};

TEST_P(EveryWheel, BothDetailLevelsFitTheCarsWheelAndKeepTheirSlots) {
    const WheelDesign& d = wheelDesign(GetParam());
    const auto low = buildWheelMesh(d, WheelDetail::Low, "low");
    const auto high = buildWheelMesh(d, WheelDetail::High, "high");
    // the race replaces the one material of its wheel; the garage sets slot 0 rim, slot 1 tyre
    EXPECT_TRUE(low->submeshes.empty());
    ASSERT_EQ(high->submeshes.size(), 2u);
    EXPECT_GT(high->submeshes[0].indexCount, 0u);
    EXPECT_GT(high->submeshes[1].indexCount, 0u);
    for (const auto& m : {low, high}) {
        EXPECT_LE(m->boundsMax.y, kWheelRadius + 0.12f) << "lugs may stand a little proud, no more";
        EXPECT_GE(m->boundsMin.y, -kWheelRadius - 0.12f);
        EXPECT_LE(m->boundsMax.x, kWheelWidth * 0.5f + 0.25f) << "hub caps stay inside the wheel arch";
        EXPECT_NEAR(m->boundsMax.x, -m->boundsMin.x, 1e-4f) << "both faces alike";
        for (const Vec3& p : m->positions) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
    }
    // four race wheels per car: the low model stays light
    EXPECT_LT(low->triangleCount(), high->triangleCount());
    EXPECT_LE(low->triangleCount(), 2400u);
}

// What a car a few hundred units off wears: the same tyre outline in a few dozen triangles.
TEST_P(EveryWheel, TheFarWheelKeepsTheTyresSizeInAFewTriangles) {
    const WheelDesign& d = wheelDesign(GetParam());
    const auto low = buildWheelMesh(d, WheelDetail::Low, "low");
    const auto far = buildWheelMesh(d, WheelDetail::Far, "far");
    EXPECT_TRUE(far->submeshes.empty()) << "the race's one wheel material fits it too";
    EXPECT_LE(far->triangleCount(), 160u);
    EXPECT_LT(far->triangleCount() * 3, low->triangleCount());
    EXPECT_NEAR(far->boundsMax.y, kWheelRadius, 0.05f);
    EXPECT_NEAR(far->boundsMin.y, -kWheelRadius, 0.05f);
    EXPECT_NEAR(far->boundsMax.x, kWheelWidth * 0.5f, 0.05f);
    EXPECT_NEAR(far->boundsMax.x, -far->boundsMin.x, 1e-4f) << "both faces alike";
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryWheel, testing::Range(0, kWheelDesignCount),
                         [](const testing::TestParamInfo<int>& i) {
                             return "wheel" + std::to_string(i.param) + "_" + wheelDesign(i.param).name;
                         });

// Differences between the list pictures: mean per-channel difference of two thumbnails, 0..1.
float pictureDistance(const Texture& a, const Texture& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return float(sum / double(a.pixels.size()) / 255.0);
}

TEST(WheelDesigns, EveryDesignLooksDifferentInTheList) {
    test::TestWorld tw;
    registerWheels(tw.world);
    std::vector<std::shared_ptr<Texture>> thumbs;
    for (int n = 0; n < kWheelDesignCount; ++n) {
        thumbs.push_back(tw.world.resources().texture("wheels/thumb/wheel" + std::to_string(n)));
        ASSERT_NE(thumbs.back(), nullptr);
        ASSERT_EQ(thumbs.back()->width, 128);
        // a round wheel on a clear background: opaque centre, clear corners
        EXPECT_EQ(thumbs.back()->at(64, 64)[3], 255);
        EXPECT_EQ(thumbs.back()->at(1, 1)[3], 0);
    }
    for (int a = 0; a < kWheelDesignCount; ++a)
        for (int b = a + 1; b < kWheelDesignCount; ++b)
            EXPECT_GT(pictureDistance(*thumbs[size_t(a)], *thumbs[size_t(b)]), 0.012f)
                << wheelDesign(a).name << " and " << wheelDesign(b).name << " look alike";
}

TEST(WheelResources, PathsOfTheRaceAndTheGarage) {
    test::TestWorld tw;
    registerWheels(tw.world);
    Resources& res = tw.world.resources();
    EXPECT_NE(res.mesh("wheels/low/wheel0_low"), nullptr);
    EXPECT_NE(res.mesh("wheels/low/wheel29_low"), nullptr);
    EXPECT_NE(res.mesh("wheels/hi/wheel17"), nullptr);
    EXPECT_NE(res.mesh("wheels/far/wheel8"), nullptr);
    EXPECT_EQ(res.material("wheels/low/mat/wheel4_low")->name, "wheel4_low");
    EXPECT_EQ(res.material("wheels/hi/mat/wheel10_jant")->name, "wheel10_jant");
    EXPECT_EQ(res.material("wheels/hi/mat/wheel10_lastik")->name, "wheel10_lastik");
    EXPECT_NE(res.sprite("wheels/thumb/wheel3"), nullptr);
    // a shared resource: every car asking for wheel 5 gets the same mesh
    EXPECT_EQ(res.mesh("wheels/low/wheel5_low"), res.mesh("wheels/low/wheel5_low"));
    for (const char* unknown : {"wheels/low/wheel30_low", "wheels/low/wheel-1_low", "wheels/low/wheel05_low",
                                "wheels/low/wheel5", "wheels/hi/wheel30", "wheels/hi/mat/wheel3_tyre",
                                "wheels/low/wheel_low", "wheels/far/wheel30", "wheels/far/wheel3_low"})
        EXPECT_EQ(res.mesh(unknown) ? 1 : res.material(unknown) ? 1 : 0, 0) << unknown;
}

TEST(ResourceNumber, ReadsOnlyWellFormedNumbersInRange) {
    const struct { const char* path; int expected; } cases[] = {
        {"decals/decal1", 1},  {"decals/decal30", 30}, {"decals/decal31", -1}, {"decals/decal", -1},
        {"decals/decal01", -1}, {"decals/decal1x", -1}, {"decals/decal+1", -1}, {"decals/decal99999999999", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(resourceNumber(c.path, "decals/decal", "", 31), c.expected) << c.path;
}

}  // namespace
}  // namespace cc
