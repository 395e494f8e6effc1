// The main menu on the real scene: pages, dialogs and the back key, the extra-button column, the
// rating prompt, sign-in against the offline service, links.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "menus/extra_button_column.h"
#include "menus/game_launch.h"
#include "menus/general_utils.h"
#include "menus/main_menu_osd_manager.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/widget.h"

namespace cc {
namespace {

using test::GameLaunch;

// Drives the real "menu" scene through a headless launch and checks what a player would see, hear
// back from the keys, or have stored. The Menu fixture runs one frame so the scene's objects
// exist, then fetches the component; tests act by tap, key press or handler name, let the motion
// finish with settle(), and read the state back. The static closeDialogCallback ties the cases
// together: it holds the name of the handler the back key runs, and when it is empty the back key
// turns to the exit dialog. Link addresses are static too, so tests set them after launching.
struct Menu {
    explicit Menu(const std::string& dir) : game(dir, "menu") {
        game.frames(1);
        menu = game.world.findComponent<MainMenuOSDManager>();
    }
    // At 60 frames a second 45 frames are 0.75 s, well past the button column's 0.4 s animation.
    void settle() { game.frames(45); }  // longer than any slide or fade
    // Being active is not enough, because a panel is already active while it slides. It counts as
    // shown only when it rests more than 100 units below its home position, so call settle()
    // first. A missing object gives false.
    bool dialogShown(MenuObj o) {
        GameObject* p = menu->object(o);
        return p && p->activeSelf() && p->transform().localPosition().y < menu->motion().home(p).y - 100;
    }
    GameLaunch game;
    MainMenuOSDManager* menu = nullptr;
};

// Gives the link buttons an address each. With these the extra-button column holds five buttons
// instead of one.
LinkAddresses allLinks() {
    LinkAddresses l;
    l.facebookPage = "https://example.com/facebook";
    l.twitterPage = "https://example.com/twitter";
    l.appPage = "https://example.com/store";
    l.ggsAppPage = "https://example.com/games";
    l.supportEmail = "help@example.com";
    return l;
}

// The open flag changes at the key press but the panel arrives later, so the flag is checked at
// once and the panel only after settle(). exitButtonReady stays false during the slide, and that
// is what makes the second press do nothing.
TEST(MainMenu, TheBackKeyOpensTheExitDialogIgnoresPressesWhileItMovesAndClosesItWithASecondPress) {
    test::TempDir dir;
    Menu m(dir.path);
    ASSERT_TRUE(m.menu);
    m.game.press(Key::Back);
    EXPECT_TRUE(m.menu->confirmExitDialogOpen);
    EXPECT_FALSE(m.menu->exitButtonReady);
    m.game.press(Key::Back);  // still moving: nothing
    EXPECT_TRUE(m.menu->confirmExitDialogOpen);
    m.settle();
    EXPECT_TRUE(m.dialogShown(MenuObj::panel_confirm_exit));
    m.game.press(Key::Back);
    m.settle();
    EXPECT_FALSE(m.menu->confirmExitDialogOpen);
    EXPECT_FALSE(m.game.shown(menuObjectName(MenuObj::panel_confirm_exit)));
    EXPECT_FALSE(m.game.shown(menuObjectName(MenuObj::sprite_modal_background)));
    // Opening and closing the dialog must not end the game; only the yes button below asks for
    // that.
    EXPECT_FALSE(m.game.world.quitRequested());
    // The dialog is opened afresh, which also shows that a closed dialog can come back and that
    // its button can be touched.
    m.game.press(Key::Back);
    m.settle();
    ASSERT_TRUE(m.game.tap("button_exit_yes"));
    EXPECT_TRUE(m.game.world.quitRequested());
}

// The two pages share one strip that moves vertically: y is 0 on the main page and minus
// menuVerticalDiff on the settings page. curMenuNo follows it with 0 and -1.
TEST(MainMenu, TheSettingsPageSlidesUpAndBackAndTheBackKeyLeavesIt) {
    test::TempDir dir;
    Menu m(dir.path);
    GameObject* strip = m.menu->object(MenuObj::panelMainMenu);
    ASSERT_TRUE(m.game.tap("button_settings"));
    // -100 is the value held during the slide; the page's own number is set only once the strip
    // has arrived.
    EXPECT_EQ(m.menu->curMenuNo, -100);
    m.settle();
    EXPECT_EQ(m.menu->curMenuNo, -1);
    EXPECT_FLOAT_EQ(strip->transform().localPosition().y, -m.menu->menuVerticalDiff);
    EXPECT_TRUE(m.game.shown(menuObjectName(MenuObj::backPanel)));
    EXPECT_EQ(MainMenuOSDManager::closeDialogCallback, "backPressed");
    m.game.press(Key::Back);
    m.settle();
    EXPECT_EQ(m.menu->curMenuNo, 0);
    EXPECT_FLOAT_EQ(strip->transform().localPosition().y, 0);
    // Leaving the page has to clear the name, or the next back key would run the settings page's
    // handler again instead of opening the exit dialog.
    EXPECT_TRUE(MainMenuOSDManager::closeDialogCallback.empty());
    EXPECT_FALSE(m.game.shown(menuObjectName(MenuObj::backPanel)));
}

TEST(MainMenu, PressesDuringASlideWaitSoTheStripNeverEndsOutOfLine) {
    test::TempDir dir;
    Menu m(dir.path);
    ASSERT_TRUE(m.game.tap("button_settings"));
    // Five frames are about 0.08 s, so both handlers below are called while the strip is still
    // moving.
    m.game.frames(5);
    m.menu->callHandler("backPressed");  // mid-slide: ignored
    m.menu->callHandler("settingsPressed");
    m.settle();
    EXPECT_EQ(m.menu->curMenuNo, -1);
    // The full distance of one page. Had either press started a second move from a halfway
    // position, the strip would rest somewhere else.
    EXPECT_FLOAT_EQ(m.menu->object(MenuObj::panelMainMenu)->transform().localPosition().y, -910);
}

TEST(MainMenu, OpeningSettingsCollapsesTheColumnAndItsButtonIsDeadWhileItMoves) {
    test::TempDir dir;
    Menu m(dir.path);
    GeneralUtils::setLinks(allLinks());
    // The column was laid out at launch, before these addresses were set, so it must be laid out
    // again to pick up the new buttons.
    m.menu->column().layOut();
    ASSERT_TRUE(m.game.tap(menuObjectName(MenuObj::buttonSwitch)));
    EXPECT_EQ(m.menu->buttonSwitchState, "ANIM");
    // If this press were accepted it would turn the column round, and the state after settling
    // would not be "ON".
    m.menu->callHandler("buttonSwitchPressed");  // during the 0.4 s animation
    m.settle();
    EXPECT_EQ(m.menu->buttonSwitchState, "ON");
    const auto& shown = m.menu->column().shownButtons();
    ASSERT_EQ(shown.size(), 5u);  // facebook, twitter, info, rate, mail; no other games
    // Buttons are spaced one kStep apart, so with five of them the last stands five steps from the
    // folded position at 0.
    EXPECT_FLOAT_EQ(shown.back()->transform().localPosition().y, 5 * ExtraButtonColumn::kStep);
    m.game.frames(1);
    for (GameObject* b : shown)  // unfolded and drawn at full strength
        for (Transform* part : b->transform().children()) {
            // Each direct child of a button must carry a widget, since its alpha is checked here;
            // finalAlpha() is what is drawn, so a faded parent would show up too.
            const Widget* w = part->gameObject().getComponent<Widget>();
            ASSERT_TRUE(w);
            EXPECT_GT(w->finalAlpha(), 0.9f) << b->name() << "/" << part->gameObject().name();
            EXPECT_FLOAT_EQ(part->localScale().x, 1);
        }
    // Unfolded, no pill lies over the play button (a touch there would go to the pill).
    const UiRect play = m.game.world.find("button_play")->getComponent<Widget>()->worldBounds();
    for (GameObject* b : shown) {
        const UiRect r = b->transform().findDeep("Sprite")->gameObject().getComponent<Widget>()->worldBounds();
        // Two rectangles overlap when their ranges cross on both axes. The comparisons are strict,
        // so edges that only touch do not count: a pill ending at x = 100 beside a play button
        // starting at 100 passes.
        const bool overlaps = r.x0 < play.x1 && play.x0 < r.x1 && r.y0 < play.y1 && play.y0 < r.y1;
        EXPECT_FALSE(overlaps) << b->name();
    }
    // Nothing folds the column by hand here; going to the settings page has to do it, bringing the
    // last button back to 0.
    m.menu->callHandler("settingsPressed");
    m.settle();
    EXPECT_EQ(m.menu->buttonSwitchState, "OFF");
    EXPECT_FLOAT_EQ(shown.back()->transform().localPosition().y, 0);
}

// Without an address a button is left out of the column, so a player cannot press a link that
// leads nowhere. Once the addresses are set and the column is laid out and unfolded, each tap
// hands exactly one address to the host, in the order of the taps.
TEST(MainMenu, ButtonsWithoutAnAddressAreHiddenAndLinksOpenThroughTheUrlService) {
    test::TempDir dir;
    Menu m(dir.path);
    // This build's addresses are all empty: only the information button is in the column.
    EXPECT_EQ(m.menu->column().shownButtons().size(), 1u);
    EXPECT_FALSE(m.game.shown(menuObjectName(MenuObj::buttonFacebook)));
    GeneralUtils::setLinks(allLinks());
    m.menu->column().layOut();
    m.menu->callHandler("buttonSwitchPressed");
    m.settle();
    ASSERT_TRUE(m.game.tap(menuObjectName(MenuObj::buttonFacebook)));
    ASSERT_TRUE(m.game.tap(menuObjectName(MenuObj::buttonSendMail)));
    ASSERT_EQ(m.game.host.openedUrls.size(), 2u);
    EXPECT_EQ(m.game.host.openedUrls[0], "https://example.com/facebook");
    // Address, subject and body are each percent-encoded: "@" becomes %40, "/" becomes %2F and a
    // space %20. The subject carries the device name and the build number, so this text changes
    // when the version does.
    EXPECT_EQ(m.game.host.openedUrls[1],
              "mailto:help%40example.com?subject=Suggestion%2FBug%20Report%20from%20user%3A%20Desktop%20Linux%20"
              "%28Build%3A%202.2.1%29&body=Type%20your%20message%20here%20in%20English%20please");
}

TEST(MainMenu, EMailFieldsArePercentEncodedAndOnlyWebAndMailAddressesOpen) {
    // A space becomes %20 rather than "+", so a real plus must be written %2B to stay distinct.
    // The accented letter is two bytes in UTF-8, C3 A9, and each byte is encoded on its own.
    EXPECT_EQ(GeneralUtils::myEscapeURL("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
    test::TempDir dir;
    Menu m(dir.path);
    LinkAddresses bad;
    // Neither of these schemes is a web or mail address, so the open functions must return false
    // and pass nothing to the host.
    bad.facebookPage = "file:///etc/passwd";
    bad.twitterPage = "javascript:alert(1)";
    GeneralUtils::setLinks(bad);
    EXPECT_FALSE(GeneralUtils::OpenFacebookPage(m.game.world));
    EXPECT_FALSE(GeneralUtils::OpenTwitterPage(m.game.world));
    EXPECT_TRUE(m.game.host.openedUrls.empty());
}

// timesPlayed is the total number of races when the menu opens; the last prompt is always recorded
// at 10.
struct RateCase {
    int timesPlayed;
    bool shown;
};

// GoogleTest finds this overload through the type's namespace and uses it to name the parameter in
// failure messages.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.timesPlayed << " races"; }

class RatePrompt : public ::testing::TestWithParam<RateCase> {};

// The limit is strict: 35 races are 25 after the prompt at 10, so nothing shows, while 36 are 26
// after it and bring the panel.
TEST_P(RatePrompt, ComesMoreThan25RacesAfterTheLastOne) {
    test::TempDir dir;
    {
        // This launch only prepares the stored counts. Its block ends it before the real launch
        // opens the same folder.
        GameLaunch setUp(dir.path, "start");
        for (int i = 0; i < 10; ++i) SaveGameManager::incrementTimesPlayed();
        SaveGameManager::saveTimesPlayedAtRateMe();  // 10
        while (SaveGameManager::getTimesPlayed() < GetParam().timesPlayed) SaveGameManager::incrementTimesPlayed();
    }
    GameLaunch game(dir.path, "menu");
    GeneralUtils::setLinks(allLinks());
    game.frames(45);
    auto* menu = game.world.findComponent<MainMenuOSDManager>();
    EXPECT_EQ(game.shown(menuObjectName(MenuObj::panel_rate_me)), GetParam().shown);
    EXPECT_EQ(MainMenuOSDManager::closeDialogCallback, GetParam().shown ? "rateAppLaterPressed" : "");
    if (!GetParam().shown) return;
    // Showing the prompt records the current count whatever the answer, so the wait starts again
    // from here: after 36 the next one would need 62 races.
    EXPECT_EQ(SaveGameManager::getTimesPlayedAtRateMe(), GetParam().timesPlayed);
    game.press(Key::Back);  // later
    game.frames(45);
    EXPECT_FALSE(game.shown(menuObjectName(MenuObj::panel_rate_me)));
    EXPECT_TRUE(MainMenuOSDManager::closeDialogCallback.empty());
    // "Later" leaves the answer at 0, unlike rating or refusing, which store 1 and 2.
    EXPECT_EQ(SecureSaveGameManager::getRatedApp(), 0);
    (void)menu;
}

// The suffix keeps the generated names unique and made of letters and digits only, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(MainMenu, RatePrompt, ::testing::Values(RateCase{35, false}, RateCase{36, true}),
                         [](const auto& info) { return "Played" + std::to_string(info.param.timesPlayed); });

// Each answer gets its own folder, so the first one stored cannot keep the prompt from the second
// round. The 30 races are played with no earlier prompt recorded, which is enough to bring it up.
TEST(MainMenu, RatingOrRefusingClosesThePromptForGoodAndClearsTheBackKey) {
    for (const char* button : {"button_rate_now", "button_rate_never"}) {
        test::TempDir dir;
        {
            GameLaunch setUp(dir.path, "start");
            for (int i = 0; i < 30; ++i) SaveGameManager::incrementTimesPlayed();
        }
        GameLaunch game(dir.path, "menu");
        GeneralUtils::setLinks(allLinks());
        game.frames(45);
        ASSERT_TRUE(game.tap(button)) << button;
        game.frames(45);
        EXPECT_TRUE(MainMenuOSDManager::closeDialogCallback.empty()) << button;
        EXPECT_EQ(SecureSaveGameManager::getRatedApp(), std::string(button) == "button_rate_now" ? 1 : 2);
        game.press(Key::Back);  // opens the exit dialog, slides no hidden panel
        game.frames(45);
        EXPECT_TRUE(game.world.findComponent<MainMenuOSDManager>()->confirmExitDialogOpen);
        EXPECT_FALSE(game.shown(menuObjectName(MenuObj::panel_rate_me)));
    }
}

// The leaderboard button stays disabled while nobody is signed in. The failed attempt must clear
// both sign-in flags, or the menu would go on as if an attempt were still open.
TEST(MainMenu, SigningInToTheOfflineServiceAnswersUnavailableOnALaterFrame) {
    test::TempDir dir;
    Menu m(dir.path);
    EXPECT_FALSE(m.menu->object(MenuObj::leaderBoardButton)->getComponent<UiButton>()->isEnabled());
    ASSERT_TRUE(m.game.tap(menuObjectName(MenuObj::button_google_signIn)));
    // A tap takes two frames, so the answer may already have come. Either the request is still
    // marked or the error panel is up.
    EXPECT_TRUE(SecureSaveGameManager::getAuthenticatedToGoogleOnce() || m.game.shown("panel_ggs_error"));
    m.settle();
    EXPECT_TRUE(m.dialogShown(MenuObj::panel_ggs_error));
    EXPECT_EQ(MainMenuOSDManager::closeDialogCallback, "backFromGGSError");
    EXPECT_FALSE(SecureSaveGameManager::getAuthenticatedToGoogleOnce());
    EXPECT_FALSE(m.menu->justTriedToLogInGGS);
    m.game.press(Key::Back);
    m.settle();
    EXPECT_FALSE(m.game.shown("panel_ggs_error"));
    EXPECT_TRUE(MainMenuOSDManager::closeDialogCallback.empty());
}

// Every dialog and page: the back key closes exactly it, and the next back key does what the page
// under it says (the settings page's back, else the exit dialog).
struct BackCase {
    // Also used as the test name's suffix, so it may hold only letters and digits.
    const char* name;
    // Decides both how the dialog is reached and what the two back keys are expected to do.
    bool onSettingsPage;
    const char* open;   // handler that opens it
    MenuObj panel;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public ::testing::TestWithParam<BackCase> {};

// Closing a dialog has to put back the callback of the page beneath: "backPressed" on the settings
// page, empty on the main page. The second back key then proves that the name really leads there.
TEST_P(BackKey, ClosesTheDialogAndThenActsForThePageBeneath) {
    const BackCase c = GetParam();
    test::TempDir dir;
    Menu m(dir.path);
    GeneralUtils::setLinks(allLinks());
    if (c.onSettingsPage) {
        m.menu->callHandler("settingsPressed");
        m.settle();
    }
    m.menu->callHandler(c.open);
    m.settle();
    ASSERT_TRUE(m.dialogShown(c.panel)) << c.name;
    m.game.press(Key::Back);
    m.settle();
    EXPECT_FALSE(m.game.shown(menuObjectName(c.panel)));
    EXPECT_FALSE(m.game.shown(menuObjectName(MenuObj::sprite_modal_background)));
    EXPECT_EQ(MainMenuOSDManager::closeDialogCallback, c.onSettingsPage ? "backPressed" : "");
    m.game.press(Key::Back);
    m.settle();
    if (c.onSettingsPage) EXPECT_EQ(m.menu->curMenuNo, 0);
    else EXPECT_TRUE(m.menu->confirmExitDialogOpen);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, BackKey,
    ::testing::Values(BackCase{"Information", false, "infoPressed", MenuObj::panel_info_all},
                      BackCase{"SignInReminder", false, "hiddenGGSPressed", MenuObj::panel_ggs_reminder},
                      BackCase{"GraphicsToNormal", true, "gfxQualityPressed", MenuObj::panel_gfx_to_low}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cc
