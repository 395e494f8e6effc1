// One game per data folder: the lock, and what the store does when writers meet anyway.

#include "platform/store/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/store/preference_file.h"
#include "platform/store/preference_store.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

int exitStatusOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DataFolderLock, ASecondHolderIsToldWhoHasTheFolder) {
    test::TempDir dir;
    const std::string folder = dir.path + "/new/folder";  // made when missing
    auto first = std::make_unique<DataFolderLock>(folder);
    ASSERT_TRUE(first->held()) << first->problem();
    DataFolderLock second(folder);
    EXPECT_EQ(second.result(), DataFolderLock::Result::IN_USE);
    EXPECT_EQ(second.holderPid(), long(getpid()));
    const std::string msg = second.message(folder);
    EXPECT_NE(msg.find(folder), std::string::npos) << msg;
    EXPECT_NE(msg.find(std::to_string(getpid())), std::string::npos) << msg;
    first.reset();
    EXPECT_TRUE(DataFolderLock(folder).held());
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
    test::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        DataFolderLock lock(dir.path);
        if (::write(ready[1], lock.held() ? "y" : "n", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    DataFolderLock refused(dir.path);
    EXPECT_EQ(refused.result(), DataFolderLock::Result::IN_USE);
    EXPECT_EQ(refused.holderPid(), long(pid));
    kill(pid, SIGKILL);
    exitStatusOf(pid);
    EXPECT_TRUE(DataFolderLock(dir.path).held());
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLock, APipeAtTheLocksNameIsNotWaitedOn) {
    test::TempDir dir;
    ASSERT_EQ(mkfifo((dir.path + "/" + DataFolderLock::kFileName).c_str(), 0644), 0);
    alarm(20);
    DataFolderLock lock(dir.path);
    alarm(0);
    EXPECT_EQ(lock.result(), DataFolderLock::Result::UNAVAILABLE);
    EXPECT_NE(lock.message(dir.path).find("a named pipe"), std::string::npos) << lock.message(dir.path);
}

// Games started in threes on one folder, over many rounds: those that get the folder each add one to
// a saved count; the others leave at once. No increment is ever lost and the file always loads.
TEST(DataFolderLock, GamesStartedTogetherNeverLoseEachOthersProgress) {
    test::TempDir dir;
    int expected = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<pid_t> games;
        for (int g = 0; g < 3; ++g) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                DataFolderLock lock(dir.path);
                if (!lock.held()) _exit(1);
                PreferenceStore store(dir.path);
                if (store.loadResult() != PreferenceStore::LoadResult::LOADED &&
                    store.loadResult() != PreferenceStore::LoadResult::FRESH)
                    _exit(3);
                const int n = std::stoi(store.getString("count", "0"));
                usleep(2000);  // a game's worth of play between loading and saving, shortened
                store.setString("count", std::to_string(n + 1));
                _exit(store.flush() ? 0 : 4);
            }
            games.push_back(pid);
        }
        int played = 0;
        for (pid_t pid : games) {
            const int code = exitStatusOf(pid);
            ASSERT_TRUE(code == 0 || code == 1) << "round " << round << " exit " << code;
            played += code == 0;
        }
        ASSERT_GE(played, 1) << "round " << round;
        expected += played;
        PreferenceStore store(dir.path);
        ASSERT_EQ(store.loadResult(), PreferenceStore::LoadResult::LOADED) << "round " << round;
        ASSERT_EQ(store.getString("count"), std::to_string(expected)) << "round " << round;
    }
}

void writersMeetOnce(int reads);

// Writers that meet without the lock (an older game, a tool) each write under their own temporary
// name: a reader always finds one writer's whole file, never a mix, and never moves it aside.
TEST(PreferenceStoreWriters, ThatMeetNeverLeaveADamagedFile) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writersMeetOnce(40 + round * 7);
    }
}

void writersMeetOnce(int reads) {
    test::TempDir dir;
    {
        PreferenceStore seed(dir.path);
        seed.setString("writer", "none");
        ASSERT_TRUE(seed.flush());
    }
    std::vector<pid_t> writers;
    for (int w = 0; w < 3; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            PreferenceStore store(dir.path);
            for (int i = 0;; ++i) {
                store.setString("writer", std::to_string(w));
                // Sizes differ by writer and by round, so a torn file would not parse.
                store.setString("payload", std::string(size_t(100 + (i * 37 + w * 500) % 3000), char('a' + w)));
                store.flush();
            }
        }
        writers.push_back(pid);
    }
    for (int i = 0; i < reads; ++i) {
        PreferenceStore reader(dir.path);
        ASSERT_EQ(reader.loadResult(), PreferenceStore::LoadResult::LOADED) << "read " << i;
        const std::string payload = reader.getString("payload");
        if (!payload.empty()) {
            ASSERT_EQ(payload.find_first_not_of(payload[0]), std::string::npos);
        }
    }
    for (pid_t pid : writers) {
        kill(pid, SIGKILL);
        exitStatusOf(pid);
    }
    // With every writer gone, the file left behind is one writer's whole flush.
    const auto left = PreferenceFile::parse(test::readFile(dir.path + "/preferences.txt"));
    ASSERT_TRUE(left.has_value()) << "writers left a torn file";
    for (const auto& e : fs::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename().string().find(".unreadable-"), std::string::npos) << e.path();
    PreferenceStore after(dir.path);  // the killed writers' temporaries are cleared away
    for (const auto& e : fs::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace cc
