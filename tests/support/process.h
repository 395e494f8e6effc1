#pragma once
// Runs the closecall executable (or any program) for end-to-end tests and captures its output.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cc::test {

struct ProcessResult {
    int exitCode = -1;  // 128 + signal when killed
    std::string out;
    std::string err;
};

// Runs program with args (no shell); stdin is /dev/null. extraEnv entries ("NAME=value") are added
// to the inherited environment, replacing entries of the same name. Unless extraEnv sets
// XDG_DATA_HOME, the program gets a fresh one of its own (removed afterwards), so games started
// without --data-dir by tests running in parallel never share a data folder.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});
// A program started in the background, its output going to files, for tests that signal it or
// run another beside it. The destructor kills it if it still runs.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnv = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int pid() const { return pid_; }
    void signal(int sig);
    bool running();
    // Waits for the end; after `seconds` the program is killed and the result says so (timedOut).
    ProcessResult wait(double seconds);
    bool timedOut() const { return timedOut_; }

private:
    int pid_ = -1;
    bool done_ = false, timedOut_ = false;
    int status_ = 0;
    std::string outPath_, errPath_;
    std::string dataHome_;  // removed with the process
};

// Runs act in a forked copy of this process and kills the copy with SIGKILL delayMicros after act
// began (below 0: right after act returned), as a power cut would. Returns the copy's wait status,
// or nothing when it could not be started or waited for.
std::optional<int> runAndKill(const std::function<void()>& act, int delayMicros);

// The game binary under test (CC_BINARY, set by CTest).
std::string gameBinary();
std::string sourceDir();
std::string readFile(const std::string& path);
// The number a run summary (--summary JSON) gives for key, or -1 when the key is missing.
double summaryNumber(const std::string& summary, const std::string& key);

}  // namespace cc::test
