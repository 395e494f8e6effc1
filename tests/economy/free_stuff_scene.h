#pragma once
// The real garage with its free-stuff panel, and stand-ins for the services the panel talks to: a
// rewarded-video service and an advertising component a test makes ready and finishes by hand,
// and a URL service that records what was opened.

#include <string>
#include <vector>

#include "economy/free_stuff_object_names.h"
#include "garage/garage_scene.h"
#include "menus/general_utils.h"
#include "platform/services/advertising_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/services/url_opener.h"

namespace cc {
class FreeStuffManager;
}

namespace cc::test {

struct ScriptedVideos : RewardedVideoService {
    bool ready = false;
    int shows = 0;
    GameObject* listener = nullptr;
    void start() override {}
    bool isVideoReady(bool, bool) const override { return ready; }
    bool mayOffer(bool) const override { return ready; }
    void showVideo(bool, GameObject* l) override {
        ++shows;
        listener = l;
    }
    // The video closes: watched to the end or not.
    void finish(bool watchedFull);
};

struct ScriptedAds : AdvertisingService {
    bool ready = false;
    int shows = 0;
    GameObject* listener = nullptr;
    std::string handler;
    void start() override {}
    void showBanner() override {}
    void hideBanner() override {}
    void showInterstitial() override {}
    bool isRewardedVideoReady(std::string_view) const override { return ready; }
    void showRewardedVideo(std::string_view, GameObject* l, std::string_view h) override {
        ++shows;
        listener = l;
        handler = h;
    }
    void grant();  // the view was rewarded
};

struct RecordingUrls : UrlOpener {
    bool opens = true;  // false: the system refuses every address
    std::vector<std::string> opened;
    bool openUrl(std::string_view url) override {
        opened.emplace_back(url);
        return opens && isOpenableUrl(url);
    }
};

// Addresses for the three social pages (empty where `pages` leaves one out: "fiy" = all three).
LinkAddresses socialLinks(const std::string& pages = "fiy");

class FreeStuffScene : public GarageScene {
public:
    explicit FreeStuffScene(std::string dataDir = {}, const std::string& pages = "fiy");
    ~FreeStuffScene();

    FreeStuffManager& freeStuff() const;
    GameObject* object(FreeStuffObj o) const;
    bool shown(FreeStuffObj o) const;
    bool enabled(FreeStuffObj o) const;
    void tap(FreeStuffObj o);
    using GarageScene::enabled;
    using GarageScene::shown;
    using GarageScene::tap;
    std::string badge() const;  // the badge's count; empty while it is hidden
    int blockerDepth() const;   // -1 while the blocker is hidden
    std::string message() const;  // the message dialog's text; empty while it is hidden
    void openPanel();  // taps the garage's free-stuff button and lets the slide end

    ScriptedVideos videos;
    ScriptedAds ads;
    RecordingUrls urls;
};

}  // namespace cc::test
