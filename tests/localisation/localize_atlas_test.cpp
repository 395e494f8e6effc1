// The label operations on the game's dictionary, and the language settled at start-up.
#include <gtest/gtest.h>

#include "content/localization/localization_dictionary.h"
#include "core/globals.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "platform/store/device_stores.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

// The members are built before the constructor body runs, so the save binding is in place when the
// dictionary is registered and bound. They are destroyed in reverse order, which releases the
// binding before the stores and the host it points to.
struct AtlasScene {
    AtlasScene() {
        registerLocalizationDictionary(tw.world);
        UiSystem::ensure(tw.world);
        LocalizeAtlas::bind(tw.world.service<Localization>());
    }
    // LocalizeAtlas keeps a pointer to a service of this world, so it is cleared before tw is
    // destroyed.
    ~AtlasScene() { LocalizeAtlas::bind(nullptr); }
    TestWorld tw;
    DeviceStores stores{""};
    ScopedSaveGameBinding binding{{&stores.preferences, &stores.settings, &stores.clock, &tw.host}};
};

TEST(LocalizeAtlas, LabelsComeFromTheChineseColumn) {
    AtlasScene a;
    LocalizeAtlas::selectLanguage("English");  // every request selects Chinese
    EXPECT_EQ(a.tw.world.service<Localization>()->language(), "Chinese");
    EXPECT_EQ(LocalizeAtlas::getGoLabel(), "出发！");
    EXPECT_EQ(LocalizeAtlas::getSuspectEscapedLabel(), "嫌犯逃跑了！");
    EXPECT_EQ(LocalizeAtlas::getWheelLabel(), "方向盘");
    EXPECT_EQ(LocalizeAtlas::getQualityLabel(1), "高");
    EXPECT_EQ(LocalizeAtlas::getQualityLabel(0), "普通");
    EXPECT_EQ(LocalizeAtlas::getLoadingLabel(), "加载中…");
}

TEST(LocalizeAtlas, AmountsAreFilledIn) {
    AtlasScene a;
    LocalizeAtlas::selectLanguage("Chinese");
    EXPECT_EQ(LocalizeAtlas::getRewardLabel(500), "你获得了 500 金币！");
    EXPECT_EQ(LocalizeAtlas::getRewardLabel(12500), "你获得了 12500 金币！") << "plain digits";
    EXPECT_EQ(LocalizeAtlas::getNeedMoreCashLabel(12500), "还需要 12,500 金币") << "the cash format";
    EXPECT_EQ(LocalizeAtlas::getAreYouSureBuyCarLabel(1000000), "确定花费 1,000,000 金币购买这辆车吗？");
}

TEST(LocalizeAtlas, MailTextsAreFixedOutsideTurkish) {
    AtlasScene a;
    // No language is selected first, and both texts still come back in English.
    EXPECT_EQ(LocalizeAtlas::getTypeMessageLabel(), "Type your message here in English please");
    EXPECT_EQ(LocalizeAtlas::getMailSubjectLabel(), "Suggestion/Bug Report from user:");
}

TEST(LocalizeAtlas, EveryKeyHasAChineseText) {
    AtlasScene a;
    LocalizeAtlas::selectLanguage("Chinese");
    Localization* l = a.tw.world.service<Localization>();
    const std::string csv = localizationCsv();
    size_t rows = 0;
    // Starting after the first newline skips the header row. In each row the key is the text up to
    // the first comma, so a row "label_go,..." gives label_go.
    for (size_t pos = csv.find('\n') + 1; pos < csv.size(); pos = csv.find('\n', pos) + 1) {
        const std::string key = csv.substr(pos, csv.find(',', pos) - pos);
        // A row that begins with a comma has no key and ends the scan.
        if (key.empty()) break;
        EXPECT_TRUE(l->has(key)) << key;
        ++rows;
    }
    // Without this floor, an empty dictionary would pass, because the loop would check nothing.
    EXPECT_GT(rows, 70u);
}

TEST(LocalizeAtlas, MissingKeyOrFacilityGivesTheKey) {
    AtlasScene a;
    EXPECT_EQ(LocalizeAtlas::text("label_no_such_key"), "label_no_such_key");
    // With nothing bound, the lookup hands back the key itself, just as it does for an unknown
    // key.
    LocalizeAtlas::bind(nullptr);
    EXPECT_EQ(LocalizeAtlas::getGoLabel(), "label_go");
}

TEST(LocalizeAtlas, FirstLaunchOnAnArabicDeviceIsArabicForThatRunOnly) {
    AtlasScene a;
    // The flag is static and may still be set from another test in the same process.
    Globals::isArabic = false;
    LocalizeAtlas::setUp("Arabic");
    EXPECT_TRUE(Globals::isArabic);
    // The first setUp already stored Chinese, so the second one follows the stored language rather
    // than the device's and clears the flag.
    EXPECT_EQ(SaveGameManager::getLanguage(), "Chinese");
    LocalizeAtlas::setUp("Arabic");  // the next launch
    EXPECT_FALSE(Globals::isArabic);
}

}  // namespace
}  // namespace cc::test
