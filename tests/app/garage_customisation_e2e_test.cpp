// End to end through the executable: a player with cash opens the garage, buys three speed levels
// and paints the car in a custom colour picked by a touch on the spectrum, then races it; the race
// reads the upgraded rating (a higher top speed for the same bot run) and the stored paint.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(GarageCustomisationEndToEnd, UpgradeSpeedPaintTheCarAndRaceIt) {
    test::TempDir dir;
    {
        std::ofstream prefs(dir.path + "/preferences.txt");  // a player with cash and car 3
        prefs << "closecall-preferences 1\n_hostSetting_totalMoney=200000\n_hostSetting_car3_Available=1\nend\n";
    }
    const std::vector<std::string> race = {"--headless", "--race", "--car", "3", "--bot", "--seconds", "8", "--seed", "5",
                                           "--data-dir", dir.path, "--summary", "-"};
    const test::ProcessResult before = test::runProcess(test::gameBinary(), race);
    ASSERT_EQ(before.exitCode, 0) << before.err;

    const test::ProcessResult garage = test::runProcess(
        test::gameBinary(),
        {"--headless", "--scene", "carselect_new", "--car", "3", "--data-dir", dir.path, "--frames", "120", "--summary", "-",
         "--call", "CarSelectOSDManager:tabPressed_UPGRADE@10", "--call", "CarSelectOSDManager:upgradeSpeedPressed@20",
         "--call", "CarSelectOSDManager:upgradeSpeedPressed@30", "--call", "CarSelectOSDManager:upgradeSpeedPressed@40",
         "--call", "CarSelectOSDManager:tabPressed_PAINT@50", "--call", "CarSelectUnlockColorManager:unlockColor=color7@60",
         // a touch on the spectrum, where the picker stands in place of the rating panel
         "--tap", "533,70@70", "--call", "CarSelectUnlockColorManager:applyColorPressed@90"});
    ASSERT_EQ(garage.exitCode, 0) << garage.err;
    EXPECT_EQ(garage.err.find("--call"), std::string::npos) << garage.err;
    // 500 + 1000 + 2000 for the speed levels, the car's paint cost (1000) for the colour
    EXPECT_EQ(test::summaryNumber(garage.out, "totalMoney"), 200000 - 3500 - 1000) << garage.out;

    const test::ProcessResult after = test::runProcess(test::gameBinary(), race);
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_GT(test::summaryNumber(after.out, "speedRating"), test::summaryNumber(before.out, "speedRating")) << after.out;
    EXPECT_GT(test::summaryNumber(after.out, "topSpeed"), test::summaryNumber(before.out, "topSpeed") + 5) << before.out << after.out;

    PreferenceStore store(dir.path);
    SettingsStore settings(store);
    SaveGameManager::bind({&store, &settings, nullptr, nullptr});
    EXPECT_EQ(SaveGameManager::getSpeedLevelForCar(3), 3);
    EXPECT_EQ(SaveGameManager::getCurColorNoForCar(3), 7);
    EXPECT_TRUE(SecureSaveGameManager::isCustomColor(SecureSaveGameManager::getCarCustomColor(3)));
    SaveGameManager::unbind();
}

}  // namespace
}  // namespace cc
