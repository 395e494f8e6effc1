/*
 * Runs the registration function of each content module on one world, so that scenes, models, art
 * and sound are known to it before they are asked for. The calls are unconditional and return
 * nothing, so a new module takes part only once its own call is added to the list.
 */
#include "content/game_content.h"

#include "content/audio/audio_content.h"
#include "content/audio/audio_sandbox_scene.h"
#include "content/config/link_addresses.h"
#include "content/economy/free_stuff_art.h"
#include "content/cars/player_cars.h"
#include "content/cars/suspect_cars.h"
#include "content/hud/hud_art.h"
#include "content/localization/localization_dictionary.h"
#include "content/scenes/car_sheet_scene.h"
#include "content/scenes/gamemode_scene.h"
#include "content/scenes/garage_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/paint/color_spectrum_texture.h"
#include "content/road/weather_particles.h"
#include "content/scenes/customisation_gallery_scene.h"
#include "content/scenes/menu_loader_scene.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/sandbox_scene.h"
#include "content/scenes/startup_scenes.h"
#include "content/menus/menu_art.h"
#include "content/traffic/traffic_models.h"
#include "content/vinyls/vinyl_content.h"
#include "content/wheels/wheel_content.h"
#include "platform/engine/world.h"

namespace cc {

void registerGameContent(World& world) {
    registerSandboxScene(world);
    registerAudioContent(world);
    registerAudioSandboxScene(world);
    registerTrafficModels(world);
    registerWheels(world);
    registerVinyls(world);
    registerColorSpectrum(world);
    registerPlayerCars(world);
    registerSuspectCars(world);
    registerWeatherParticles(world);
    registerRaceScenes(world);
    registerHudArt(world);
    registerLocalizationDictionary(world);
    // The one call without a world: it stores the addresses in GeneralUtils instead of registering
    // a resource. buildFreeStuffPanel reads them to choose its rows, so this must run before a
    // screen with that panel is built.
    applyLinkAddresses();
    registerMenuArt(world);
    registerFreeStuffArt(world);
    registerStartupScenes(world);
    registerMenuLoaderScenes(world);
    registerCarSheetScene(world);
    registerGarageScene(world);
    registerGameModeScene(world);
    registerMainMenuScene(world);
    registerCustomisationGalleries(world);
}

}  // namespace cc
