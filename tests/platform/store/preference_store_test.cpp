/*
 * Runs PreferenceStore against real temporary folders and checks both what it reports and what it
 * leaves on disk. Most cases follow one path: open a store, which loads or refuses the file at
 * once, change entries in memory, flush, then look at the folder or open a second store on it.
 * Closing a store also flushes pending changes, so the inner scopes matter: they fix when the file
 * is written. The failure cases block the write in different ways and expect the values in memory
 * to survive it.
 */
#include "platform/store/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

void writeText(const std::string& path, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, so the text is written out
    // and the file closed before a store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory iteration has no defined order; sorting lets callers compare the whole list.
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
        // Set and deleted before the first flush, this key must be missing from the reopened
        // store's entries too.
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
    // The length 17 keeps the two NUL bytes, where a plain C string would end after ELF. The
    // literal is split because \x7f would otherwise take the E as another hex digit.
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
        // rfind with position 0 can match only at the start, so this is a prefix test; the rest of
        // the name varies.
        EXPECT_EQ(fs::path(s.movedAsidePath()).filename().string().rfind("preferences.txt.unreadable-", 0),
                  0u);
        // Leaves the store dirty, so the closing brace writes a fresh preferences.txt beside the
        // file set aside. The next garbled text then replaces that fresh file.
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
    // A regular file stands where a parent directory is needed, so creating the folder fails
    // whatever the user's permissions, even for root.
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

TEST(PreferenceStore, ADiskThatRefusesTheWriteLeavesTheOldFileWhole) {
    test::TempDir dir;
    {
        PreferenceStore s(dir.path);
        s.setString("cash", "100");
        ASSERT_TRUE(s.flush());
    }
    const std::string before = test::readFile(dir.path + "/preferences.txt");
    // In a child limited to files of 64 bytes, every larger write fails as on a full disk.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Passing the size limit raises SIGXFSZ, which kills the process by default. With it
        // ignored, the write returns an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        PreferenceStore s(dir.path);
        s.setString("cash", std::string(200, '7'));
        // The child's outcome travels in its exit status, since a failed expectation here would
        // not reach the parent. _exit also skips destructors, so the dirty store is not flushed a
        // second time on the way out.
        const bool refused = !s.flush() && s.writeFailureReported() && s.getString("cash") == std::string(200, '7');
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(test::readFile(dir.path + "/preferences.txt"), before);
    EXPECT_EQ(filesIn(dir.path), std::vector<std::string>{"preferences.txt"});  // no temporary left
}

// What sits at the store's name instead of a file: refused at once, named, never touched.
struct SpecialFile {
    const char* name;
    // Puts the special object at the given path, before any store is opened there.
    std::function<void(const std::string& path)> make;
    const char* named;  // how the message names it
};

void PrintTo(const SpecialFile& f, std::ostream* os) { *os << f.name; }

class PreferenceStoreSpecialFiles : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(PreferenceStoreSpecialFiles, AreRefusedAtOnceWithTheirKindNamed) {
    test::TempDir dir;
    const std::string path = dir.path + "/preferences.txt";
    GetParam().make(path);
    alarm(20);  // a store that waited on a pipe would hang here forever
    // Capture has to begin before the store is built, because the message is printed during
    // loading.
    testing::internal::CaptureStderr();
    PreferenceStore s(dir.path);
    const std::string err = testing::internal::GetCapturedStderr();
    alarm(0);
    EXPECT_EQ(s.loadResult(), PreferenceStore::LoadResult::NOT_A_FILE);
    EXPECT_NE(err.find(GetParam().named), std::string::npos) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    // One newline means the whole report is a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    s.setString("k", "v");
    EXPECT_FALSE(s.flush());
    struct stat st {};
    // lstat looks at the entry itself, not a link's target, so a link that a flush had replaced
    // with a regular file would be noticed.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode));  // still the pipe, the link or the directory
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PreferenceStoreSpecialFiles,
    ::testing::Values(
        SpecialFile{"NamedPipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "a named pipe"},
        SpecialFile{"LinkToAPipe",
                    [](const std::string& p) {
                        // ASSERT_EQ returns from the lambda only, not from the test that called
                        // it, and needs the lambda to return void.
                        ASSERT_EQ(mkfifo((p + ".fifo").c_str(), 0644), 0);
                        fs::create_symlink(p + ".fifo", p);
                    },
                    "a symbolic link to a named pipe"},
        SpecialFile{"LinkToADevice", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
                    "a symbolic link to a character device"},
        SpecialFile{"Directory", [](const std::string& p) { fs::create_directory(p); }, "a directory"}),
    [](const ::testing::TestParamInfo<SpecialFile>& i) { return std::string(i.param.name); });

TEST(PreferenceStore, AStoreWithoutDirectoryKeepsEverythingInMemory) {
    PreferenceStore s;
    s.setString("k", "v");
    // With no folder there is nothing to write, and that counts as success, not as a failed flush.
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.loadResult(), PreferenceStore::LoadResult::MEMORY_ONLY);
    EXPECT_EQ(s.getString("k"), "v");
}

}  // namespace
}  // namespace cc
