#pragma once
// The advertising component: banners, interstitials and the shop's tagged rewarded video
// ("AddCoins"), whose granted reward reaches the listener object as the handler named when it
// was asked for ("VideoGetCoin").
//
// NoAdvertisingService does nothing: it shows no advertising, has no rewarded video ready and
// grants no reward.

#include <string_view>

namespace cc {

class GameObject;

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;
    virtual void start() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial() = 0;
    // Whether a rewarded video with the tag can be shown now (the shop says so when it cannot).
    virtual bool isRewardedVideoReady(std::string_view tag) const = 0;
    virtual void showRewardedVideo(std::string_view tag, GameObject* listener,
                                   std::string_view rewardHandler) = 0;
};

class NoAdvertisingService : public AdvertisingService {
public:
    void start() override {}
    void showBanner() override {}
    void hideBanner() override {}
    void showInterstitial() override {}
    bool isRewardedVideoReady(std::string_view) const override { return false; }
    void showRewardedVideo(std::string_view, GameObject*, std::string_view) override {}
};

}  // namespace cc
