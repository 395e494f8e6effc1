#pragma once
// The replay service of this game: the run's input recording (every touch, key and tilt since the
// game started, which replays the run exactly) is what it records and shares. The race's calls
// mark the race in it: startRecording and stopRecording bound the race, pauseRecording and
// resumeRecording the spans it spent paused. showShare writes the recording up to now, headed by
// those marks and the run's report, to "replays/run-NNNN.rec" in the data folder, where
// `closecall --replay FILE` plays it again.
//
// Without a connected recording it is not supported and behaves as UnsupportedReplayService.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/replay_service.h"

namespace cc {

struct Time;

class InputReplayService : public ReplayService {
public:
    // The whole recording of the run so far, as text.
    using RecordingSource = std::function<std::string()>;

    // dataFolder: where shared recordings go (empty: nowhere); time: the run's frame count.
    void connect(RecordingSource source, std::string dataFolder, const Time* time);

    bool isSupported() const override { return bool(source_); }
    void startRecording() override;
    void pauseRecording() override;
    void resumeRecording() override;
    void stopRecording() override;
    bool hasFinishedRecording() const override { return isSupported() && startFrame_ >= 0 && stopFrame_ >= 0; }
    void reportRun(const ReplayRunReport& run) override;
    void showShare() override;
    const std::string& sharedLocation() const override { return shared_; }
    const std::string& shareError() const override { return error_; }

    // The comment lines that head a shared recording (the race's marks and report).
    std::string marksText() const;

private:
    int64_t frame() const;

    RecordingSource source_;
    std::string folder_;
    const Time* time_ = nullptr;
    int64_t startFrame_ = -1, stopFrame_ = -1, pausedAt_ = -1;
    std::vector<std::pair<int64_t, int64_t>> pauses_;  // frames paused .. resumed
    bool reported_ = false;
    ReplayRunReport report_;
    std::string shared_, error_;
};

}  // namespace cc
