#include "app/game_app.h"

#include "app/scripted_calls.h"
#include "app/stop_signals.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "content/audio/audio_content.h"
#include "content/game_content.h"
#include "content/scenes/startup_scenes.h"
#include "core/game_state_manager.h"
#include "assembly/race_setup.h"
#include "core/frame_rate.h"
#include "menus/game_startup.h"
#include "modeselect/location_offers.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/heap.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/openal_device.h"
#include "platform/sdl/sdl_host.h"
#include "platform/services/platform_services.h"
#include "platform/store/data_folder_lock.h"
#include "platform/store/device_stores.h"
#include "tools/process_memory.h"
#include "tools/run_figures.h"
#include "tools/bot/bot_driver.h"
#include "tools/race_result.h"
#include "tools/race_run_stats.h"
#include "tools/run_summary.h"
#include "tools/script/input_script_file.h"
#include "tools/script/scripted_host.h"
#include "tools/script/stepped_time_source.h"
#include "app/run_inputs.h"
#include "platform/ui/ui_system.h"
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
        auto host = std::make_unique<HeadlessHost>(s);
        host->pictures = false;  // nobody sees a headless run
        return host;
    }
    SdlHostConfig cfg;
    if (o.width) {
        cfg.width = o.width;
        cfg.height = o.height;
    }
    cfg.fullscreen = o.fullscreen;
    cfg.vsync = !o.uncapped;
    cfg.paced = !o.uncapped;
    cfg.keepLastFrame = !o.screenshot.empty();
    return createSdlHost(cfg, error);
}

// Headless runs mix in step with the simulated clock (only when capturing); a window plays through
// OpenAL Soft and falls back to silence when there is no sound device.
std::unique_ptr<AudioDevice> makeAudioDevice(const Options& o) {
    if (!o.headless) {
        std::string error;
        if (auto al = OpenAlDevice::open(o.audioCapture, error)) return al;
        debugReport("no sound device (" + error + "): the game plays silently");
    }
    auto null = std::make_unique<NullAudioDevice>();
    null->setRecording(false);
    if (o.headless && !o.audioCapture.empty()) null->startCapture(o.seconds > 0 ? o.seconds + 1 : 60);
    return null;
}

// While it lives, the clips a window plays keep their samples in one place only: OpenAL's buffers
// (made as each clip loads), or nowhere in a silent window. A headless run keeps them in the clip
// store for its mixer, as before.
struct WindowClipHandover {
    WindowClipHandover(const Options& o, AudioDevice& device) {
        if (o.headless) return;
        active = true;
        if (auto* al = dynamic_cast<OpenAlDevice*>(&device))
            handAudioClipsTo([al](const std::shared_ptr<AudioClip>& clip) { al->adopt(clip); });
        else
            handAudioClipsTo([](const std::shared_ptr<AudioClip>& clip) { clip->releaseSamples(); });
    }
    ~WindowClipHandover() {
        if (active) handAudioClipsTo(nullptr);  // before the device goes
    }
    WindowClipHandover(const WindowClipHandover&) = delete;
    WindowClipHandover& operator=(const WindowClipHandover&) = delete;
    bool active = false;
};

// Writes the summary whole or reports why not: a full disk shows only when the last bytes go out.
bool writeSummary(const std::string& target, const std::string& json, std::string& error) {
    const bool toStdout = target == "-";
    std::FILE* f = toStdout ? stdout : std::fopen(target.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    errno = 0;
    bool ok = std::fwrite(json.data(), 1, json.size(), f) == json.size();
    ok = std::fflush(f) == 0 && ok;
    int err = errno;
    if (!toStdout) {
        ok = std::fclose(f) == 0 && ok;
        if (!err) err = errno;
    }
    if (!ok) error = std::strerror(err ? err : EIO);
    return ok;
}

}  // namespace

int runGame(const Options& given) {
    // --input and --replay files are read first: a bad one stops the run before anything starts.
    Options o = given;
    RunInputs inputs;
    if (std::string e; !prepareRunInputs(o, inputs, e)) {
        std::fprintf(stderr, "closecall: %s\n", e.c_str());
        return 2;
    }
    if (o.headless && !o.screenshot.empty()) {
        std::fprintf(stderr, "closecall: --screenshot needs the renderer; run without --headless "
                             "(SDL_VIDEODRIVER=offscreen renders without a display)\n");
        return 2;
    }
    if (o.verbose) setDebugReports(true);

    // One game per data folder, before anything there is read or written.
    const std::string dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    std::unique_ptr<DataFolderLock> folderLock;
    if (!dataDir.empty()) {
        folderLock = std::make_unique<DataFolderLock>(dataDir);
        if (folderLock->result() == DataFolderLock::Result::IN_USE) {
            std::fprintf(stderr, "closecall: %s\n", folderLock->message(dataDir).c_str());
            return 1;
        }
        if (!folderLock->held()) logWarning(folderLock->message(dataDir));
    }

    std::string error;
    std::unique_ptr<Host> device = makeHost(o, error);
    if (!device) {
        std::fprintf(stderr, "closecall: %s\n", error.c_str());
        return 1;
    }
    StopSignals::install();  // after the host, whose library installs its own
    // The host the game sees: the device with the script played into it and every input recorded.
    // --tap touches join the device's own (and so the recording).
    ScriptedInputHost tapped(*device, o.taps);
    ScriptedHost scripted(o.taps.empty() ? *device : static_cast<Host&>(tapped));
    Host* host = &scripted;
    // A headless run and a replay read dates from a clock that runs with their own frames.
    const ScriptHeader& recorded = inputs.script.header;
    const SystemTimeSource system;
    std::unique_ptr<SteppedTimeSource> stepped;
    if (o.headless || inputs.replaying) {
        const int64_t utc = inputs.replaying && recorded.clockUtcTicks ? *recorded.clockUtcTicks : system.utcNowTicks();
        const int64_t offset = inputs.replaying && recorded.clockUtcTicks ? recorded.clockOffsetTicks : system.utcOffsetTicks(utc);
        stepped = std::make_unique<SteppedTimeSource>(utc, offset);
    }
    // The progress the run starts from goes into its recording, so a replay starts from it too.
    std::string startingStore, ignored;
    const bool hadStore = readTextFile((std::filesystem::path(dataDir) / PreferenceStore::kFileName).string(),
                                       PreferenceFile::kMaxFileBytes, startingStore, ignored);
    // The sound cache lives in the data folder (CC_SOUND_CACHE names another, shared by test runs).
    const char* sharedSounds = std::getenv("CC_SOUND_CACHE");
    setAudioCacheFolder(sharedSounds && *sharedSounds ? std::string(sharedSounds)
                        : dataDir.empty()              ? std::string()
                                                       : dataDir + "/cache/sounds");
    DeviceStores stores(dataDir, stepped.get());

    RaceRunStats raceStats;  // distance, top speed, close overtakes... for the summary
    RaceResultWatch raceResult;  // score, combo, cash, game over; ends a timed headless run at game over
    // (nothing is left to see there); a script or a replay decides itself when its run ends.
    raceResult.stopAtGameOver = o.headless && (o.seconds >= 0 || o.frames >= 0) && inputs.script.events.empty() &&
                                !inputs.replaying;
    raceResult.closeTutorials = o.bot;
    // The sound device outlives the world, whose sources refer to it.
    std::unique_ptr<AudioDevice> audio = makeAudioDevice(o);
    const WindowClipHandover clipHandover(o, *audio);
    const uint64_t seed = o.seed.value_or(uint64_t(wallNow() * 1e6));
    World world(*host, seed);
    scripted.attach(world);
    tapped.attach(world);
    if (stepped) stepped->follow(&world.time());
    {
        ScriptHeader h;
        h.version = CC_VERSION;
        h.seed = seed;
        h.args = recordedArgs(o);
        h.screenWidth = host->screen().width;
        h.screenHeight = host->screen().height;
        h.clockUtcTicks = stepped ? stepped->startUtcTicks() : system.utcNowTicks();
        h.clockOffsetTicks = stepped ? stepped->offsetTicks() : system.utcOffsetTicks(*h.clockUtcTicks);
        if (hadStore) h.store = startingStore;
        scripted.record(std::move(h));
    }
    scripted.play(inputs.script);
    installAudioDevice(world, *audio);
    world.addSystem(&raceStats);
    world.addSystem(&raceResult);
    stores.registerOn(world);
    PlatformServices services(world);
    // What the race's replay service records and shares: this run's input recording.
    services.replay.connect([&scripted] { return formatInputScript(scripted.recordingScript()); }, dataDir, &world.time());
    ScopedSaveGameBinding saveData({&stores.preferences, &stores.settings, &stores.clock, host});
    registerGameContent(world);
    // The stored values start-up settles and hands to the game (the start-up scenes run them again,
    // which changes nothing), so a start straight into a scene has them too.
    GameStartup::runAll(world);
    FrameRate::shown = o.verbose || SaveGameManager::getShowFrameRate();
    showFrameRateLabel(world);
    // Played with a window, every clip is made ahead for the scenes to come (later launches only check
    // the files); a measured run makes only what its scene prepares.
    if (!o.headless && o.frames < 0 && o.seconds < 0) startAudioWarmUp();
    struct WarmUpStop {  // on every way out of here, before the sound tables go at exit
        ~WarmUpStop() { stopAudioWarmUp(); }
    } warmUpStop;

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
            if (const CatalogueCar* car = catalogueCar(GameStateManager::selectedCarNo + 1)) handCarToRace(storedRaceCar(car->traits, world.resources().texture("ui/color_spectrum").get()));
    }
    if (!o.race && o.car > 0)
        if (const CatalogueCar* car = catalogueCar(o.car)) GameStateManager::openGarageWithCarOrder = car->traits.garagePosition;
    if (scene.empty()) scene = kFirstSceneName;
    if (!world.scenes().hasScene(scene)) {
        std::fprintf(stderr, "closecall: --scene: no scene is named \"%s\"%s\n", printableArgument(scene).c_str(),
                     o.verbose ? "" : " (--verbose lists the scenes)");
        if (o.verbose) {
            std::fprintf(stderr, "closecall: the scenes are:");
            for (const std::string& n : world.scenes().sceneNames()) std::fprintf(stderr, " %s", n.c_str());
            std::fprintf(stderr, "\n");
        }
        return 2;
    }
    world.scenes().loadScene(scene);
    const double loadStart = wallNow();
    world.scenes().applyPendingLoad(world);

    // --bot: the autopilot presses the arrow keys after the player's and the script's input, on
    // either host, so a replay watched in a window drives as the headless run did.
    std::unique_ptr<BotDriver> bot;
    if (o.bot) {
        bot = std::make_unique<BotDriver>(world);
        scripted.setBot([b = bot.get()](InputState& in) { b->drive(in); });
    }

    RunFigures figures;
    figures.presenting = !o.headless;
    const double wallStart = wallNow();
    const double cpuStart = processCpuSeconds();
    int soundsMadeBeforePlay = 0;
    int settledLoads = 0;
    double last = host->now();
    while (!world.quitRequested() && host->running() && !StopSignals::requested()) {
        // A run's length is loop time, which a paused game (a pause menu, the game-over table)
        // still spends: wall time in a window, 1/60 s a frame headless (or the recorded frame times).
        if (o.frames >= 0 && world.time().frameCount >= o.frames) break;
        if (o.seconds >= 0 && world.time().realtimeSinceStartup >= o.seconds - 1e-9) break;
        runScriptedCalls(world, o.calls);
        const double frameStart = wallNow();
        const double frameCpuStart = threadCpuSeconds();
        const double now = host->now();
        // A replay steps like the headless run it repeats, or as its recorded frame times say.
        const double dt = scripted.frameDelta(o.headless || inputs.replaying ? HeadlessHost::kFrameSeconds : now - last);
        last = now;
        world.frame(dt);
        // Presenting includes waiting for the rasteriser; only the wait for the next tick is left out.
        host->endFrame();
        if (world.scenes().sceneLoadCount() != settledLoads) {
            // A scene's first frame is drawn: its meshes are uploaded (the renderer freed the arrays
            // only it needs) and its sounds are with the device. What loading freed goes back.
            settledLoads = world.scenes().sceneLoadCount();
            returnFreedHeap();
        }
        const double shown = wallNow() - host->lastWaitSeconds();
        const double frameMs = (shown - frameStart) * 1000.0;
        figures.frames.add(frameMs);
        figures.presents.presented(shown);
        if (figures.frames.count() == 1) {  // the scene's first frame ends its load
            soundsMadeBeforePlay = audioSynthesisedOnThisThread();
            figures.sceneLoadMs = (shown - loadStart) * 1000.0;
            figures.startupMs = processSeconds() * 1000.0 - (wallNow() - shown) * 1000.0;
        } else {
            figures.playFrameMsMax = std::max(figures.playFrameMsMax, frameMs);
            const double frameCpuMs = (threadCpuSeconds() - frameCpuStart) * 1000.0;
            figures.playFrameCpuMsMax = std::max(figures.playFrameCpuMsMax, frameCpuMs);
        }
        if (o.verbose && frameMs > 50)
            std::fprintf(stderr, "slow frame %lld: %.1f ms\n", static_cast<long long>(world.time().frameCount), frameMs);
        if (o.headless) last = host->now();
    }
    // The run's wall time is its frames': quitting, saving on the way out and writing the
    // recording, capture and summary come after it.
    const double wallEnd = wallNow();
    figures.loopCpuSeconds = processCpuSeconds() - cpuStart;
    figures.soundsMadeInPlay = audioSynthesisedOnThisThread() - soundsMadeBeforePlay;
    world.applicationQuit();
    raceResult.frame(world);  // quitting may settle the run (credit its earnings): count that too

    int code = 0;
    if (!o.record.empty()) {
        std::string e;
        if (!writeTextFile(o.record, formatInputScript(scripted.recordingScript()), e)) {
            std::fprintf(stderr, "closecall: %s\n", e.c_str());
            code = 1;
        }
    }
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
            if (const LocationOffer* l = offerForLevel(GameStateManager::selectedLevel)) s.level = l->id;
            s.twoWay = GameStateManager::twoWayRoad();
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
        const UiSystem* ui = world.service<UiSystem>();
        s.extra.emplace_back("touchesMissed", std::to_string(ui ? ui->touchesMissed() : 0));
        s.wallSeconds = wallEnd - wallStart;
        if (auto* sdl = dynamic_cast<SdlHost*>(device.get())) {
            const RenderTotals& t = sdl->renderTotals();
            figures.drawnFrames = t.frames;
            figures.sceneDrawCalls = t.sceneDrawCalls;
            figures.interfaceDrawCalls = t.interfaceDrawCalls;
            figures.triangles = t.triangles;
            figures.interfaceFilledScreens = t.interfaceFilledScreens;
            figures.blendedFilledScreens = t.blendedFilledScreens;
            figures.fedFrames = t.fedFrames;
            figures.sceneSubmitSeconds = t.sceneSubmitSeconds;
            figures.interfaceSubmitSeconds = t.interfaceSubmitSeconds;
            figures.rasteriserWaitSeconds = t.rasteriserWaitSeconds;
            figures.swapSeconds = t.swapSeconds;
        }
        figures.fill(s);
        if (std::string why; !writeSummary(o.summary, s.toJson(), why)) {
            std::fprintf(stderr, "closecall: could not write the summary %s: %s\n", o.summary.c_str(), why.c_str());
            code = 1;
        }
    }
    return code;
}

}  // namespace cc
