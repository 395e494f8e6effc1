/*
 * Checks that PlatformServices, built on a test world, registers its services there and that they
 * give modest answers when nothing online stands behind them. Tests reach the services through
 * world.service<T>() or directly through the PlatformServices object, then run frames to let
 * delayed answers arrive. A sign-in request is answered by an event sent to the listener object,
 * where a recorder component notes its name and frame. Device facts and opened addresses are
 * compared with the test host beneath the world.
 */
#include "platform/services/platform_services.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "support/test_world.h"

namespace cc {
namespace {

// Records the leaderboard events it receives, with the frame they arrived in.
class SignInRecorder : public Component {
public:
    void awake() override {
        // The lambda copies the pointer, not the text. That works after the loop ends because
        // string literals last for the whole program.
        for (const char* name : {"playerAuthenticated", "playerFailedToAuthenticate", "playerSignedOut"})
            bindHandler(name, [this, name] {
                events.push_back(std::string(name) + "@" + std::to_string(time().frameCount));
            });
    }
    std::vector<std::string> events;
};

// Asks for a sign-in during its update of one frame.
class SignInAsker : public Component {
public:
    void update() override {
        // Equality with askAt makes this a single request, even though update runs in later frames
        // too.
        if (time().frameCount == askAt) world().service<LeaderboardService>()->signIn();
    }
    int64_t askAt = 2;
};

TEST(PlatformServices, ASignInRequestFailsOnTheNextFrame) {
    test::TestWorld tw;
    PlatformServices services(tw.world);
    GameObject* menu = tw.world.createObject("menu");
    auto* recorder = menu->addComponent<SignInRecorder>();
    menu->addComponent<SignInAsker>();
    LeaderboardService* board = tw.world.service<LeaderboardService>();
    // The lookup must give the very object held by services, not a copy, so setting the listener
    // through either one has the same effect.
    ASSERT_EQ(board, &services.leaderboard);
    board->setListener(menu);
    tw.frames(5);
    // The request is made in frame 2 and answered in frame 3. Five frames are run so that a
    // repeated answer would show up as an extra entry.
    EXPECT_EQ(recorder->events, std::vector<std::string>{"playerFailedToAuthenticate@3"});
    EXPECT_FALSE(board->isAvailable());
    EXPECT_FALSE(board->isSignedIn());
}

TEST(PlatformServices, AListenerGoneWithItsSceneMissesTheAnswer) {
    test::TestWorld tw;
    PlatformServices services(tw.world);
    GameObject* menu = tw.world.createObject("menu");
    menu->addComponent<SignInRecorder>();
    services.leaderboard.setListener(menu);
    services.leaderboard.signIn();
    // The listener goes while its answer is still pending, because no frame has run since
    // signIn().
    tw.world.destroy(menu);
    tw.frames(3);  // nothing to deliver to, nothing breaks
    EXPECT_EQ(tw.world.find("menu"), nullptr);
}

TEST(PlatformServices, OfflineServicesAnswerWithTheLeastBehaviour) {
    test::TestWorld tw;
    tw.host.language = "Arabic";
    PlatformServices services(tw.world);
    World& w = tw.world;
    EXPECT_FALSE(w.service<ReplayService>()->isSupported());
    w.service<ReplayService>()->startRecording();
    EXPECT_FALSE(w.service<ReplayService>()->hasFinishedRecording());
    RewardedVideoService* video = w.service<RewardedVideoService>();
    video->start();
    EXPECT_FALSE(video->isVideoReady(false, false));
    EXPECT_FALSE(video->isVideoReady(true, true));
    EXPECT_FALSE(video->mayOffer(true));
    // Both show calls are made with a null argument and no video ready; they must simply return,
    // and the frames below must run on.
    video->showVideo(false, nullptr);
    EXPECT_FALSE(w.service<AdvertisingService>()->isRewardedVideoReady("AddCoins"));
    w.service<AdvertisingService>()->showRewardedVideo("AddCoins", nullptr, "VideoGetCoin");
    tw.frames(2);
    EXPECT_EQ(w.service<DeviceInfo>()->systemLanguage(), "Arabic");
    EXPECT_EQ(w.service<DeviceInfo>()->deviceModel(), tw.host.deviceModel());
    EXPECT_EQ(w.service<DeviceInfo>()->operatingSystem(), tw.host.operatingSystem());
}

TEST(PlatformServices, AddressesGoToTheHostOnlyWhenOpenable) {
    test::TestWorld tw;
    PlatformServices services(tw.world);
    UrlOpener* opener = tw.world.service<UrlOpener>();
    EXPECT_TRUE(opener->openUrl("mailto:support@example.com?subject=Hi%20there"));
    EXPECT_TRUE(opener->openUrl("https://example.com/game"));
    EXPECT_FALSE(opener->openUrl("file:///etc/passwd"));
    EXPECT_FALSE(opener->openUrl("javascript:alert(1)"));
    // The host's list is compared whole: accepted addresses arrive in order with their escapes
    // such as %20 unchanged, and the two refused ones never reach it.
    EXPECT_EQ(tw.host.openedUrls, (std::vector<std::string>{"mailto:support@example.com?subject=Hi%20there",
                                                            "https://example.com/game"}));
}

TEST(PlatformServices, UnregisterWhenDestroyed) {
    test::TestWorld tw;
    { PlatformServices services(tw.world); }
    // The services were destroyed at the closing brace while the world lives on, so the lookup
    // must give null instead of a dangling pointer.
    EXPECT_EQ(tw.world.service<LeaderboardService>(), nullptr);
    tw.frames(1);  // the world no longer calls the removed system
}

}  // namespace
}  // namespace cc
