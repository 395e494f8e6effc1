/*
 * Passes the events of a run on to the world's ReplayService and turns its answers into what the
 * player sees. The service is looked up afresh in each call, and without one the calls do nothing,
 * apart from share(), which then returns a failure text. A button to share appears only when the
 * service reports a finished recording.
 */
#include "race/race_replay.h"

#include <cstdlib>
#include <cstring>

#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/services/replay_service.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"

namespace cc {

ReplayService* RaceReplay::service() const { return hud_.world().service<ReplayService>(); }

void RaceReplay::start() {
    // The mode is checked only here: pause, resume, stop and reportRun still reach the service in
    // RELAX, where no recording was started.
    if (GameStateManager::gameMode == GameMode::RELAX) return;
    if (ReplayService* r = service()) r->startRecording();
}

void RaceReplay::pause() {
    if (ReplayService* r = service()) r->pauseRecording();
}

void RaceReplay::resume() {
    if (ReplayService* r = service()) r->resumeRecording();
}

void RaceReplay::stop() {
    if (ReplayService* r = service()) r->stopRecording();
}

// Reads the totals as they stand at the call, so it belongs after the last change to them.
void RaceReplay::reportRun() {
    ReplayService* r = service();
    if (!r) return;
    ReplayRunReport run;
    run.score = HUDManager::curScore;
    run.closeOvertakes = hud_.curCloseOvertakes;
    run.maxCombo = hud_.maxOverTakeCombos;
    run.distance = hud_.curMiles;
    run.dailyCash = hud_.dailyCash;
    r->reportRun(run);
}

void RaceReplay::offerShare() {
    ReplayService* r = service();
    if (!r || !r->hasFinishedRecording()) return;
    HudPanels& p = hud_.panels();
    if (GameStateManager::gameMode == GameMode::DAILY) {
        if (GameObject* b = p.obj(HudObj::WatchAndShare_Button)) {
            // Only the height changes in DAILY; x and z stay as the scene set them.
            Vec3 at = b->transform().localPosition();
            at.y = 15;
            b->transform().setLocalPosition(at);
        }
    }
    p.show(HudObj::WatchAndShare_Button, true);
    // This class is no component, so the HUD manager runs the routine. The routine reads hud_
    // through this object, which must outlive it.
    hud_.startRoutine(popIn());
}

// Three times its size, shrinking by 3.4 a second of real time until it is back.
Routine RaceReplay::popIn() {
    GameObject* b = hud_.panels().obj(HudObj::WatchAndShare_Button);
    if (!b) co_return;
    Transform& t = b->transform();
    t.setLocalScale(t.localScale() * 3.0f);
    // From 3 down to 1.1 takes about 0.56 s. A long frame may carry the scale below 1 or even
    // below 0, but the loop then ends without another wait and the exact size is set in the same
    // step.
    while (t.localScale().x >= 1.1f) {
        co_await nextFrame();
        const float s = t.localScale().x - 3.4f * hud_.world().time().unscaledDeltaTime;
        t.setLocalScale({s, s, s});
    }
    t.setLocalScale({1, 1, 1});
}

namespace {

// A file's place for a small dialog: the home folder as "~", lines broken after a "/" near `width`.
std::string dialogPath(std::string path, size_t width) {
    // The character after the prefix must be a "/": with a home of "/home/me", "/home/me/a"
    // becomes "~/a" but "/home/merry/a" stays whole. The size test comes first to keep that index
    // inside the path.
    if (const char* home = std::getenv("HOME"); home && *home && path.starts_with(home) && path.size() > std::strlen(home) &&
                                               path[std::strlen(home)] == '/')
        path = "~" + path.substr(std::strlen(home));
    std::string out;
    size_t line = 0;
    for (size_t i = 0; i < path.size();) {
        size_t next = path.find('/', i + 1);
        next = next == std::string::npos ? path.size() : next;
        // A piece runs from one "/" up to the next, so the new line begins with the slash. With a
        // width of 10, "~/replays/run.mp4" breaks after "~/replays" (9, and 8 more would make 17).
        // A piece longer than the width is not cut.
        if (line > 0 && line + (next - i) > width) {
            out += '\n';
            line = 0;
        }
        out.append(path, i, next - i);
        line += next - i;
        i = next;
    }
    return out;
}

}  // namespace

std::string RaceReplay::share() {
    ReplayService* r = service();
    if (!r) return LocalizeAtlas::fill(LocalizeAtlas::text("label_replay_not_saved"), "-");
    r->showShare();
    // Read after showShare(); an empty location selects the failure text with shareError().
    if (!r->sharedLocation().empty())
        return LocalizeAtlas::fill(LocalizeAtlas::text("label_replay_saved"), "\n" + dialogPath(r->sharedLocation(), 30));
    return LocalizeAtlas::fill(LocalizeAtlas::text("label_replay_not_saved"), r->shareError());
}

}  // namespace cc
