#pragma once
// The leaderboard and achievement service. Its events reach a listener object by handler name:
// "playerAuthenticated", "playerFailedToAuthenticate", "playerSignedOut". The listener is held by
// id, so a listener destroyed with its scene simply misses the event.
//
// OfflineLeaderboardService is the service of a build without one: never available, never
// signed in; a sign-in request answers "playerFailedToAuthenticate" on the next frame.

#include <cstdint>
#include <string_view>

#include "platform/engine/system.h"

namespace cc {

class GameObject;

class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual bool isAvailable() const = 0;
    virtual bool isSignedIn() const = 0;
    virtual void setListener(GameObject* listener) = 0;  // nullptr: no events
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void reportScore(std::string_view leaderboard, int64_t score) = 0;
    virtual void unlockAchievement(std::string_view achievement) = 0;
    virtual void showLeaderboard(std::string_view leaderboard) = 0;
    virtual void showAchievements() = 0;
};

class OfflineLeaderboardService : public LeaderboardService, public System {
public:
    static constexpr std::string_view kFailedToAuthenticate = "playerFailedToAuthenticate";

    bool isAvailable() const override { return false; }
    bool isSignedIn() const override { return false; }
    void setListener(GameObject* listener) override;
    void signIn() override {
        signInPending_ = true;
        armed_ = false;
    }
    void signOut() override {}
    void reportScore(std::string_view, int64_t) override {}
    void unlockAchievement(std::string_view) override {}
    void showLeaderboard(std::string_view) override {}
    void showAchievements() override {}

    // Answers a pending sign-in (the frame after it was asked).
    void frame(World& world) override;

private:
    uint64_t listenerId_ = 0;
    bool signInPending_ = false;
    bool armed_ = false;  // the frame the request was made in has passed its systems' slot
};

}  // namespace cc
