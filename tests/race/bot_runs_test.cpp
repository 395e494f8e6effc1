// End-to-end: the bot drives each mode headless; the run ends as its mode says and the cash credited
// to the save file equals the total of the game-over table.
#include <gtest/gtest.h>

#include <regex>

#include "support/case_names.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

struct BotRun {
    const char* name;
    std::vector<std::string> args;
    bool endsItself;  // false: RELAX, which only the time limit ends
    bool endsAtCrash = false;
    const char* seconds = "900";
    const char* seed = "5";
};
void PrintTo(const BotRun& c, std::ostream* os) { test::printCase(os, "run", c.name, "seconds", c.seconds, "seed", c.seed); }

// An endless run on a car and seed where the bot crashes well within the time.
BotRun sprint(const char* name, std::vector<std::string> args, const char* seconds, const char* seed) {
    BotRun r{name, std::move(args), true, true};
    r.seconds = seconds;
    r.seed = seed;
    return r;
}

std::string jsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    if (std::regex_search(json, m, std::regex("\"" + key + "\": ([^,\\n}]+)"))) return m[1];
    return "";
}

class BotRuns : public testing::TestWithParam<BotRun> {};

TEST_P(BotRuns, EndAsTheModeSaysAndCreditTheTable) {
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--race", "--bot", "--seed", GetParam().seed, "--seconds", GetParam().seconds,
                                     "--data-dir", dir.path, "--summary", "-"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProcessResult r = runProcess(gameBinary(), args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string& s = r.out;
    if (!GetParam().endsItself) {
        EXPECT_EQ(jsonValue(s, "gameOver"), "false");
        EXPECT_EQ(jsonValue(s, "gameSeconds"), GetParam().seconds);
        EXPECT_EQ(jsonValue(s, "totalMoney"), "0");
        return;
    }
    // The endless mode ends at a crash (no extra life here) and only then; the others by their clock.
    // Each endless run takes a car and seed where the bot crashes, so the crash path is what it checks.
    ASSERT_EQ(jsonValue(s, "gameOver"), "true") << s;
    if (GetParam().endsAtCrash) {
        EXPECT_EQ(jsonValue(s, "crashes"), "1") << s;
        EXPECT_LT(std::stod(jsonValue(s, "gameSeconds")), std::stod(GetParam().seconds)) << s;
    }
    const std::string cash = jsonValue(s, "cashEarned");
    EXPECT_EQ(jsonValue(s, "earningsTableTotal"), cash);
    EXPECT_EQ(jsonValue(s, "totalMoney"), cash);
    EXPECT_GT(std::stoi(cash), 0);
    // What the save file holds: the host's named setting of the cash total.
    const std::string prefs = readFile(dir.path + "/preferences.txt");
    EXPECT_NE(prefs.find("totalMoney=" + cash), std::string::npos) << prefs;
    // The play counts the game over keeps back to write with the cash reach the file too.
    EXPECT_NE(prefs.find("_quennel_persistent_mdf64lx20dg=1\n"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("_quennel_persistent_mdsdg42dg51=1\n"), std::string::npos) << prefs;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BotRuns,
    testing::Values(sprint("SprintOneWay", {"--mode", "SPRINT", "--car", "34"}, "40", "7"),
                    sprint("SprintTwoWay", {"--mode", "SPRINT", "--two-way"}, "90", "16"),
                    BotRun{"TimeAttack", {"--mode", "TIME_ATTACK"}, true}, BotRun{"Relax", {"--mode", "RELAX"}, false, false, "120"},
                    BotRun{"Daily", {"--mode", "DAILY"}, true}, BotRun{"Police", {"--mode", "POLICE"}, true}),
    [](const testing::TestParamInfo<BotRun>& i) { return std::string(i.param.name); });

// Without the bot the car idles at its base speed 25: the endless run ends by the idle limit.
TEST(BotRuns, AnIdleSprintEndsAfterThreeMinutes) {
    TempDir dir;
    const ProcessResult r = runProcess(gameBinary(), {"--headless", "--race", "--mode", "SPRINT", "--seconds", "400",
                                                      "--data-dir", dir.path, "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonValue(r.out, "gameOver"), "true");
    const double seconds = std::stod(jsonValue(r.out, "gameSeconds"));
    EXPECT_GT(seconds, 180);
    EXPECT_LT(seconds, 186);
    EXPECT_EQ(jsonValue(r.out, "totalMoney"), jsonValue(r.out, "earningsTableTotal"));
}

// The headless game itself: 1.6 s after the scene starts the countdown still runs (nothing has
// moved, no traffic came); at 6 s the car is on its way.
TEST(BotRuns, TheRaceStartsAtTheGoText) {
    struct Case {
        const char* seconds;
        bool moving;
    };
    for (const Case c : {Case{"1.6", false}, Case{"6", true}}) {
        TempDir dir;
        const ProcessResult r = runProcess(gameBinary(), {"--headless", "--race", "--mode", "SPRINT", "--seconds",
                                                          c.seconds, "--data-dir", dir.path, "--summary", "-"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const double distance = std::stod(jsonValue(r.out, "distance"));
        const int spawned = std::stoi(jsonValue(r.out, "trafficSpawned"));
        if (c.moving) {
            EXPECT_GT(distance, 0) << r.out;
            EXPECT_GT(spawned, 0) << r.out;
        } else {
            EXPECT_EQ(distance, 0) << r.out;
            EXPECT_EQ(spawned, 0) << r.out;
        }
    }
}

TEST(BotRuns, TimeAttackEndsWhenItsHundredSecondsRunOut) {
    TempDir dir;
    const ProcessResult r = runProcess(gameBinary(), {"--headless", "--race", "--bot", "--mode", "TIME_ATTACK",
                                                      "--seed", "7", "--seconds", "400", "--data-dir", dir.path,
                                                      "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const double seconds = std::stod(jsonValue(r.out, "gameSeconds"));
    EXPECT_GT(seconds, 100);  // the countdown comes first
    EXPECT_LT(seconds, 106);
}

}  // namespace
}  // namespace cc::test
