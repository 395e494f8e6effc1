// A purchase and its cash reach the disk together: inside a batch nothing is written, its end
// writes everything at once.

#include "persistence/save_batch.h"

#include <gtest/gtest.h>

#include "persistence/fg_storage.h"
#include "save_data_fixture.h"

namespace cc::test {
namespace {

class SaveBatchTest : public SaveDataTest {
protected:
    // What the next launch would read from disk right now.
    struct OnDisk {
        bool wheel;
        int32_t cash;
    };
    OnDisk onDisk() {
        PreferenceStore disk(dir.path);
        SettingsStore named(disk);
        return {disk.hasKey(fgStorage::persistent().GetSaveKey("car3_wheel9")),
                named.GetInt("totalMoney", -1)};
    }
};

TEST_F(SaveBatchTest, ABoughtWheelAndItsCashAreWrittenInOneGo) {
    SaveGameManager::saveTotalMoney(10000, true);
    ASSERT_EQ(onDisk().cash, 10000);
    {
        SaveBatch purchase;
        SaveGameManager::saveWheelAvailableForCar(9, 3, true);
        const OnDisk mid = onDisk();
        EXPECT_FALSE(mid.wheel) << "the item alone never reaches the disk";
        {
            SaveBatch nested;
            SaveGameManager::saveTotalMoney(5500, false);
        }
        EXPECT_EQ(onDisk().cash, 10000) << "nor the cash alone, even after an inner batch ends";
        EXPECT_TRUE(SaveGameManager::getWheelAvailableForCar(9, 3)) << "reads see the change at once";
        EXPECT_EQ(SaveGameManager::getTotalMoney(), 5500);
    }
    const OnDisk after = onDisk();
    EXPECT_TRUE(after.wheel);
    EXPECT_EQ(after.cash, 5500);
    reopen();
    EXPECT_TRUE(SaveGameManager::getWheelAvailableForCar(9, 3));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 5500);
}

TEST_F(SaveBatchTest, WithoutBoundStoresABatchDoesNothing) {
    SaveGameManager::unbind();
    SaveBatch batch;
    SaveGameManager::saveWheelAvailableForCar(9, 3, true);  // memory only, no crash
    SUCCEED();
}

}  // namespace
}  // namespace cc::test
