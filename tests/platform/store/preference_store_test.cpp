#include "platform/store/preference_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PreferenceStore, EntriesReachTheNextSessionOnlyThroughAFlush) {
    test::TempDir dir;
    {
        PreferenceStore s(dir.path);
        EXPECT_EQ(s.loadResult(), PreferenceStore::LoadResult::FRESH);
        s.setString("Agree", "True");
        s.setString("gone", "x");
        s.deleteKey("gone");
        EXPECT_TRUE(s.hasKey("Agree"));
        EXPECT_FALSE(s.hasKey("gone"));
        EXPECT_TRUE(s.dirty());
        EXPECT_TRUE(s.flush());
        EXPECT_FALSE(s.dirty());
        EXPECT_EQ(filesIn(dir.path), std::vector<std::string>{"preferences.txt"});  // no temporary left
        s.setString("Language", "Chinese");
    }  // closing the store flushes what is pending, as the platform does at quit
    PreferenceStore again(dir.path);
    EXPECT_EQ(again.loadResult(), PreferenceStore::LoadResult::LOADED);
    EXPECT_EQ(again.entries(), (PreferenceMap{{"Agree", "True"}, {"Language", "Chinese"}}));
    EXPECT_EQ(again.getString("missing", "fallback"), "fallback");
}

TEST(PreferenceStore, CreatesAMissingDataDirectoryAtTheFirstFlush) {
    test::TempDir dir;
    const std::string nested = dir.path + "/a/b";
    PreferenceStore s(nested);
    s.setString("k", "v");
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::exists(nested + "/preferences.txt"));
}

TEST(PreferenceStore, AGarbledFileIsKeptAsideAndTheStoreStartsEmpty) {
    test::TempDir dir;
    const std::string garbage(
        "\x7f"
        "ELF\0\0not a store",
        17);
    writeText(dir.path + "/preferences.txt", garbage);
    {
        PreferenceStore s(dir.path);
        EXPECT_EQ(s.loadResult(), PreferenceStore::LoadResult::MOVED_ASIDE);
        EXPECT_TRUE(s.entries().empty());
        EXPECT_EQ(test::readFile(s.movedAsidePath()), garbage);
        EXPECT_EQ(fs::path(s.movedAsidePath()).filename().string().rfind("preferences.txt.unreadable-", 0),
                  0u);
        s.setString("k", "v");
    }
    // A second garbled file in the same second gets its own name; the first is never overwritten.
    writeText(dir.path + "/preferences.txt", "garbage again");
    PreferenceStore second(dir.path);
    EXPECT_EQ(second.loadResult(), PreferenceStore::LoadResult::MOVED_ASIDE);
    int aside = 0;
    for (const std::string& n : filesIn(dir.path)) aside += n.find(".unreadable-") != std::string::npos;
    EXPECT_EQ(aside, 2);
}

TEST(PreferenceStore, AnUnwritableDataDirectoryIsReportedOnceAndTheGameRunsOnMemory) {
    test::TempDir dir;
    const std::string notADir = dir.path + "/file";
    writeText(notADir, "x");
    PreferenceStore s(notADir + "/data");
    s.setString("k", "1");
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(s.writeFailureReported());
    s.setString("k", "2");
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getString("k"), "2");
    EXPECT_TRUE(s.dirty());  // kept for a later flush
}

TEST(PreferenceStore, AFullDiskLeavesTheOldFileWhole) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    test::TempDir dir;
    {
        PreferenceStore s(dir.path);
        s.setString("cash", "100");
        ASSERT_TRUE(s.flush());
    }
    const std::string before = test::readFile(dir.path + "/preferences.txt");
    // Every write to the temporary file now fails with "no space left on device".
    fs::create_symlink("/dev/full", dir.path + "/preferences.txt.tmp");
    PreferenceStore s(dir.path);
    s.setString("cash", "200");
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(s.writeFailureReported());
    EXPECT_EQ(test::readFile(dir.path + "/preferences.txt"), before);
    EXPECT_EQ(s.getString("cash"), "200");
}

TEST(PreferenceStore, AnUnreadableFileIsNeverWrittenOver) {
    test::TempDir dir;
    fs::create_directory(dir.path + "/preferences.txt");  // something we cannot read as a file
    PreferenceStore s(dir.path);
    EXPECT_EQ(s.loadResult(), PreferenceStore::LoadResult::UNREADABLE);
    s.setString("k", "v");
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(fs::is_directory(dir.path + "/preferences.txt"));
    EXPECT_EQ(s.getString("k"), "v");
}

TEST(PreferenceStore, AStoreWithoutDirectoryKeepsEverythingInMemory) {
    PreferenceStore s;
    s.setString("k", "v");
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.loadResult(), PreferenceStore::LoadResult::MEMORY_ONLY);
    EXPECT_EQ(s.getString("k"), "v");
}

}  // namespace
}  // namespace cc
