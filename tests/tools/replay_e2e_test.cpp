// End to end: the real game headless with --input, --record and --replay. A recorded run played
// again gives the same summary, key for key, except the figures that measure this machine rather
// than the run (wall-clock times, frame times, memory, sounds the cache did not yet hold).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "support/case_names.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

const char* const kWallClockKeys[] = {"wallSeconds", "fps",         "frameMsMedian",  "frameMsP99", "frameMsMax",
                                      "startupMs",   "sceneLoadMs", "realTimeFactor", "residentMB", "peakResidentMB",
                                      "playFrameMsMax", "playFrameCpuMsMax", "cpuMsPerFrame", "soundsMadeInPlay"};

std::string withoutWallClock(std::string json) {
    for (const char* k : kWallClockKeys) json = std::regex_replace(json, std::regex("\n  \"" + std::string(k) + "\": [^\n]*"), "");
    return json;
}

std::string jsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    if (std::regex_search(json, m, std::regex("\"" + key + "\": ([^,\\n}]+)"))) return m[1];
    return "";
}

std::string exampleScript() { return sourceDir() + "/scripts/input/title_to_race_and_back.txt"; }

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs, records, then replays the recording in a fresh folder of its own; both summaries agree.
void expectReplayMatches(const std::vector<std::string>& runArgs, std::string& summary) {
    TempDir dir, replayDir;
    const std::string rec = dir.path + "/run.rec";
    std::vector<std::string> args = runArgs;
    args.insert(args.end(), {"--data-dir", dir.path, "--record", rec, "--summary", "-"});
    const ProcessResult first = runProcess(gameBinary(), args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ProcessResult again = runProcess(gameBinary(), {"--replay", rec, "--data-dir", replayDir.path + "/data", "--summary", "-"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(withoutWallClock(again.out), withoutWallClock(first.out)) << readFile(rec);
    // The replay kept its progress in its own folder: the same cash as the run it repeats.
    EXPECT_EQ(readFile(replayDir.path + "/data/preferences.txt"), readFile(dir.path + "/preferences.txt"));
    summary = first.out;
}

TEST(Replay, ABotRaceWithItsCrashAndEarningsTableRepeatsExactly) {
    std::string s;
    expectReplayMatches({"--headless", "--race", "--mode", "SPRINT", "--two-way", "--car", "39", "--bot", "--seed", "8",
                         "--seconds", "90"},
                        s);
    EXPECT_EQ(jsonValue(s, "crashes"), "1");
    EXPECT_EQ(jsonValue(s, "gameOver"), "true");
    EXPECT_NE(jsonValue(s, "earningsTableTotal"), "null");
    EXPECT_EQ(jsonValue(s, "earningsTableTotal"), jsonValue(s, "cashEarned"));
}

// A controller's trigger in a script gives gas through the player's controls (the car idles at 25
// without it), and the recording of the run repeats it exactly.
TEST(Replay, AScriptedControllerTriggerDrivesTheCarAndRepeats) {
    TempDir dir;
    writeFile(dir.path + "/pad.txt", "1 axis gas 1\n");
    std::string s;
    expectReplayMatches({"--headless", "--race", "--mode", "SPRINT", "--seed", "4", "--seconds", "9", "--input",
                         dir.path + "/pad.txt"},
                        s);
    EXPECT_GT(std::stod(jsonValue(s, "topSpeed")), 50) << s;
}

// The example script of the README: title page, a race, the pause menu, back to the title page.
TEST(Replay, TheExampleMenuSessionRepeatsExactly) {
    std::string s;
    expectReplayMatches({"--headless", "--size", "1024x768", "--seed", "3", "--input", exampleScript()}, s);
    EXPECT_EQ(jsonValue(s, "scene"), "\"menu\"");
    EXPECT_EQ(jsonValue(s, "touchesMissed"), "0");
    EXPECT_GT(std::stod(jsonValue(s, "distance")), 0.03);  // it did drive
}

TEST(Replay, TheExampleScriptHitsTheSameButtonsInAWiderWindow) {
    TempDir dir;
    const ProcessResult r = runProcess(gameBinary(), {"--headless", "--size", "2560x1080", "--seed", "3", "--input", exampleScript(),
                                                      "--data-dir", dir.path, "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonValue(r.out, "scene"), "\"menu\"");
    EXPECT_EQ(jsonValue(r.out, "touchesMissed"), "0");
}

TEST(Replay, ABadScriptIsRefusedBeforeTheGameStarts) {
    TempDir dir;
    writeFile(dir.path + "/bad.txt", "# fine\n10 tap 0 0\n12 tap 0 zero\n");
    const ProcessResult r = runProcess(gameBinary(), {"--headless", "--frames", "30", "--input", dir.path + "/bad.txt",
                                                      "--data-dir", dir.path + "/data", "--summary", "-"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bad.txt: line 3: y must be a number"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/data"));  // nothing ran, nothing was saved
}

struct RefusedReplay {
    const char* name;
    std::vector<std::string> extra;  // added to --replay FILE
    const char* recording;           // the file's text
    const char* error;
};
void PrintTo(const RefusedReplay& c, std::ostream* os) { printCase(os, "case", c.name); }

class RefusedReplays : public testing::TestWithParam<RefusedReplay> {};

TEST_P(RefusedReplays, ExitWithTwo) {
    TempDir dir;
    writeFile(dir.path + "/r.rec", GetParam().recording);
    writeFile(dir.path + "/preferences.txt", "");
    std::vector<std::string> args = {"--replay", dir.path + "/r.rec"};
    for (std::string a : GetParam().extra) args.push_back(a == "DIR" ? dir.path : a);
    const ProcessResult r = runProcess(gameBinary(), args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().error), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Replay, RefusedReplays,
    testing::Values(RefusedReplay{"WithRunOptions", {"--race"}, "args --headless\n", "--replay takes the run's options"},
                    RefusedReplay{"WithASeed", {"--seed", "3"}, "args --headless\n", "--replay takes the run's options"},
                    RefusedReplay{"AScriptNotARecording", {}, "10 back\n", "is not a recording"},
                    RefusedReplay{"RecordedOptionsBroken", {}, "args --headless --mode FAST\n", "the recorded options are refused"},
                    RefusedReplay{"OverSavedProgress", {"--data-dir", "DIR"}, "args --headless --frames 5\n",
                                  "already holds saved progress"}),
    [](const testing::TestParamInfo<RefusedReplay>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cc::test
