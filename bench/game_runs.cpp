/*
 * Runs the game as a child process through the shell and turns what it prints into named numbers.
 * runGame sets environment defaults, prepares the data folder, builds one quoted command line,
 * reads the output to its end, then decodes the exit status and passes the text to the number
 * scan. The defaults are set in this process, which the child inherits, so they stay in force for
 * later runs too.
 */
#include "game_runs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

namespace cc::bench {

namespace {

// Within single quotes the shell takes everything literally except the quote itself, so each '
// closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Every "key": number pair of a flat JSON object.
std::map<std::string, double> numbers(const std::string& json) {
    std::map<std::string, double> out;
    size_t at = 0;
    while ((at = json.find('"', at)) != std::string::npos) {
        const size_t end = json.find('"', at + 1);
        if (end == std::string::npos) break;
        const std::string key = json.substr(at + 1, end - at - 1);
        size_t v = json.find_first_not_of(" :", end + 1);
        // The scan resumes right after the key, so a string value is itself tried as a key next;
        // the comma or brace behind it is no number, and it is dropped.
        at = end + 1;
        if (v == std::string::npos) break;
        char* stop = nullptr;
        const double d = std::strtod(json.c_str() + v, &stop);
        // strtod leaves stop at the start when it parses nothing, so a null adds no entry and
        // figure answers -1 for that key.
        if (stop != json.c_str() + v) out[key] = d;
    }
    return out;
}

}  // namespace

double GameRun::figure(const std::string& key) const {
    auto it = figures.find(key);
    return it == figures.end() ? -1 : it->second;
}

GameRun runGame(const std::vector<std::string>& args, const std::string& folderKey, bool fresh, double wallSeconds) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    const std::string folder = (std::filesystem::temp_directory_path() / ("closecall-bench-" + folderKey)).string();
    std::error_code ec;
    if (fresh) std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    std::string cmd = wallSeconds > 0 ? "timeout -s TERM " + std::to_string(wallSeconds) + " " : "";
    cmd += quoted(CC_GAME_BINARY);
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " --data-dir " + quoted(folder) + " --summary - 2>/dev/null";
    GameRun run;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string out;
    char buf[4096];
    // pclose closes the pipe before it waits, so the output must be drained first or the child
    // could be cut off while writing.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (wallSeconds > 0 && run.exitCode == 124 && !out.empty()) run.exitCode = 0;  // stopped by timeout, summary written
    run.figures = numbers(out);
    return run;
}

}  // namespace cc::bench
