#pragma once
// The platform services of a build without any connected network, registered on a World:
// world.service<LeaderboardService>(), <ReplayService>, <RewardedVideoService>,
// <AdvertisingService>, <UrlOpener>, <DeviceInfo>. Unregisters itself when destroyed, so it
// must not outlive the World.

#include "platform/services/advertising_service.h"
#include "platform/services/device_info.h"
#include "platform/services/input_replay_service.h"
#include "platform/services/leaderboard_service.h"
#include "platform/services/replay_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/services/url_opener.h"

namespace cc {

class World;

class PlatformServices {
public:
    explicit PlatformServices(World& world);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;  // the world holds pointers into it
    PlatformServices& operator=(const PlatformServices&) = delete;

    OfflineLeaderboardService leaderboard;
    InputReplayService replay;  // supported once the app connects the run's recording
    NoRewardedVideoService rewardedVideo;
    NoAdvertisingService advertising;
    HostUrlOpener urlOpener;
    HostDeviceInfo deviceInfo;

private:
    World* world_;
};

}  // namespace cc
