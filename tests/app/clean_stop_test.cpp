// Stopping the game from outside: SIGTERM and SIGINT end a headless run the way quitting does, a
// second signal ends it at once, and a second game on the same data folder is refused while the
// first runs.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "app/stop_signals.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

std::string jsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    if (std::regex_search(json, m, std::regex("\"" + key + "\": ([^,\\n}]+)"))) return m[1];
    return "";
}

// The cash total in a data folder's store file, or -1 while none is stored.
long storedCash(const std::string& dir) {
    const std::string prefs = test::readFile(dir + "/preferences.txt");
    std::smatch m;
    if (!std::regex_search(prefs, m, std::regex("\n_hostSetting_totalMoney=(-?[0-9]+)\n"))) return -1;
    return std::stol(m[1]);
}

// Polls until pred holds; false after `seconds`.
template <class Pred>
bool waitUntil(Pred pred, double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pred();
}

TEST(StopSignals, TheFirstAsksToStopAndTheSecondEndsTheProcess) {
    for (int first : {SIGTERM, SIGINT}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            StopSignals::install();
            if (StopSignals::requested()) _exit(10);
            raise(first);
            if (!StopSignals::requested() || StopSignals::received() != first) _exit(11);
            raise(first == SIGTERM ? SIGINT : SIGTERM);  // either kind counts as the second
            _exit(12);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), first == SIGTERM ? SIGINT : SIGTERM);
    }
}

TEST(CleanStop, SigtermDuringARaceWritesTheSummaryAndExitsNormally) {
    test::TempDir dir;
    const std::string summary = dir.path + "/summary.json";
    test::ChildProcess game(test::gameBinary(), {"--headless", "--race", "--mode", "SPRINT", "--bot", "--seed", "3",
                                                 "--data-dir", dir.path + "/data", "--summary", summary});
    // The race's interface notes the tutorial as played when it starts: from then on the race runs.
    ASSERT_TRUE(waitUntil(
        [&] {
            return test::readFile(dir.path + "/data/preferences.txt").find("_persistent_playedTutorial=True") !=
                   std::string::npos;
        },
        120));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game.signal(SIGTERM);
    const test::ProcessResult r = game.wait(60);
    ASSERT_FALSE(game.timedOut());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string s = test::readFile(summary);
    EXPECT_EQ(jsonValue(s, "scene"), "\"lvl1_yeni\"") << s;
    EXPECT_EQ(jsonValue(s, "gameOver"), "false") << s;
    EXPECT_GT(std::stol(jsonValue(s, "frames")), 0) << s;
}

// A timed race that the bot finishes; while it runs, other games on its folder are refused; a
// SIGTERM at the game-over table ends it cleanly, its cash saved, and the next game reads that cash.
TEST(TwoGamesOnOneFolder, TheSecondIsRefusedAndTheFirstKeepsItsProgressThroughASigterm) {
    test::TempDir dir;
    const std::string data = dir.path + "/data", summary = dir.path + "/summary.json";
    test::ChildProcess first(test::gameBinary(), {"--headless", "--race", "--mode", "TIME_ATTACK", "--bot", "--seed",
                                                  "7", "--data-dir", data, "--summary", summary});
    const std::string pid = std::to_string(first.pid());
    ASSERT_TRUE(waitUntil([&] { return test::readFile(data + "/closecall.lock") == pid + "\n"; }, 60));
    for (int round = 0; round < 5; ++round) {
        const test::ProcessResult second =
            test::runProcess(test::gameBinary(), {"--headless", "--frames", "30", "--data-dir", data, "--summary", "-"});
        EXPECT_EQ(second.exitCode, 1) << second.err;
        EXPECT_TRUE(second.out.empty()) << second.out;
        EXPECT_NE(second.err.find(data), std::string::npos) << second.err;
        EXPECT_NE(second.err.find("process " + pid), std::string::npos) << second.err;
        EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    }
    // The race ends by its clock after 100 s of game time and credits its earnings at once.
    ASSERT_TRUE(waitUntil([&] { return storedCash(data) > 0; }, 240)) << "no cash saved";
    const long cash = storedCash(data);
    first.signal(SIGTERM);
    const test::ProcessResult r = first.wait(60);
    ASSERT_FALSE(first.timedOut());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string s = test::readFile(summary);
    EXPECT_EQ(jsonValue(s, "gameOver"), "true") << s;
    EXPECT_EQ(jsonValue(s, "cashEarned"), std::to_string(cash)) << s;
    EXPECT_EQ(jsonValue(s, "totalMoney"), std::to_string(cash)) << s;
    // The folder is free again, and the next game finds the first one's cash.
    const test::ProcessResult next =
        test::runProcess(test::gameBinary(), {"--headless", "--frames", "3", "--data-dir", data, "--summary", "-"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(jsonValue(next.out, "totalMoney"), std::to_string(cash));
}

}  // namespace
}  // namespace cc
