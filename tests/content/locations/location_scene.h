#pragma once
// A real level scene loaded headless the way the command line's --race sets it up.

#include <memory>
#include <string>

#include "assembly/process_state.h"
#include "assembly/race_setup.h"
#include "content/game_content.h"
#include "content/locations/locations.h"
#include "core/game_state_manager.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/world.h"
#include "road/yol_manager2.h"
#include "support/test_world.h"

namespace cc::test {

// The level's --level name, from its recipe.
inline std::string levelName(Level l) { return locationId(locationRecipe(l)); }

struct LocationScene {
    TestWorld tw;
    YolManager2* road = nullptr;
    explicit LocationScene(Level level, GfxQuality quality = GfxQuality::HIGH, const char* mode = "SPRINT") {
        registerGameContent(tw.world);
        // The race music is not what these tests look at: a second of silence stands in for each
        // track, so a test does not spend its time composing music.
        auto silence = std::make_shared<AudioClip>();
        silence->samples.assign(44100, 0);
        for (int i = 1; i <= 7; ++i) tw.world.resources().clips().put("music/" + std::to_string(i), silence);
        load(level, quality, mode);
    }
    // Loads (or reloads) a level scene in the same world, as a restart or a new race would.
    void load(Level level, GfxQuality quality = GfxQuality::HIGH, const char* mode = "SPRINT") {
        ProcessState::reset();
        std::string error;
        const std::string scene = setUpRaceFromCommandLine(mode, levelName(level), 1, false, error);
        GameStateManager::gfxQuality = quality;
        tw.world.scenes().loadScene(scene);
        tw.world.scenes().applyPendingLoad(tw.world);
        tw.frames(1);
        road = tw.world.findComponent<YolManager2>();
    }
};

}  // namespace cc::test
