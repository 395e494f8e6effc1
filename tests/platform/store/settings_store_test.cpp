/*
 * Checks the typed layer over PreferenceStore: integers and booleans are kept as text under
 * prefixed keys, saved through the store beneath, and replaced by the caller's default when
 * missing or malformed.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include "platform/store/preference_store.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(SettingsStore, TypedValuesWithDefaultsPersistThroughSave) {
    test::TempDir dir;
    {
        PreferenceStore prefs(dir.path);
        SettingsStore s(prefs);
        EXPECT_EQ(s.GetInt("totalMoney", 7), 7);
        EXPECT_TRUE(s.GetBool("car5_Available", true));
        // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
        s.SetInt("totalMoney", -2147483647 - 1);
        s.SetBool("car5_Available", false);
        EXPECT_TRUE(s.Save());
        EXPECT_FALSE(prefs.dirty());
    }
    PreferenceStore prefs(dir.path);
    SettingsStore s(prefs);
    EXPECT_EQ(s.GetInt("totalMoney", 0), -2147483647 - 1);
    EXPECT_FALSE(s.GetBool("car5_Available", true));
    EXPECT_EQ(prefs.getString("_hostSetting_totalMoney"), "-2147483648");
}

TEST(SettingsStore, AnythingButItsOwnTextReadsAsTheDefault) {
    PreferenceStore prefs;
    SettingsStore s(prefs);
    // Partial matches count as malformed: 12x does not read as 12, nor is the space before 5
    // skipped. 2147483648 is one above the largest int.
    for (const char* text : {"", "abc", "12x", " 5", "2147483648", "1.5"}) {
        prefs.setString(SettingsStore::keyFor("n"), text);
        EXPECT_EQ(s.GetInt("n", 42), 42) << text;
    }
    for (const char* text : {"", "True", "yes", "2"}) {
        prefs.setString(SettingsStore::keyFor("b"), text);
        EXPECT_TRUE(s.GetBool("b", true)) << text;
    }
}

}  // namespace
}  // namespace cc
