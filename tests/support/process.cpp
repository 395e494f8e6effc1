/*
 * Starts programs with posix_spawn and collects their output and exit code. Both ways of starting
 * one build the environment in the same order: a private data home joins the caller's entries,
 * these replace inherited ones, and for the game a shared sound cache is added if none is named.
 * runProcess reads two pipes until they close and then reaps the child, while ChildProcess lets it
 * write to temp files that wait() reads. runAndKill forks the test process itself instead.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace cc::test {

namespace {

// A game started without --data-dir keeps its progress in the default folder under XDG_DATA_HOME.
// Unless the caller chose one, every program started gets a data home of its own: games running
// side by side in parallel tests must not meet on one folder (the second would be refused).
std::string ownDataHome(std::vector<std::string>& extraEnv) {
    // An empty return tells the caller that there is no folder to delete, so a data home the test
    // chose is never removed.
    for (const std::string& e : extraEnv)
        if (e.starts_with("XDG_DATA_HOME=")) return {};
    char name[] = "/tmp/cc_data_home_XXXXXX";
    if (!mkdtemp(name)) return {};
    extraEnv.push_back(std::string("XDG_DATA_HOME=") + name);
    return name;
}

// The inherited environment with extraEnv's entries replacing those of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& extraEnv) {
    const auto overridden = [&](std::string_view entry) {
        for (const std::string& x : extraEnv) {
            // The name is compared with its '=' included, so CC_A=1 replaces CC_A=2 but leaves
            // CC_AB=2 alone. An entry without '=' replaces nothing.
            const size_t eq = x.find('=');
            if (eq != std::string::npos && entry.substr(0, eq + 1) == std::string_view(x).substr(0, eq + 1)) return true;
        }
        return false;
    };
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) envStore.emplace_back(*e);
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    return envStore;
}

// Games under test share one sound cache in the build tree, so only the first run of the suite
// synthesises the sounds (a test may still name a cache of its own).
void shareSoundCache(std::vector<std::string>& env, const std::string& program) {
    if (program != gameBinary()) return;
    for (const std::string& e : env)
        if (e.starts_with("CC_SOUND_CACHE=")) return;
    env.push_back("CC_SOUND_CACHE=" + std::filesystem::path(program).parent_path().parent_path().string() +
                  "/test-sound-cache");
}

// The pointers lead into the strings themselves, so these must outlive the result and stay
// unchanged while it is used. The closing null marks the end, as posix_spawn expects.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

// With files instead of pipes the child can go on writing while nobody reads; a full pipe would
// block it.
ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv) {
    char outName[] = "/tmp/cc_child_out_XXXXXX";
    char errName[] = "/tmp/cc_child_err_XXXXXX";
    const int outFd = mkstemp(outName), errFd = mkstemp(errName);
    outPath_ = outName;
    errPath_ = errName;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, outFd, 1);
    posix_spawn_file_actions_adddup2(&fa, errFd, 2);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> env = extraEnv;
    dataHome_ = ownDataHome(env);
    std::vector<std::string> envStore = environmentWith(env);
    shareSoundCache(envStore, program);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &fa, nullptr, pointersTo(argStore).data(), pointersTo(envStore).data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(outFd);
    close(errFd);
    pid_ = pid;
    // A failed start counts as done, with pid_ at -1. This keeps signal() and the destructor from
    // calling kill(-1), which would signal every process the user may signal.
    done_ = pid < 0;
}

ChildProcess::~ChildProcess() {
    if (!done_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
    unlink(outPath_.c_str());
    unlink(errPath_.c_str());
    std::error_code ec;
    if (!dataHome_.empty()) std::filesystem::remove_all(dataHome_, ec);
}

void ChildProcess::signal(int sig) {
    if (!done_) kill(pid_, sig);
}

bool ChildProcess::running() {
    if (done_) return false;
    // waitpid gives 0 while the child runs. Its status can be collected only once, so it is kept
    // in status_ and done_ stops later calls.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
    return !done_;
}

ProcessResult ChildProcess::wait(double seconds) {
    // Counts naps of 10 ms, not clock time, so wait(0.5) sleeps about 50 times. running() comes
    // first, so a child that has already ended is not reported as timed out, even with 0 seconds.
    for (double waited = 0; running() && waited < seconds; waited += 0.01) usleep(10000);
    if (!done_) {
        timedOut_ = true;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        done_ = true;
    }
    ProcessResult r;
    // SIGKILL is 9, so a killed child gives 128 + 9 = 137; one that never started keeps -1.
    if (pid_ >= 0) r.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    r.out = readFile(outPath_);
    r.err = readFile(errPath_);
    return r;
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv) {
    ProcessResult r;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&fa, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&fa, outPipe[0]);
    posix_spawn_file_actions_addclose(&fa, errPipe[0]);

    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv = pointersTo(argStore);
    std::vector<std::string> env = extraEnv;
    const std::string dataHome = ownDataHome(env);
    std::vector<std::string> envStore = environmentWith(env);  // getenv takes the first match
    shareSoundCache(envStore, program);
    std::vector<char*> envp = pointersTo(envStore);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent's write ends must be closed: while one stays open, the reads below never reach
    // end of file and the loop would not end.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        r.err = "spawn failed";
        std::error_code ec;
        if (!dataHome.empty()) std::filesystem::remove_all(dataHome, ec);
        return r;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    char buf[4096];
    // Both pipes are served together, because a child blocked on a full stderr pipe would never
    // finish while the parent waited on stdout alone.
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[i].fd);
                // poll skips negative descriptors, so a finished pipe is left out while the other
                // goes on.
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? r.out : r.err).append(buf, size_t(n));
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::error_code ec;
    if (!dataHome.empty()) std::filesystem::remove_all(dataHome, ec);
    return r;
}

std::string gameBinary() {
    const char* b = std::getenv("CC_BINARY");
    return b ? b : "closecall";
}

std::string sourceDir() {
    const char* s = std::getenv("CC_SOURCE_DIR");
    return s ? s : CC_TEST_SOURCE_DIR;
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// For {"distance": 12.5} and key distance, strtod starts after the colon and space and stops at
// the brace, giving 12.5. A value that is not a number, such as a quoted text, also gives -1.
double summaryNumber(const std::string& summary, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    size_t at = summary.find(quoted);
    if (at == std::string::npos) return -1;
    at += quoted.size();
    while (at < summary.size() && (summary[at] == ' ' || summary[at] == '\n')) ++at;
    char* end = nullptr;
    const double v = std::strtod(summary.c_str() + at, &end);
    return end == summary.c_str() + at ? -1 : v;
}

// The timer thread is started inside the child, since fork copies only the calling thread. If act
// returns before the delay is over, the child kills itself at once, so the delay may be cut short.
std::optional<int> runAndKill(const std::function<void()>& act, int delayMicros) {
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        if (delayMicros >= 0) {
            std::thread([delayMicros] {
                usleep(useconds_t(delayMicros));
                kill(getpid(), SIGKILL);
            }).detach();
        }
        act();
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return std::nullopt;
    return status;
}

}  // namespace cc::test
