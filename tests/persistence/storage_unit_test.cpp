/*
 * Checks how a StorageUnit keeps identifier and text pairs in memory and, when persistent, mirrors
 * them into a PreferenceStore. An entry's key is built from the unit's name and the identifier,
 * and a separate index entry lists the identifiers, each ended by a percent sign. A new unit
 * rebuilds its map from that index, so an entry can be found again only through it. The last test
 * covers fgStorage, which holds four such units over one bound store.
 */
#include "persistence/storage_unit.h"

#include <gtest/gtest.h>

#include "persistence/fg_storage.h"
#include "platform/store/preference_store.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(StorageUnit, AWriteLandsUnderItsPrefixedKeyWithTheIndexAndIsFlushed) {
    test::TempDir dir;
    PreferenceStore prefs(dir.path);
    StorageUnit unit("persistent", true, &prefs);
    unit.Set("musicVolume", 0.5f, true);
    EXPECT_EQ(prefs.getString("_quennel_persistent_musicVolume"), "0.5");
    EXPECT_EQ(prefs.getString("_quennel_allkeys_persistent"), "musicVolume%");
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(unit.GetSaveKey("musicVolume"), "_quennel_persistent_musicVolume");
}

TEST(StorageUnit, TheSameIdentifierTwiceKeepsOneIndexEntryAndTheLaterValue) {
    PreferenceStore prefs;
    StorageUnit unit("persistent", true, &prefs);
    unit.Set("a", 1, true);
    unit.Set("b", true, true);
    unit.Set("a", 2, true);
    // With false as the last argument an existing value wins, so "a" stays 2.
    unit.Set("a", 3, false);  // not overwritten, but still saved
    EXPECT_EQ(unit.GetInt("a"), 2);
    EXPECT_EQ(prefs.getString("_quennel_allkeys_persistent"), "a%b%");
}

TEST(StorageUnit, ALoadRebuildsTheMapFromTheIndexSkippingMissingEntries) {
    test::TempDir dir;
    {
        PreferenceStore prefs(dir.path);
        StorageUnit unit("persistent", true, &prefs);
        unit.Set("steeringMode", "WHEEL", true);
        unit.Set("speed", 3, true);
        // An empty identifier leaves a bare percent sign in the index, which must still load as an
        // entry of its own.
        unit.Set("", "empty identifier", true);
        // The index keeps naming "speed" after its entry is deleted, so the load has to skip it
        // rather than report an empty value.
        prefs.deleteKey("_quennel_persistent_speed");  // named by the index, but gone
        prefs.flush();
    }
    PreferenceStore prefs(dir.path);
    StorageUnit unit("persistent", true, &prefs);
    EXPECT_EQ(unit.GetAll(), (std::map<std::string, std::string, std::less<>>{{"", "empty identifier"},
                                                                              {"steeringMode", "WHEEL"}}));
    EXPECT_FALSE(unit.Has("speed"));
    StorageUnit other("statistics", true, &prefs);
    EXPECT_TRUE(other.GetAll().empty());
}

struct TextCase {
    const char* text;
    int32_t asInt;
    float asFloat;
    bool asBool;
};

TEST(StorageUnit, TextThatIsNotTheWantedKindReadsAsZeroOrFalse) {
    // Each text is read as all three kinds. "12" is no flag, since a nonzero number does not count
    // as true, and 99999999999 exceeds 32 bits, so it reads as 0 for an integer but is still a
    // valid float.
    const TextCase cases[] = {{"abc", 0, 0, false},    {"12", 12, 12, false},
                              {"-7", -7, -7, false},   {"0.5", 0, 0.5f, false},
                              {"0,5", 0, 0.5f, false}, {"True", 0, 0, true},
                              {"tRUE", 0, 0, true},    {"False", 0, 0, false},
                              {"", 0, 0, false},       {"99999999999", 0, 99999999999.0f, false}};
    StorageUnit unit("temporary", false);
    for (const TextCase& c : cases) {
        unit.Set("x", c.text, true);
        EXPECT_EQ(unit.GetInt("x"), c.asInt) << c.text;
        EXPECT_EQ(unit.GetFloat("x"), c.asFloat) << c.text;
        EXPECT_EQ(unit.GetBool("x"), c.asBool) << c.text;
    }
    EXPECT_EQ(unit.GetString("absent"), "");
    EXPECT_EQ(unit.GetInt("absent"), 0);
}

TEST(StorageUnit, RefusesAnIdentifierThatWouldBreakTheIndex) {
    PreferenceStore prefs;
    StorageUnit unit("persistent", true, &prefs);
    // Written into the index, "a%b" would read back as the two identifiers "a" and "b", so the
    // whole write is refused, in memory as well as in the store.
    unit.Set("a%b", 1, true);
    EXPECT_FALSE(unit.Has("a%b"));
    EXPECT_FALSE(prefs.hasKey("_quennel_allkeys_persistent"));
}

TEST(fgStorage, FourUnitsOfWhichOnlyTemporaryStaysInMemory) {
    PreferenceStore prefs;
    fgStorage::bind(&prefs);
    EXPECT_EQ(fgStorage::settings().StorageKey(), "settings");
    EXPECT_EQ(fgStorage::statistics().StorageKey(), "statistics");
    EXPECT_EQ(fgStorage::persistent().StorageKey(), "persistent");
    EXPECT_EQ(fgStorage::temporary().StorageKey(), "temporary");
    fgStorage::temporary().Set("t", 1, true);
    fgStorage::persistent().Set("p", 1, true);
    EXPECT_EQ(prefs.entries().size(), 2u);  // p and the index of "persistent"
    EXPECT_FALSE(prefs.hasKey("_quennel_temporary_t"));
    // Binding again makes the units anew from the bound store.
    PreferenceStore other;
    fgStorage::bind(&other);
    EXPECT_FALSE(fgStorage::persistent().Has("p"));
    // Both stores are locals of this test, so the binding is dropped before they go out of scope.
    fgStorage::bind(nullptr);
}

}  // namespace
}  // namespace cc
