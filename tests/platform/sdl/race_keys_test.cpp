// The keys the README lists, from the SDL event the desktop delivers to what the race does: P and a
// controller's Start pause and resume the race, H and a controller's Y sound the horn while held.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "assembly/process_state.h"
#include "assembly/race_setup.h"
#include "audio/sound_manager.h"
#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/sdl/sdl_input.h"
#include "race/hud_manager.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

struct KeyCase {
    const char* name;
    bool controller;  // a game controller's button, else a keyboard key
    int code;         // SDL_Scancode or SDL_GameControllerButton
    bool pauses;      // else it is the horn
};

SDL_Event event(const KeyCase& k, bool down) {
    SDL_Event e{};
    if (k.controller) {
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = Uint8(k.code);
    } else {
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = SDL_Scancode(k.code);
    }
    return e;
}

// One real race scene for the four keys (building it is the slow part); each case leaves the race
// running and unpaused for the next.
struct KeyRace {
    TestWorld tw;
    SdlInput sdl;
    HUDManager* hud = nullptr;
    SoundManager* sound = nullptr;

    KeyRace() {
        ProcessState::reset();
        registerGameContent(tw.world);
        std::string error;
        const std::string scene = setUpRaceFromCommandLine("SPRINT", "SUBURB", 1, false, error);
        if (tw.world.scenes().loadScene(scene)) tw.world.scenes().applyPendingLoad(tw.world);
        for (int i = 0; i < 600 && GameStateManager::gameState != GameState::RUNNING; ++i) tw.frames(1);
        hud = tw.world.findComponent<HUDManager>();
        sound = tw.world.findComponent<SoundManager>();
    }
    ~KeyRace() { ProcessState::reset(); }

    // The key goes down on the next frame and, after `held` frames, up again, through the desktop's
    // event handling into the world's input.
    void press(const KeyCase& k, int held = 1) {
        const int64_t at = tw.world.time().frameCount + 1;
        tw.host.scheduleInput(at, [this, k](InputState& in) { sdl.handleEvent(event(k, true), in, 1280, 720, 1280, 720); });
        tw.host.scheduleInput(at + held,
                              [this, k](InputState& in) { sdl.handleEvent(event(k, false), in, 1280, 720, 1280, 720); });
        tw.frames(1);
    }
    bool hornSounding() const {
        AudioSource* horn = sound->audioCarHorn.get();
        return horn && horn->isPlaying();
    }
};

TEST(RaceKeys, EachDoesWhatTheReadmeSays) {
    const KeyCase cases[] = {{"P", false, SDL_SCANCODE_P, true},
                             {"H", false, SDL_SCANCODE_H, false},
                             {"controller Start", true, SDL_CONTROLLER_BUTTON_START, true},
                             {"controller Y", true, SDL_CONTROLLER_BUTTON_Y, false}};
    KeyRace r;
    ASSERT_EQ(GameStateManager::gameState, GameState::RUNNING);
    ASSERT_NE(r.hud, nullptr);
    ASSERT_NE(r.sound, nullptr);
    for (const KeyCase& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_FALSE(r.hud->paused);
        if (k.pauses) {
            r.press(k);
            r.tw.frames(60);  // the pause menu slides in, then the game stands still
            EXPECT_TRUE(r.hud->paused);
            EXPECT_EQ(r.hud->curMenu, 0);
            const double gameTime = r.tw.world.time().time;
            r.tw.frames(30);
            EXPECT_NEAR(r.tw.world.time().time, gameTime, 1e-3);
            r.press(k);  // the same key resumes: "3", "2", "1" on real time, then the race runs on
            r.tw.frames(2 * 60);
            EXPECT_FALSE(r.hud->paused);
            EXPECT_EQ(r.hud->curMenu, -1);
            EXPECT_GT(r.tw.world.time().time, gameTime + 0.2);
        } else {
            EXPECT_FALSE(r.hornSounding());
            r.press(k, 30);
            EXPECT_TRUE(r.hornSounding());
            r.tw.frames(30);
            EXPECT_FALSE(r.hornSounding());
            EXPECT_FALSE(r.hud->paused);
        }
    }
}

}  // namespace
}  // namespace cc::test
