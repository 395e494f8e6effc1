// The replay service: the race's calls mark the race in the run's recording, and sharing writes it
// to the data folder under the next free name.

#include "platform/services/input_replay_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/time.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

struct ServiceFixture {
    Time time;
    test::TempDir dir;
    InputReplayService service;
    ServiceFixture() {
        service.connect([this] { return "seed 5\n" + std::to_string(time.frameCount) + " end\n"; }, dir.path, &time);
    }
    void at(int64_t frame) { time.frameCount = frame; }
};

TEST(InputReplayService, UnconnectedItIsUnsupportedAndSharesNothing) {
    InputReplayService s;
    EXPECT_FALSE(s.isSupported());
    s.startRecording();
    s.stopRecording();
    EXPECT_FALSE(s.hasFinishedRecording());
    s.showShare();
    EXPECT_TRUE(s.sharedLocation().empty());
}

TEST(InputReplayService, SharesTheRecordingHeadedByTheRaceMarksAndReport) {
    ServiceFixture f;
    f.at(300);
    f.service.startRecording();
    EXPECT_FALSE(f.service.hasFinishedRecording());
    f.at(500);
    f.service.pauseRecording();
    f.at(510);
    f.service.pauseRecording();  // already paused: the span keeps its start
    f.at(620);
    f.service.resumeRecording();
    f.service.resumeRecording();  // not paused: nothing
    f.at(900);
    f.service.pauseRecording();  // still paused when it stops: the stop closes the span
    f.service.reportRun({5656.2f, 4, 3, 0.52f, 0});
    f.at(1000);
    f.service.stopRecording();
    f.at(1100);
    f.service.stopRecording();  // stopped once
    ASSERT_TRUE(f.service.hasFinishedRecording());
    f.at(1200);
    f.service.showShare();
    const std::string first = f.dir.path + "/replays/run-0001.rec";
    EXPECT_EQ(f.service.sharedLocation(), first);
    EXPECT_EQ(test::readFile(first),
              "# Shared race: recorded from frame 300 to 1000\n"
              "# paused from frame 500 to 620\n"
              "# paused from frame 900 to 1000\n"
              "# score 5656, 4 close overtakes, highest combo 3, distance 0.52, daily cash 0\n"
              "seed 5\n1200 end\n");
    f.service.showShare();  // a second share goes beside the first
    EXPECT_EQ(f.service.sharedLocation(), f.dir.path + "/replays/run-0002.rec");
    EXPECT_TRUE(std::filesystem::exists(first));
}

TEST(InputReplayService, ANewRaceStartsItsMarksAfresh) {
    ServiceFixture f;
    f.service.startRecording();
    f.service.pauseRecording();
    f.service.stopRecording();
    f.at(50);
    f.service.startRecording();
    EXPECT_FALSE(f.service.hasFinishedRecording());
    EXPECT_EQ(f.service.marksText(), "# Shared race: recorded from frame 50 to the end\n");
}

TEST(InputReplayService, AFolderThatCannotBeWrittenIsReported) {
    ServiceFixture f;
    f.service.connect([] { return std::string("1 end\n"); }, f.dir.path + "/file/below/a/file", &f.time);
    std::ofstream(f.dir.path + "/file") << "x";
    f.service.startRecording();
    f.service.stopRecording();
    f.service.showShare();
    EXPECT_TRUE(f.service.sharedLocation().empty());
    EXPECT_FALSE(f.service.shareError().empty());
}

}  // namespace
}  // namespace cc
