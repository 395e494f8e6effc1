/*
 * Saves values through the static SaveHelper into a PreferenceStore, then checks both what lands
 * in the store and what reads back. One saved pair becomes two entries, a primary and a control
 * copy, each scrambled in its own way. A load gives the saved value only when both copies are
 * present, agree, and hold text of the wanted kind; otherwise the caller's default comes back. The
 * fixture binds its store before each test body, since SaveHelper reaches the store through shared
 * static state.
 */
#include "persistence/save_helper.h"

#include <gtest/gtest.h>

#include "persistence/string_encryptor.h"
#include "platform/store/preference_store.h"

namespace cc {
namespace {

class SaveHelperTest : public testing::Test {
protected:
    SaveHelperTest() { SaveHelper::bind(&prefs); }
    // The destructor body runs before the member prefs is destroyed, so SaveHelper is not left
    // pointing at a dead store and later tests start unbound.
    ~SaveHelperTest() override { SaveHelper::bind(nullptr); }
    PreferenceStore prefs;
};

TEST_F(SaveHelperTest, APairIsStoredTwiceScrambledAndNotFlushed) {
    SaveHelper::SaveBool("aa345dfbs47w", true);
    EXPECT_EQ(prefs.getString(*StringEncryptor::EncryptStr("aa345dfbs47w")),
              *StringEncryptor::EncryptStr("True"));
    EXPECT_EQ(prefs.getString(*StringEncryptor::EncryptStrControl("aa345dfbs47w")),
              *StringEncryptor::EncryptStrControl("True"));
    EXPECT_EQ(prefs.entries().size(), 2u);
    EXPECT_TRUE(prefs.dirty());
    EXPECT_TRUE(SaveHelper::LoadBool("aa345dfbs47w", false));
}

TEST_F(SaveHelperTest, KindsRoundTrip) {
    SaveHelper::SaveInt("i", -42);
    SaveHelper::SaveFloat("f", -56.1f);
    SaveHelper::SaveString("s", "WHEEL");
    SaveHelper::SaveString("e", "");
    EXPECT_EQ(SaveHelper::LoadInt("i", 0), -42);
    EXPECT_EQ(SaveHelper::LoadFloat("f", 0), -56.1f);
    EXPECT_EQ(SaveHelper::LoadString("s", "x"), "WHEEL");
    EXPECT_TRUE(SaveHelper::HasKey("e"));
    EXPECT_EQ(SaveHelper::LoadString("e", "default"), "");  // empty, not the default
    EXPECT_FALSE(SaveHelper::HasKey("never"));
    EXPECT_EQ(SaveHelper::LoadInt("never", 9), 9);
}

TEST_F(SaveHelperTest, ADeletedControlCopyReadsAsTheDefault) {
    SaveHelper::SaveBool("horn", true);
    prefs.deleteKey(SaveHelper::controlKeyOf("horn"));
    EXPECT_FALSE(SaveHelper::HasKey("horn"));
    EXPECT_FALSE(SaveHelper::LoadBool("horn", false));
    SaveHelper::SaveBool("horn", true);  // the next save writes both copies again
    EXPECT_TRUE(SaveHelper::LoadBool("horn", false));
}

TEST_F(SaveHelperTest, APrimaryReplacedByAnotherValidEncodingReadsAsTheDefault) {
    SaveHelper::SaveFloat("cccggfdta123", 0.8f);
    // The new primary copy decodes properly to "1", but the control copy still holds "0.8", so the
    // disagreement alone makes the load return 0.3.
    prefs.setString(SaveHelper::primaryKeyOf("cccggfdta123"), *StringEncryptor::EncryptStr("1"));
    EXPECT_EQ(SaveHelper::LoadFloat("cccggfdta123", 0.3f), 0.3f);
}

TEST_F(SaveHelperTest, AgreeingTextOfTheWrongKindReadsAsTheDefault) {
    SaveHelper::SaveString("n", "abc");
    // Both copies agree on "abc", so the pair itself is accepted; it is the parse as a number or
    // flag that fails and brings the default.
    EXPECT_EQ(SaveHelper::LoadInt("n", 5), 5);
    EXPECT_EQ(SaveHelper::LoadFloat("n", 0.25f), 0.25f);
    EXPECT_TRUE(SaveHelper::LoadBool("n", true));
    EXPECT_EQ(SaveHelper::LoadString("n", "x"), "abc");
}

TEST_F(SaveHelperTest, TextTheScramblingCannotCarryIsNotWritten) {
    SaveHelper::SaveString("name", "\xE4\xB8\xAD\xE6\x96\x87");
    // The two characters lie above U+00FF and do not fit the eight-bit scrambling, so neither copy
    // is written.
    EXPECT_TRUE(prefs.entries().empty());
    EXPECT_EQ(SaveHelper::LoadString("name", "none"), "none");
}

TEST_F(SaveHelperTest, WriteToDiscFlushes) {
    SaveHelper::SaveInt("i", 1);
    SaveHelper::WriteToDisc();
    EXPECT_FALSE(prefs.dirty());
}

TEST(SaveHelperUnbound, ReadsDefaultsAndDropsWrites) {
    SaveHelper::SaveInt("i", 1);
    SaveHelper::WriteToDisc();
    EXPECT_EQ(SaveHelper::LoadInt("i", 3), 3);
}

}  // namespace
}  // namespace cc
