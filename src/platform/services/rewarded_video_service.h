#pragma once
// The rewarded-video service: whether a video is ready, whether an offer may be made, a show
// command, and the end of a video reported to a listener object as the handler "adEnded" with a
// bool (true only when watched to the end), once per show command.
//
// NoRewardedVideoService is the service of a build without a video network: no video is ever
// ready, no offer may be made, the show command shows nothing and no end is ever reported.

#include <string_view>

namespace cc {

class GameObject;

class RewardedVideoService {
public:
    static constexpr std::string_view kAdEndedHandler = "adEnded";

    virtual ~RewardedVideoService() = default;
    virtual void start() = 0;
    virtual bool isVideoReady(bool afterGame, bool forDaily) const = 0;
    virtual bool mayOffer(bool justWatched) const = 0;
    virtual void showVideo(bool afterGame, GameObject* listener) = 0;
};

class NoRewardedVideoService : public RewardedVideoService {
public:
    void start() override {}
    bool isVideoReady(bool, bool) const override { return false; }
    bool mayOffer(bool) const override { return false; }
    void showVideo(bool, GameObject*) override {}
};

}  // namespace cc
