/*
 * Checks the command line at two levels. The first calls parseCommandLine directly, with a table
 * of lines it must refuse and a few it must accept in full. The second starts the built game
 * through runGame and looks at its exit code, its two output streams and the summary it prints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/case_names.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

struct BadLine {
    std::vector<std::string> args;
    const char* mentions;  // the error names the offending option
};

// googletest finds this by argument-dependent lookup, so it has to stay in BadLine's namespace;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) {
    for (auto& a : b.args) *os << a << ' ';
}

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

// The ASSERT ends a case whose line was accepted, since there is then no error text to examine.
// The message must hold no newline, not even at its end.
TEST_P(CommandLineErrors, AreRefusedWithOneClearLine) {
    const ParseResult r = parseCommandLine(GetParam().args);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
}

// Besides malformed values the table holds options that are valid alone but clash as a pair, such
// as --windowed with --fullscreen; the error must then name the option in the second field. The
// tap rows cover numbers that float parsing can accept: nan, the infinities, and 1e39, which fits
// a double but exceeds the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadLine{{"--size", "12"}, "--size"}, BadLine{{"--size", "0x720"}, "--size"},
                      BadLine{{"--size=1280x"}, "--size"}, BadLine{{"--seed", "x"}, "--seed"},
                      BadLine{{"--seed", "-1"}, "--seed"}, BadLine{{"--mode", "FAST"}, "--mode"},
                      BadLine{{"--level", "MOON"}, "--level"}, BadLine{{"--car", "40"}, "--car"},
                      BadLine{{"--car", "0"}, "--car"}, BadLine{{"--frames", "-5"}, "--frames"},
                      BadLine{{"--frames", "1.5"}, "--frames"}, BadLine{{"--seconds", "nan"}, "--seconds"},
                      BadLine{{"--seconds", "0"}, "--seconds"}, BadLine{{"--screenshot", "out.jpg"}, "--screenshot"},
                      BadLine{{"--summary"}, "--summary"}, BadLine{{"--wat"}, "--wat"},
                      BadLine{{"--windowed", "--fullscreen"}, "--fullscreen"},
                      BadLine{{"--scene", "menu", "--race"}, "--scene"},
                      BadLine{{"--mode", "POLICE", "--two-way"}, "--two-way"}, BadLine{{"--bot=yes"}, "--bot"},
                      BadLine{{"--call", "CarSelectOSDManager"}, "--call"}, BadLine{{"--call", ":h@3"}, "--call"},
                      BadLine{{"--call", "o:h@x"}, "--call"}, BadLine{{"--tap", "10@3"}, "--tap"},
                      BadLine{{"--tap", "1,2@-1"}, "--tap"}, BadLine{{"--tap", "nan,5@3"}, "--tap"},
                      BadLine{{"--tap", "5,-inf@3"}, "--tap"}, BadLine{{"--tap", "infinity,0@0"}, "--tap"},
                      BadLine{{"--tap", "1e39,0@0"}, "--tap"}),
    test::PrintedCaseName());

// Mixes both spellings of a value, "--level=CITY_NIGHT" and "--mode SPRINT", so each form is
// covered.
TEST(CommandLine, GoodLineParsesEveryValue) {
    const ParseResult r = parseCommandLine({"--headless", "--mode", "SPRINT", "--level=CITY_NIGHT", "--car", "26",
                                            "--two-way", "--bot", "--seconds", "12.5", "--frames", "600", "--seed",
                                            "42", "--summary", "-", "--size", "1920x1080", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    // The line has no --race, so race is true here because another option on it implies a race.
    EXPECT_TRUE(o.headless && o.race && o.twoWay && o.bot);
    EXPECT_EQ(o.mode, "SPRINT");
    EXPECT_EQ(o.level, "CITY_NIGHT");
    EXPECT_EQ(o.car, 26);
    EXPECT_DOUBLE_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.summary, "-");
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.dataDir, "/tmp/x");
}

// Through the real executable. Runs without --data-dir keep their progress in the default
// preference folder: point that into a temporary directory, never at the user's own saved game.
test::ProcessResult runGame(const std::vector<std::string>& args) {
    const test::TempDir home;
    // Both variables are set because the XDG convention falls back to a folder under HOME when
    // XDG_DATA_HOME is missing.
    return test::runProcess(test::gameBinary(), args, {"XDG_DATA_HOME=" + home.path, "HOME=" + home.path});
}

// Exit codes and where the messages go.
struct ExitCase {
    std::vector<std::string> args;
    int code;
    bool stdoutHas;  // something printed on standard output
    bool stderrHas;
};

// A line the game refuses exits with 2 and writes to standard error alone, and this includes a
// scene name that does not exist. A normal run without --summary must print nothing on either
// stream.
TEST(Executable, ExitCodes) {
    const ExitCase cases[] = {
        {{"--help"}, 0, true, false},
        {{"--version"}, 0, true, false},
        {{"--size", "12"}, 2, false, true},
        {{"--seed", "x"}, 2, false, true},
        {{"--mode", "FAST"}, 2, false, true},
        {{"--headless", "--tap", "nan,5@3", "--frames", "5"}, 2, false, true},
        {{"--headless", "--scene", "nowhere", "--frames", "1"}, 2, false, true},
        {{"--headless", "--frames", "30"}, 0, false, false},
        {{"--headless", "--seconds", "0.5"}, 0, false, false},
    };
    for (const ExitCase& c : cases) {
        const test::ProcessResult r = runGame(c.args);
        std::string line;
        for (auto& a : c.args) line += a + " ";
        EXPECT_EQ(r.exitCode, c.code) << line << "\n" << r.err;
        // Compared as equal, not just checked when true, so a false in the table demands an empty
        // stream.
        EXPECT_EQ(!r.out.empty(), c.stdoutHas) << line;
        EXPECT_EQ(!r.err.empty(), c.stderrHas) << line << r.err;
    }
}

TEST(Executable, SummaryReportsTheRun) {
    const test::ProcessResult r = runGame({"--headless", "--frames", "120", "--seed", "3", "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The fps key is searched together with its value: a headless run reports null there.
    for (const char* key : {"\"scene\"", "\"mode\"", "\"level\"", "\"twoWay\"", "\"score\"", "\"distance\"",
                            "\"closeOvertakes\"", "\"maxCombo\"", "\"crashes\"", "\"topSpeed\"", "\"cashEarned\"",
                            "\"totalMoney\"", "\"trafficSpawned\"", "\"gameOver\"", "\"frameMsMedian\"",
                            "\"frameMsP99\"", "\"wallSeconds\"", "\"fps\": null", "\"realTimeFactor\"",
                            "\"residentMB\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    EXPECT_NE(r.out.find("\"frames\": 120"), std::string::npos) << r.out;
    // 120 frames at 60 per second make 2 s of game time, and 100 physics steps in 2 s make 0.02 s
    // a step.
    EXPECT_NE(r.out.find("\"physicsSteps\": 100"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"gameSeconds\": 2"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// A call is written object:handler=argument@frame and a tap x,y@frame. The tap's negative x must
// be read as part of the value, not as a new option.
TEST(CommandLine, ScriptedCallsAndTaps) {
    const ParseResult r = parseCommandLine({"--call", "CarSelectUnlockWheelManager:unlockWheel=wheel12@30", "--call",
                                            "CarSelectOSDManager:playPressed@5", "--tap", "-12.5,70@20"});
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.options.calls.size(), 2u);
    EXPECT_EQ(r.options.calls[0].object, "CarSelectUnlockWheelManager");
    EXPECT_EQ(r.options.calls[0].handler, "unlockWheel");
    EXPECT_EQ(r.options.calls[0].arg, "wheel12");
    EXPECT_EQ(r.options.calls[0].frame, 30);
    // The second call has no "=" part, which leaves its argument empty and is no error.
    EXPECT_EQ(r.options.calls[1].arg, "");
    ASSERT_EQ(r.options.taps.size(), 1u);
    EXPECT_FLOAT_EQ(r.options.taps[0].x, -12.5f);
    EXPECT_FLOAT_EQ(r.options.taps[0].y, 70);
    EXPECT_EQ(r.options.taps[0].frame, 20);
}

}  // namespace
}  // namespace cc
