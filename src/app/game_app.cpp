#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "content/audio/audio_content.h"
#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "core/race_setup.h"
#include "persistence/save_data_startup.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/openal_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/services/platform_services.h"
#include "platform/store/device_stores.h"
#include "tools/frame_stats.h"
#include "tools/bot/bot_driver.h"
#include "tools/race_result.h"
#include "tools/race_run_stats.h"
#include "tools/run_summary.h"
#include "content/cars/car_catalogue.h"
#include "garage/race_car_handoff.h"

namespace cc {

namespace {

double wallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Host> makeHost(const Options& o, std::string& error) {
    if (o.headless) {
        ScreenInfo s;
        if (o.width) s = {o.width, o.height, 0};
        return std::make_unique<HeadlessHost>(s);
    }
    SdlHostConfig cfg;
    if (o.width) {
        cfg.width = o.width;
        cfg.height = o.height;
    }
    cfg.fullscreen = o.fullscreen;
    cfg.keepLastFrame = !o.screenshot.empty();
    return createSdlHost(cfg, error);
}

// Headless runs mix in step with the simulated clock (only when capturing); a window plays through
// OpenAL Soft and falls back to silence when there is no sound device.
std::unique_ptr<AudioDevice> makeAudioDevice(const Options& o) {
    if (!o.headless) {
        std::string error;
        if (auto al = OpenAlDevice::open(o.audioCapture, error)) return al;
        logWarning("no sound: " + error);
    }
    auto null = std::make_unique<NullAudioDevice>();
    null->setRecording(false);
    if (o.headless && !o.audioCapture.empty()) null->startCapture(o.seconds > 0 ? o.seconds + 1 : 60);
    return null;
}

bool writeSummary(const std::string& target, const std::string& json) {
    if (target == "-") {
        std::fputs(json.c_str(), stdout);
        return true;
    }
    std::ofstream f(target, std::ios::binary | std::ios::trunc);
    f << json;
    return bool(f);
}

}  // namespace

int runGame(const Options& o) {
    if (o.headless && !o.screenshot.empty()) {
        std::fprintf(stderr, "closecall: --screenshot needs the renderer; run without --headless "
                             "(SDL_VIDEODRIVER=offscreen renders without a display)\n");
        return 2;
    }
    if (o.verbose) setDebugReports(true);

    std::string error;
    std::unique_ptr<Host> host = makeHost(o, error);
    if (!host) {
        std::fprintf(stderr, "closecall: %s\n", error.c_str());
        return 1;
    }
    const std::string dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    DeviceStores stores(dataDir);

    RaceRunStats raceStats;  // distance, top speed, close overtakes... for the summary
    RaceResultWatch raceResult;  // score, combo, cash, game over; ends a timed headless run at game over
    raceResult.stopAtGameOver = o.headless && (o.seconds >= 0 || o.frames >= 0);
    raceResult.closeTutorials = o.bot;
    // The sound device outlives the world, whose sources refer to it.
    std::unique_ptr<AudioDevice> audio = makeAudioDevice(o);
    World world(*host, o.seed.value_or(uint64_t(wallNow() * 1e6)));
    installAudioDevice(world, *audio);
    world.addSystem(&raceStats);
    world.addSystem(&raceResult);
    stores.registerOn(world);
    PlatformServices services(world);
    ScopedSaveGameBinding saveData({&stores.preferences, &stores.settings, &stores.clock, host.get()});
    // The stored values start-up settles (install markers, first-played dates, cash guard).
    SaveDataStartup::storeInstallMarkers();
    SaveDataStartup::settleStoredValues();
    registerGameContent(world);
    if (!o.headless && o.frames < 0 && o.seconds < 0) startAudioWarmUp();  // play, not a measured run

    std::string scene = o.scene;
    if (o.race) {
        std::string raceError;
        scene = setUpRaceFromCommandLine(o.mode, o.level, o.car, o.twoWay, raceError);
        if (scene.empty()) {
            std::fprintf(stderr, "closecall: %s\n", raceError.c_str());
            return 2;
        }
        // The chosen car races with its catalogue ratings and the upgrades and look it has in storage.
        if (GameStateManager::gameMode != GameMode::DAILY)
            if (const CatalogueCar* car = catalogueCar(GameStateManager::selectedCarNo + 1)) handCarToRace(storedRaceCar(car->spec));
    }
    if (!o.race && o.car > 0)
        if (const CatalogueCar* car = catalogueCar(o.car)) GameStateManager::openGarageWithCarOrder = car->spec.garagePosition;
    const bool ok = !scene.empty() ? world.scenes().loadScene(scene) : world.scenes().loadScene(kFirstSceneName);
    if (!ok) {
        std::fprintf(stderr, "closecall: no such scene; the scenes are:");
        for (const std::string& n : world.scenes().sceneNames()) std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    world.scenes().applyPendingLoad(world);

    // --bot: the autopilot presses the arrow keys (headless); on the window host, whose keyboard
    // belongs to the player, it sets the same inputs on the car after each frame.
    std::unique_ptr<BotDriver> bot;
    struct BotStep : System {
        BotDriver* bot = nullptr;
        void frame(World&) override { bot->driveCar(); }
    } botStep;
    if (o.bot) {
        bot = std::make_unique<BotDriver>(world);
        if (o.headless) {
            static_cast<HeadlessHost&>(*host).setInputDriver([b = bot.get()](InputState& in) { b->drive(in); });
        } else {
            botStep.bot = bot.get();
            world.addSystem(&botStep);
        }
    }

    FrameStats stats;
    const double wallStart = wallNow();
    double last = host->now();
    while (!world.quitRequested() && host->running()) {
        if (o.frames >= 0 && world.time().frameCount >= o.frames) break;
        if (o.seconds >= 0 && world.time().time >= o.seconds - 1e-9) break;
        const double frameStart = wallNow();
        const double now = host->now();
        const double dt = o.headless ? HeadlessHost::kFrameSeconds : now - last;
        last = now;
        world.frame(dt);
        host->endFrame();
        stats.add((wallNow() - frameStart - host->lastWaitSeconds()) * 1000.0);
        if (o.headless) last = host->now();
    }
    world.applicationQuit();

    int code = 0;
    if (auto* null = dynamic_cast<NullAudioDevice*>(audio.get()); null && null->capturing() &&
                                                                   !null->writeCapture(o.audioCapture)) {
        std::fprintf(stderr, "closecall: could not write the audio capture %s\n", o.audioCapture.c_str());
        code = 1;
    }
    if (!o.screenshot.empty() && !host->saveScreenshot(o.screenshot)) {
        std::fprintf(stderr, "closecall: could not write the screenshot %s\n", o.screenshot.c_str());
        code = 1;
    }
    if (!o.summary.empty()) {
        RunSummary s;
        fillEngineSummary(world, s);
        fillRaceSummary(raceStats, s);
        raceResult.fill(s);
        if (o.race) {
            s.mode = kGameModeNames[int(GameStateManager::gameMode)];
            s.level = kLevelNames[int(GameStateManager::selectedLevel)];
            s.twoWay = GameStateManager::difficultyMode == DifficultyMode::CIFT_YON;
        }
        s.totalMoney = SaveGameManager::getTotalMoney();
        if (o.race) {
            using G = GameStateManager;
            s.extra.emplace_back("carId", G::gameMode == GameMode::DAILY ? "null" : std::to_string(G::selectedCarNo + 1));
            s.extra.emplace_back("speedRating", jsonNumber(G::carSpeed - 30));
            s.extra.emplace_back("handlingRating", jsonNumber(G::carHandling));
            s.extra.emplace_back("brakingRating", jsonNumber(G::carBraking));
            s.extra.emplace_back("suspectsNeutralised", G::gameMode == GameMode::POLICE && raceResult.raced
                                                           ? std::to_string(raceResult.suspectsNeutralised)
                                                           : "null");
        }
        s.extra.emplace_back("gfxQuality", std::to_string(int(SecureSaveGameManager::getGoogleGFXQuality())));
        s.wallSeconds = wallNow() - wallStart;
        if (stats.count()) {
            s.frameMsMedian = stats.median();
            s.frameMsP99 = stats.p99();
        }
        if (!writeSummary(o.summary, s.toJson())) {
            std::fprintf(stderr, "closecall: could not write the summary %s\n", o.summary.c_str());
            code = 1;
        }
    }
    return code;
}

}  // namespace cc
