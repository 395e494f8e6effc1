// Indicator slides, floating texts, the lightning flash and the dirty lens.
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "platform/render/render_settings.h"
#include "platform/ui/widget.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/race_flow.h"
#include "race_test_scene.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

// Steps the HUD's animated panels frame by frame, at 60 frames to the second, and checks where
// they stop and what remains of them. Slides and floating texts are read through panels() by
// position, the flash and the lens through their widgets' alpha. The parked positions matter as
// much as the shown ones, because a panel out of use is moved aside: −600 for the combo panel,
// 5000 for a floating text.
struct NotchCase {
    bool phoneX;
    float shownAt;
};
void PrintTo(const NotchCase& c, std::ostream* os) { test::printCase(os, "notch", c.phoneX); }
class Notch : public testing::TestWithParam<NotchCase> {};
// On a notched layout indicator panels stop at x = 41 and are recognised as shown there.
TEST_P(Notch, IndicatorStopsAndIsRecognisedThere) {
    RaceTestScene s;
    s.hud->isPhoneX = GetParam().phoneX;
    // The scene has already laid out its panels, so the layout has to be applied again for the
    // changed flag to count.
    s.hud->applyLayout();
    s.untilRunning();
    s.setSpeed(120);
    s.tw.frames(3);
    s.hud->playWow(0, 120);
    s.hud->playWow(0, 120);
    s.tw.frames(60);
    EXPECT_FLOAT_EQ(s.hud->panels().x(HudObj::Panel_Combo), GetParam().shownAt);
    // breakCombo has to find the panel in its shown place to clear the count and slide it out. On
    // the notched layout that place is 41, so a comparison with 0 alone would leave the combo
    // standing.
    s.hud->breakCombo();
    EXPECT_EQ(s.hud->curOverTakeCombos, 0) << "recognised as shown";
    s.tw.frames(60);
    EXPECT_FLOAT_EQ(s.hud->panels().x(HudObj::Panel_Combo), -600);
}
INSTANTIATE_TEST_SUITE_P(Layouts, Notch, testing::Values(NotchCase{false, 0}, NotchCase{true, 41}), test::PrintedCaseName());

TEST(HudPanels, FloatingTextRisesEightyUnitsAndIsParked) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(55);
    s.hud->playWow(30, 55);
    GameObject* t = s.hud->panels().obj(HudObj::WowText_1);
    EXPECT_FLOAT_EQ(t->transform().localPosition().x, 30);
    s.tw.frames(60);
    // The text starts at −80 and after one second must have risen more than 60 of its 80 units.
    EXPECT_GT(t->transform().localPosition().y, -80 + 60);
    EXPECT_FLOAT_EQ(t->transform().localPosition().x, 30);
    s.tw.frames(30);
    EXPECT_FLOAT_EQ(t->transform().localPosition().x, 5000) << "gone after a little over a second";
}

TEST(HudPanels, FiveRewardsInQuickSuccessionReuseTheFirstSlot) {
    RaceTestScene s;
    s.untilRunning();
    std::vector<int> slots;
    // No frame is stepped between the calls, so no text has had time to finish. The fifth request
    // still gets a slot, the oldest one, instead of failing.
    for (int i = 0; i < 5; ++i) slots.push_back(s.hud->selectEmptyWowText());
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST(HudPanels, LightningEndsDarkAndHidden) {
    // The flash draws on the world's random numbers, so several seeds are tried, each in a fresh
    // scene.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        RaceTestScene s;
        RenderSettings rs;
        s.w.setService<RenderSettings>(&rs);
        s.w.random().setSeed(seed);
        s.hud->animateThunder();
        EXPECT_TRUE(s.shown(HudObj::Sprite_White_Thunder));
        float peak = 0;
        // The limit of 240 frames, four seconds, keeps the loop finite should the flash never hide
        // itself.
        for (int i = 0; i < 240 && s.shown(HudObj::Sprite_White_Thunder); ++i) {
            s.tw.frames(1);
            peak = std::max(peak, rs.ambientLight.r);
        }
        EXPECT_FALSE(s.shown(HudObj::Sprite_White_Thunder));
        EXPECT_LT(s.widget(HudObj::Sprite_White_Thunder)->alpha(), 0.01f);
        EXPECT_GT(peak, 0.6f);
        EXPECT_EQ(rs.ambientLight, (Color{0.3f, 0.3f, 0.3f, 1}));
        // rs is a local and dies before the scene does, so the world must drop its pointer first.
        s.w.setService<RenderSettings>(nullptr);
    }
}

TEST(HudPanels, DirtyLensOnlyAtHighQualityAndItDrifts) {
    {
        GameStateManager::gfxQuality = GfxQuality::LOW;
        RaceTestScene s;
        EXPECT_FALSE(s.shown(HudObj::Texture_Dirty_Lens));
    }
    RaceTestScene s;
    GameStateManager::gfxQuality = GfxQuality::HIGH;
    // The lens is decided in raceStart, so the start is run again from the menu state after the
    // quality has changed.
    GameStateManager::gameState = GameState::MAIN_MENU;
    s.hud->flow().raceStart();
    EXPECT_TRUE(s.shown(HudObj::Texture_Dirty_Lens));
    EXPECT_FLOAT_EQ(s.widget(HudObj::Texture_Dirty_Lens)->alpha(), 0.001f);
    float lo = 1, hi = 0;
    // One sample a second over two minutes: the alpha must climb above 0.05 yet stay between 0 and
    // 0.18.
    for (int i = 0; i < 120; ++i) {
        s.tw.frames(60);
        const float a = s.widget(HudObj::Texture_Dirty_Lens)->alpha();
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    EXPECT_GT(hi, 0.05f);
    EXPECT_LT(hi, 0.18f);
    EXPECT_GT(lo, 0.0f);
    // gfxQuality is static and outlives the scene, so the high setting would otherwise carry over
    // into later cases.
    GameStateManager::gfxQuality = GfxQuality::LOW;
}

}  // namespace
}  // namespace cc::test
