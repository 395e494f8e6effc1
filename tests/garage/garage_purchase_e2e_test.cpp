// Buying a car end to end: the real garage driven by taps, real save files in a temporary data
// folder read back by a fresh store afterwards, and a process killed right after (or during) the
// purchase, which must leave the cash and the ownership both saved or both not.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

#include "content/cars/car_catalogue.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "garage/garage_scene.h"
#include "persistence/save_game_manager.h"
#include "support/process.h"

namespace cc {
namespace {

using G = GarageObj;

struct Stored {
    int cash;
    bool owned;
};

// What the next launch reads from the data folder.
Stored readBack(const std::string& dir, int carId) {
    PreferenceStore prefs(dir);
    SettingsStore settings(prefs);
    return {settings.GetInt("totalMoney", -1), settings.GetBool("car" + std::to_string(carId) + "_Available", false)};
}

TEST(GaragePurchaseEndToEnd, ATappedPurchaseIsSavedAndACarTooDearIsRefused) {
    test::TempDir dir;
    const int cheap = 3, dear = 4;  // 7,000 and 7,500
    {
        test::GarageScene g(dir.path);
        SaveGameManager::saveTotalMoney(10000, true);
        g.open(cheap);
        g.tap(G::buyButton);
        g.settle();
        g.tap(G::PopupAreYouSureToBuyOkButton);
        g.settle();
        EXPECT_EQ(g.text(G::label_total_money), "3,000");
        EXPECT_TRUE(g.enabled(G::playButton));
        g.tap(G::nextCarButton);
        ASSERT_EQ(g.garage().getCurCarID(), dear);
        g.tap(G::buyButton);
        EXPECT_TRUE(g.shown(G::panel_popup));
        EXPECT_FALSE(g.shown(G::panel_are_you_sure_to_buy));
        EXPECT_NE(g.text(G::label_need_cash).find("4,500"), std::string::npos) << g.text(G::label_need_cash);
        EXPECT_EQ(g.text(G::label_total_money), "3,000");
    }
    const Stored a = readBack(dir.path, cheap), b = readBack(dir.path, dear);
    EXPECT_EQ(a.cash, 3000);
    EXPECT_TRUE(a.owned);
    EXPECT_FALSE(b.owned);
}

TEST(GaragePurchaseEndToEnd, AKillRightAfterOrDuringThePurchaseKeepsCashAndOwnershipTogether) {
    const int id = 3, price = 7000, cash = 10000;
    // microseconds between the confirmation and the kill; -1 = straight after the purchase returns
    for (int delay : {-1, 0, 40, 150, 600, 2500}) {
        test::TempDir dir;
        {
            test::GarageScene g(dir.path);
            SaveGameManager::saveTotalMoney(cash, true);
            g.open(id);
            g.tap(G::buyButton);
            g.settle();
            ASSERT_TRUE(g.shown(G::panel_are_you_sure_to_buy));
            g.prefs->flush();  // nothing of this session is left to write but the purchase
            const std::optional<int> status = test::runAndKill([&] { g.garage().popupAreYouSureToBuyOkPressed(); }, delay);
            ASSERT_TRUE(status);
            ASSERT_TRUE(WIFSIGNALED(*status)) << "delay " << delay;
            EXPECT_EQ(WTERMSIG(*status), SIGKILL);
            const Stored s = readBack(dir.path, id);
            if (delay < 0) {
                EXPECT_TRUE(s.owned);
                EXPECT_EQ(s.cash, cash - price);
            }
            EXPECT_TRUE((s.owned && s.cash == cash - price) || (!s.owned && s.cash == cash))
                << "delay " << delay << ": cash " << s.cash << ", owned " << s.owned;
        }
    }
}

}  // namespace
}  // namespace cc
