/*
 * Turns a sign-in request into one delayed failure message, counted in calls of frame().
 */
#include "platform/services/leaderboard_service.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace cc {

void OfflineLeaderboardService::setListener(GameObject* listener) {
    listenerId_ = listener ? listener->id() : 0;
}

void OfflineLeaderboardService::frame(World& world) {
    if (!signInPending_) return;
    if (!armed_) {
        armed_ = true;  // asked during this frame: answer on the next one
        return;
    }
    // Cleared before sending, so a handler that calls signIn() during the message leaves its new
    // request pending.
    signInPending_ = false;
    armed_ = false;
    if (GameObject* listener = listenerId_ ? world.findById(listenerId_) : nullptr)
        listener->sendMessage(kFailedToAuthenticate);
}

}  // namespace cc
