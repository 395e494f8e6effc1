// The volume controls of an options panel, alone and in the race's options: the slider moves the
// volume the player hears, the toggles silence and restore it, the first second is inert, and the
// race stores what the panel set when it closes.
#include "menus/options_slider_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "assembly/process_state.h"
#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "game_launch.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_toggle.h"
#include "race/hud_manager.h"

namespace cc::test {
namespace {

// A panel with the six widgets and the component, as a settings page would build it.
struct VolumePanel {
    TestWorld tw;
    OptionsSliderManager* osm = nullptr;
    UiSlider *sound = nullptr, *music = nullptr;
    UiToggle *soundToggle = nullptr, *musicToggle = nullptr;

    explicit VolumePanel(float soundVolume = 0.6f, float musicVolume = 0.4f) {
        ProcessState::reset();
        SoundManager::soundVolume = soundVolume;
        SoundManager::musicVolume = musicVolume;
        World& w = tw.world;
        World::ConstructionScope scope(w);
        UiSystem::ensure(w);
        GameObject* panel = w.createObject("Panel_Settings");
        panel->addComponent<Widget>();
        GameObject* holder = w.createObject("OptionsSliderManager", &panel->transform());
        for (const char* ch : {"Sound", "Music"}) {
            GameObject* s = w.createObject(std::string("Slider_") + ch, &panel->transform());
            s->addComponent<UiSprite>()->setSize({200, 16});
            GameObject* fg = w.createObject(std::string("Slider_") + ch + "_Foreground", &s->transform());
            fg->addComponent<UiSprite>()->setSize({200, 16});
            auto* slider = s->addComponent<UiSlider>();
            slider->setForeground(fg->getComponent<Widget>());
            slider->setChangeHandler(holder, std::string(ch) + "SliderChanged");
            GameObject* t = w.createObject(std::string("Checkbox_") + ch, &panel->transform());
            t->addComponent<UiSprite>()->setSize({40, 40});
            auto* toggle = t->addComponent<UiToggle>();
            toggle->setChangeHandler(holder, std::string(ch) == "Sound" ? "SfxActivated" : "MusicActivated");
            (std::string(ch) == "Sound" ? sound : music) = slider;
            (std::string(ch) == "Sound" ? soundToggle : musicToggle) = toggle;
        }
        osm = holder->addComponent<OptionsSliderManager>();
    }
    ~VolumePanel() { ProcessState::reset(); }
};

TEST(OptionsSliderManager, StartsFromTheVolumesAndIgnoresTheFirstSecond) {
    VolumePanel p(0.6f, 0);
    p.tw.frames(1);
    EXPECT_FLOAT_EQ(p.sound->value(), 0.6f);
    EXPECT_FLOAT_EQ(p.music->value(), 0);
    EXPECT_TRUE(p.soundToggle->value());
    EXPECT_FALSE(p.musicToggle->value());
    EXPECT_TRUE(p.sound->gameObject().activeSelf());
    EXPECT_FALSE(p.music->gameObject().activeSelf());  // no volume, no slider
    EXPECT_NEAR(p.osm->soundSliderForeground->color().r, 0.4f, 1e-5);
    p.sound->setValue(0.1f);  // within the first second: the volume stays
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.6f);
    p.tw.frames(61);
    ASSERT_TRUE(p.osm->musicInitialized);
    p.sound->setValue(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.3f);
    EXPECT_NEAR(p.osm->soundSliderForeground->color().r, 0.7f, 1e-5);
}

// Off and on again brings back the volume it had; from silence it comes back at 0.75.
TEST(OptionsSliderManager, TogglesSilenceAndRestore) {
    VolumePanel p(0.6f, 0);
    p.tw.frames(62);
    p.soundToggle->setValue(false);
    EXPECT_EQ(SoundManager::soundVolume, 0);
    EXPECT_FALSE(p.sound->gameObject().activeSelf());
    p.soundToggle->setValue(true);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.6f);
    EXPECT_FLOAT_EQ(p.sound->value(), 0.6f);
    EXPECT_TRUE(p.sound->gameObject().activeSelf());
    p.musicToggle->setValue(true);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.75f);
    EXPECT_FLOAT_EQ(p.music->value(), 0.75f);
}

double rms(const WavData& w, double from, double to) {
    const size_t a = size_t(std::max(0.0, from) * 44100) * 2, b = std::min(w.samples.size(), size_t(to * 44100) * 2);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(w.samples[i]) * w.samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) / 32768 : 0;
}

// The race's options, touched as a player would: the music slider dragged to a fifth makes the
// music a fifth as loud once the race runs again, and the next launch hears it at that volume.
TEST(OptionsSliderManager, TheRacesMusicSliderIsHeardAndKept) {
    TempDir dir;
    {
        ProcessState::reset();
        GameLaunch g(dir.path, "lvl1_yeni");
        g.audio.startCapture(30);
        for (int i = 0; i < 600 && GameStateManager::gameState != GameState::RUNNING; ++i) g.frames(1);
        ASSERT_EQ(GameStateManager::gameState, GameState::RUNNING);
        auto* sound = g.world.findComponent<SoundManager>();
        auto* hud = g.world.findComponent<HUDManager>();
        ASSERT_NE(sound, nullptr);
        sound->setSoundVolume(0);  // only the music in the capture
        ASSERT_FLOAT_EQ(SoundManager::musicVolume, 0.75f);  // a first launch's volume
        g.frames(150);
        const double before = g.audio.time();
        ASSERT_TRUE(g.tap("Pause_Button"));
        g.frames(60);
        ASSERT_TRUE(hud->paused);
        ASSERT_TRUE(g.tap("Button_Options"));
        g.frames(75);  // the panel slides in; its controls wake up after a second
        GameObject* slider = g.world.find("Slider_Music");
        ASSERT_NE(slider, nullptr);
        const UiRect r = slider->getComponent<Widget>()->worldBounds();
        const Vec2 px = UiSystem::ensure(g.world).screen().unitsToPixel({r.x0 + 0.2f * (r.x1 - r.x0), (r.y0 + r.y1) / 2});
        const int64_t f = g.world.time().frameCount + 1;
        g.host.scheduleInput(f, [px](InputState& in) { in.touchDown(0, px); });
        g.host.scheduleInput(f + 1, [px](InputState& in) { in.touchUp(0, px); });
        g.frames(2);
        EXPECT_NEAR(SoundManager::musicVolume, 0.2f, 0.02f);
        ASSERT_TRUE(g.tap("Button_Options_OK"));
        g.frames(150);  // "3", "2", "1", the go text and the music's fade-in
        ASSERT_FALSE(hud->paused);
        const double after = g.audio.time();
        g.frames(150);
        const WavData& w = g.audio.capture();
        if (const char* keep = std::getenv("CC_KEEP_CAPTURE")) g.audio.writeCapture(keep);
        const double loud = rms(w, before - 2.4, before), quiet = rms(w, after, after + 2.4);
        std::printf("music rms before %.4f, after %.4f\n", loud, quiet);
        EXPECT_GT(loud, 0.005);
        EXPECT_NEAR(quiet / loud, 0.2 / 0.75, 0.1);
    }
    ProcessState::reset();
    GameLaunch next(dir.path, "lvl1_yeni");
    next.frames(2);
    EXPECT_NEAR(SaveGameManager::getMusicVolume(), 0.2f, 0.02f);
    EXPECT_NEAR(SoundManager::musicVolume, 0.2f, 0.02f);
}

}  // namespace
}  // namespace cc::test
