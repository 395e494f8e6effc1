/*
 * Keeps a race's marks as frame numbers, with -1 for a mark not set, and joins them to the
 * recording text when a share is asked for. Pause, resume and stop ignore calls that come out of
 * order, so a repeated call cannot move a mark. Sharing needs a start and a stop first, and leaves
 * either a location or an error text behind.
 */
#include "platform/services/input_replay_service.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine/time.h"

namespace cc {

void InputReplayService::connect(RecordingSource source, std::string dataFolder, const Time* time) {
    source_ = std::move(source);
    folder_ = std::move(dataFolder);
    time_ = time;
}

int64_t InputReplayService::frame() const { return time_ ? time_->frameCount : 0; }

// Starting again drops the previous race's marks and report, so reportRun() has to come after this
// call for its line to appear.
void InputReplayService::startRecording() {
    if (!isSupported()) return;
    startFrame_ = frame();
    stopFrame_ = pausedAt_ = -1;
    pauses_.clear();
    reported_ = false;
}

void InputReplayService::pauseRecording() {
    if (startFrame_ < 0 || stopFrame_ >= 0 || pausedAt_ >= 0) return;
    pausedAt_ = frame();
}

void InputReplayService::resumeRecording() {
    if (pausedAt_ < 0 || stopFrame_ >= 0) return;
    pauses_.emplace_back(pausedAt_, frame());
    pausedAt_ = -1;
}

void InputReplayService::stopRecording() {
    if (startFrame_ < 0 || stopFrame_ >= 0) return;
    // Closes an open pause while stopFrame_ is still -1, since resumeRecording() does nothing once
    // it is set: paused at 300 and stopped at 420 gives the span 300 to 420.
    resumeRecording();
    stopFrame_ = frame();
}

void InputReplayService::reportRun(const ReplayRunReport& run) {
    report_ = run;
    reported_ = true;
}

std::string InputReplayService::marksText() const {
    std::string s;
    if (startFrame_ < 0) return s;
    s += "# Shared race: recorded from frame " + std::to_string(startFrame_) + " to " +
         (stopFrame_ >= 0 ? std::to_string(stopFrame_) : std::string("the end")) + "\n";
    for (const auto& [from, to] : pauses_)
        s += "# paused from frame " + std::to_string(from) + " to " + std::to_string(to) + "\n";
    if (reported_) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "# score %.0f, %d close overtakes, highest combo %d, distance %.2f, daily cash %d\n",
                      double(report_.score), report_.closeOvertakes, report_.maxCombo, double(report_.distance),
                      report_.dailyCash);
        s += buf;
    }
    return s;
}

void InputReplayService::showShare() {
    namespace fs = std::filesystem;
    shared_.clear();
    error_.clear();
    if (!hasFinishedRecording()) {
        error_ = "no finished recording";
        return;
    }
    if (folder_.empty()) {
        error_ = "no data folder";
        return;
    }
    std::error_code ec;
    const fs::path dir = fs::path(folder_) / "replays";
    fs::create_directories(dir, ec);
    fs::path file;
    // Takes the lowest free number: with run-0001.rec present, the next is run-0002.rec. After
    // 9999 file stays empty.
    for (int n = 1; n < 10000 && file.empty(); ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "run-%04d.rec", n);
        if (!fs::exists(dir / name, ec)) file = dir / name;
    }
    if (ec || file.empty()) {
        error_ = ec ? ec.message() : "the replays folder is full";
        return;
    }
    const std::string text = marksText() + source_();
    // Written under a temporary name and renamed once complete, so a failed write leaves no
    // partial .rec file.
    const fs::path temp = file.string() + ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f << text;
        f.flush();
        if (!f) error_ = "cannot write " + temp.string();
    }
    if (error_.empty()) fs::rename(temp, file, ec);
    if (error_.empty() && ec) error_ = ec.message();
    if (!error_.empty()) {
        fs::remove(temp, ec);
        return;
    }
    shared_ = file.string();
}

}  // namespace cc
