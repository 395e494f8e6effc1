/*
 * Publishes this object's own members as services of a World and withdraws them again on
 * destruction. The leaderboard is also added as a system, so it has two registrations to undo.
 */
#include "platform/services/platform_services.h"

#include "platform/engine/world.h"

namespace cc {

PlatformServices::PlatformServices(World& world)
    : urlOpener(world.host()), deviceInfo(world.host()), world_(&world) {
    world.setService<LeaderboardService>(&leaderboard);
    world.setService<ReplayService>(&replay);
    world.setService<RewardedVideoService>(&rewardedVideo);
    world.setService<AdvertisingService>(&advertising);
    world.setService<UrlOpener>(&urlOpener);
    world.setService<DeviceInfo>(&deviceInfo);
    world.addSystem(&leaderboard);
}

PlatformServices::~PlatformServices() {
    // The members are destroyed only after this body ends, so every pointer is withdrawn while it
    // still points to a live service.
    world_->removeSystem(&leaderboard);
    world_->setService<LeaderboardService>(nullptr);
    world_->setService<ReplayService>(nullptr);
    world_->setService<RewardedVideoService>(nullptr);
    world_->setService<AdvertisingService>(nullptr);
    world_->setService<UrlOpener>(nullptr);
    world_->setService<DeviceInfo>(nullptr);
}

}  // namespace cc
