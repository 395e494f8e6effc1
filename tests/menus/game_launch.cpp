/*
 * Plays one launch of the game in a headless world, on save data in a given folder. Construction
 * goes through a start-up in order, from resetting process state to loading the first scene, and
 * destruction quits and unwinds it. In between, tests advance game time in fixed frames and send
 * touches and keys, which are scheduled for the next two frames and played at once. Two launches
 * on the same folder, one after the other, act as a quit and a restart.
 */
#include "menus/game_launch.h"

#include "assembly/process_state.h"
#include "content/game_content.h"
#include "localisation/localize_atlas.h"
#include "menus/game_startup.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace cc::test {

void resetProcessState() { ProcessState::reset(); }

GameLaunch::GameLaunch(const std::string& dataDir, const std::string& scene, const std::string& systemLanguage)
    : stores(dataDir), world(host, 7) {
    // Static state outlives a GameLaunch, so it is cleared before anything below sets it up again.
    resetProcessState();
    host.language = systemLanguage;
    audio.setRecording(false);
    installAudioDevice(world, audio);
    stores.registerOn(world);
    services = std::make_unique<PlatformServices>(world);
    binding_ = std::make_unique<ScopedSaveGameBinding>(
        SaveGameManager::Binding{&stores.preferences, &stores.settings, &stores.clock, &host});
    registerGameContent(world);
    GameStartup::runAll(world);
    world.scenes().loadScene(scene.empty() ? std::string(kFirstSceneName) : scene);
    // Carries out the load now, so the first frame a test runs already belongs to the chosen
    // scene.
    world.scenes().applyPendingLoad(world);
}

GameLaunch::~GameLaunch() {
    // Quitting comes first, while the save binding and the services are still there for whatever
    // reacts to it.
    world.applicationQuit();
    binding_.reset();
    services.reset();
    LocalizeAtlas::restoreInitialValues();
}

void GameLaunch::frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(HeadlessHost::kFrameSeconds);
}

void GameLaunch::seconds(double s) {
    // The small allowance absorbs rounding: sixty frames of 1/60 s may add up to just under 1,
    // which would otherwise cost an extra frame.
    const double end = world.time().time + s - 1e-9;
    while (world.time().time < end) world.frame(HeadlessHost::kFrameSeconds);
}

bool GameLaunch::runUntilScene(const std::string& name, double limit) {
    const double end = world.time().time + limit;
    // The name is checked before each step, so a scene that is already current returns true
    // without running a frame. The limit counts game time, not real time.
    while (world.scenes().currentSceneName() != name) {
        if (world.time().time > end) return false;
        world.frame(HeadlessHost::kFrameSeconds);
    }
    return true;
}

bool GameLaunch::shown(const std::string& objectName) const { return world.find(objectName) != nullptr; }

bool GameLaunch::tap(const std::string& objectName, Vec2 at) {
    GameObject* o = world.find(objectName);
    Widget* w = o ? o->getComponent<Widget>() : nullptr;
    // False means no touch was sent and no frame ran. True means only that the touch was
    // delivered, not that anything responded.
    if (!w) return false;
    const UiRect r = w->worldBounds();
    // at is a fraction of the widget's bounds from its x0, y0 corner: on a widget from x = -200 to
    // 200, 0.25 touches x = -100.
    const Vec2 px = UiSystem::ensure(world).screen().unitsToPixel({r.x0 + (r.x1 - r.x0) * at.x, r.y0 + (r.y1 - r.y0) * at.y});
    const int64_t f = world.time().frameCount + 1;
    host.scheduleInput(f, [px](InputState& in) { in.touchDown(0, px); });
    host.scheduleInput(f + 1, [px](InputState& in) { in.touchUp(0, px); });
    frames(2);
    return true;
}

void GameLaunch::press(Key key) {
    const int64_t f = world.time().frameCount + 1;
    host.scheduleInput(f, [key](InputState& in) { in.setKey(key, true); });
    host.scheduleInput(f + 1, [key](InputState& in) { in.setKey(key, false); });
    // Exactly the frames of the press and the release; slower reactions need further frames from
    // the caller.
    frames(2);
}

std::string GameLaunch::scene() const { return world.scenes().currentSceneName(); }

}  // namespace cc::test
