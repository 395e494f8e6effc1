// What the executable reports when it cannot do what it was asked: output it cannot write whole,
// odd bytes on the command line, a scene that does not exist, a store that is not a file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "app/command_line.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

// Counts newline characters, so a result of 1 means a single line that is also terminated; text
// without a final newline would count as 0.
size_t lines(const std::string& s) { return size_t(std::count(s.begin(), s.end(), '\n')); }

// Takes the arguments by value because it extends its own copy, keeping each run's progress inside
// the test's folder.
test::ProcessResult run(const test::TempDir& dir, std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", dir.path + "/data"});
    return test::runProcess(test::gameBinary(), args);
}

TEST(RunErrors, OutputThatCannotBeWrittenWholeExitsWithOne) {
    // On Linux each write to this device fails with the error for a full disk, which gives a write
    // failure without filling a real one.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
    test::TempDir dir;
    const test::ProcessResult summary = run(dir, {"--headless", "--frames", "2", "--summary", "/dev/full"});
    EXPECT_EQ(summary.exitCode, 1) << summary.err;
    EXPECT_NE(summary.err.find("could not write the summary /dev/full"), std::string::npos) << summary.err;
    EXPECT_NE(summary.err.find("No space left on device"), std::string::npos) << summary.err;
    // A capture whose name leads to a full disk.
    fs::create_symlink("/dev/full", dir.path + "/full.wav");
    // Going through the link gives the capture a path that ends in .wav while its bytes still
    // reach the device.
    const test::ProcessResult capture =
        run(dir, {"--headless", "--frames", "2", "--audio-capture", dir.path + "/full.wav"});
    EXPECT_EQ(capture.exitCode, 1) << capture.err;
    EXPECT_NE(capture.err.find("could not write the audio capture"), std::string::npos) << capture.err;
}

TEST(RunErrors, ControlCharactersInAValueStayOnOneEscapedLine) {
    test::TempDir dir;
    // Holds a newline, an escape sequence that clears a terminal, a carriage return and a DEL.
    // Printed raw, they would split or wipe the error line.
    const std::string evil = "FAST\n\x1b[2Jgone\r\x7f";
    // The same text goes in as an option's value, as an unknown option's name and as a value for a
    // flag that takes none, because each may be reported by a different message.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--mode", evil},
                                                 std::vector<std::string>{"--" + evil},
                                                 std::vector<std::string>{"--bot=" + evil}}) {
        const test::ProcessResult r = run(dir, args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
    }
    // Each control character becomes \x and two hex digits, so the newline turns into \x0a, while
    // the printable "[2J" after the escape stays as it is.
    EXPECT_EQ(printableArgument(evil), "FAST\\x0a\\x1b[2Jgone\\x0d\\x7f");
    // Quotes and backslashes gain a backslash, and characters outside ASCII pass through
    // unchanged.
    EXPECT_EQ(printableArgument("say \"hi\" \\ 极速"), "say \\\"hi\\\" \\\\ 极速");
    const std::string longChinese = std::string(199, 'a') + "极速";  // cut before the cut would split a character
    // Each of the two last characters takes three bytes in UTF-8, 205 bytes in all. The cut drops
    // the first of them whole instead of keeping one or two of its bytes.
    EXPECT_EQ(printableArgument(longChinese), std::string(199, 'a') + "...");
}

TEST(RunErrors, AWrongSceneListsTheScenesOnlyWhenAskedTo) {
    test::TempDir dir;
    const test::ProcessResult plain = run(dir, {"--headless", "--scene", "nowhere", "--frames", "1"});
    EXPECT_EQ(plain.exitCode, 2);
    EXPECT_EQ(lines(plain.err), 1u) << plain.err;
    EXPECT_NE(plain.err.find("\"nowhere\""), std::string::npos) << plain.err;
    EXPECT_EQ(plain.err.find("menu_loader"), std::string::npos) << plain.err;
    // The exit code stays 2 with --verbose; just the list of scene names is added.
    const test::ProcessResult verbose = run(dir, {"--headless", "--scene", "nowhere", "--frames", "1", "--verbose"});
    EXPECT_EQ(verbose.exitCode, 2);
    EXPECT_NE(verbose.err.find("menu_loader"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("lvl6_yeni"), std::string::npos) << verbose.err;
}

TEST(RunErrors, ANamedPipeAtTheStoresPathIsRefusedAndTheGameRuns) {
    test::TempDir dir;
    fs::create_directories(dir.path + "/data");
    ASSERT_EQ(mkfifo((dir.path + "/data/preferences.txt").c_str(), 0644), 0);
    // A plain open of a pipe for reading blocks until a writer appears, so the run gets a 60 s
    // limit and a hang fails the test instead of stalling it.
    test::ChildProcess game(test::gameBinary(),
                            {"--headless", "--frames", "3", "--data-dir", dir.path + "/data", "--summary", "-"});
    const test::ProcessResult r = game.wait(60);
    ASSERT_FALSE(game.timedOut()) << "the game waited on the pipe";
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("is a named pipe"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("memory only"), std::string::npos) << r.err;
    struct stat st {};
    // lstat examines the path itself: the pipe must still be there, not replaced by a saved file.
    ASSERT_EQ(lstat((dir.path + "/data/preferences.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(RunErrors, AOneFrameRaceReportsItsCountersAsZero) {
    test::TempDir dir;
    const test::ProcessResult r = run(dir, {"--headless", "--race", "--frames", "1", "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* key : {"distance", "closeOvertakes", "crashes", "topSpeed", "trafficSpawned", "score", "maxCombo",
                            "cashEarned", "gameOver"}) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.out, m, std::regex(std::string("\"") + key + "\": ([^,\\n]+)"))) << key;
        // The captured text must be exactly 0, or false for gameOver, so a counter printed as null
        // fails here.
        EXPECT_TRUE(m[1] == "0" || m[1] == "false") << key << " = " << m[1];
    }
}

}  // namespace
}  // namespace cc
