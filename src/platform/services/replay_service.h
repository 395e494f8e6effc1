#pragma once
// The replay-recording service: records a run and lets the player share it. The race starts,
// pauses, resumes and stops the recording and reports each finished run to it.
// InputReplayService (input_replay_service.h) is the one this game runs with.
//
// UnsupportedReplayService is the service of a device without recording: it says it is not
// supported, never has a finished recording, and ignores every command.

#include <cstdint>
#include <string>

namespace cc {

struct ReplayRunReport {
    float score = 0;
    int closeOvertakes = 0;
    int maxCombo = 0;
    float distance = 0;
    int dailyCash = 0;
};

class ReplayService {
public:
    virtual ~ReplayService() = default;
    virtual bool isSupported() const = 0;
    virtual void startRecording() = 0;
    virtual void pauseRecording() = 0;
    virtual void resumeRecording() = 0;
    virtual void stopRecording() = 0;
    virtual bool hasFinishedRecording() const = 0;  // a recording is ready to share
    virtual void reportRun(const ReplayRunReport& run) = 0;
    // Shares the last finished recording; sharedLocation() then says where it went, or
    // shareError() why it could not go anywhere.
    virtual void showShare() = 0;
    virtual const std::string& sharedLocation() const = 0;
    virtual const std::string& shareError() const = 0;
};

class UnsupportedReplayService : public ReplayService {
public:
    bool isSupported() const override { return false; }
    void startRecording() override {}
    void pauseRecording() override {}
    void resumeRecording() override {}
    void stopRecording() override {}
    bool hasFinishedRecording() const override { return false; }
    void reportRun(const ReplayRunReport&) override {}
    void showShare() override {}
    const std::string& sharedLocation() const override { return none_; }
    const std::string& shareError() const override { return none_; }

private:
    std::string none_;
};

}  // namespace cc
