/*
 * Loads the script a run plays and, for a replay, rebuilds the conditions of the recorded run.
 * prepareRunInputs reads the file, replayOptions swaps the caller's options for those in the
 * recording's header, and prepareReplayData gives the run a data folder with the recorded store.
 * recordedArgs works the other way, spelling options as arguments that parseCommandLine can read
 * back.
 */
#include "app/run_inputs.h"

#include <cstdlib>
#include <filesystem>

#include "platform/store/preference_store.h"
#include "tools/script/input_script_file.h"
#include "tools/script/script_text.h"

namespace cc {

RunInputs::~RunInputs() {
    // Set only when prepareReplayData made the folder itself, so a folder named with --data-dir is
    // never deleted here.
    if (scratchDir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(scratchDir, ec);
}

std::vector<std::string> recordedArgs(const Options& o) {
    std::vector<std::string> a;
    if (o.headless) a.push_back("--headless");
    if (o.fullscreen) a.push_back("--fullscreen");
    if (o.width) a.insert(a.end(), {"--size", std::to_string(o.width) + "x" + std::to_string(o.height)});
    if (!o.scene.empty()) a.insert(a.end(), {"--scene", o.scene});
    if (o.race) a.push_back("--race");
    if (!o.mode.empty()) a.insert(a.end(), {"--mode", o.mode});
    if (!o.level.empty()) a.insert(a.end(), {"--level", o.level});
    if (o.car) a.insert(a.end(), {"--car", std::to_string(o.car)});
    if (o.twoWay) a.push_back("--two-way");
    if (o.bot) a.push_back("--bot");
    // A negative value means no limit was given, so a limit of 0 is still recorded.
    if (o.seconds >= 0) a.insert(a.end(), {"--seconds", formatDouble(o.seconds)});
    if (o.frames >= 0) a.insert(a.end(), {"--frames", std::to_string(o.frames)});
    // Handler calls are not input: the replay makes them again. (--tap touches are in the recording.)
    for (const Options::Call& c : o.calls)
        a.insert(a.end(), {"--call", c.object + ":" + c.handler + (c.arg.empty() ? "" : "=" + c.arg) + "@" +
                                         std::to_string(c.frame)});
    return a;
}

namespace {

bool replayOptions(Options& o, const InputScript& rec, std::string& error) {
    const ScriptHeader& h = rec.header;
    if (!h.args) {
        error = o.replay + " is not a recording (it has no \"args\" line); play scripts with --input";
        return false;
    }
    ParseResult recorded = parseCommandLine(*h.args);
    if (!recorded.ok()) {
        error = o.replay + ": the recorded options are refused: " + recorded.error;
        return false;
    }
    // The script to play is already loaded from this recording, so its options may not name
    // another one or a file to record to.
    if (!recorded.options.input.empty() || !recorded.options.record.empty() || !recorded.options.replay.empty()) {
        error = o.replay + ": the recorded options may not name --input, --record or --replay";
        return false;
    }
    Options r = recorded.options;
    // Where the results go, and how the run is shown, come from this command line.
    r.summary = o.summary;
    r.screenshot = o.screenshot;
    r.audioCapture = o.audioCapture;
    r.record = o.record;
    r.verbose = o.verbose;
    r.dataDir = o.dataDir;
    r.replay = o.replay;
    // Without a display option now, the recorded choice stands. --headless also clears a recorded
    // fullscreen, and a window option clears a recorded headless.
    if (o.headless) r.headless = true, r.fullscreen = false;
    if (o.windowed || o.fullscreen) r.headless = false, r.windowed = o.windowed, r.fullscreen = o.fullscreen;
    // The seed comes from the header because recordedArgs leaves it out.
    r.seed = h.seed;
    // The recorded screen size overrides any recorded --size; a width of 0 keeps the --size value.
    if (h.screenWidth > 0) r.width = h.screenWidth, r.height = h.screenHeight;
    o = r;
    return true;
}

// The data folder of a replay: the recording's starting progress in a folder of its own.
bool prepareReplayData(Options& o, RunInputs& in, const ScriptHeader& h, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (o.dataDir.empty()) {
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable string and
        // afterwards holds the real path.
        std::string pattern = (fs::temp_directory_path(ec) / "closecall-replay-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            error = "cannot make a temporary folder for the replay";
            return false;
        }
        in.scratchDir = o.dataDir = pattern;
    } else if (fs::exists(fs::path(o.dataDir) / PreferenceStore::kFileName, ec)) {
        error = "--data-dir " + o.dataDir + " already holds saved progress; a replay starts from the recording's own "
                "(name an empty folder, or leave --data-dir out)";
        return false;
    }
    // Without a recorded store the folder gets no progress file.
    if (!h.store) return true;
    fs::create_directories(o.dataDir, ec);
    return writeTextFile((fs::path(o.dataDir) / PreferenceStore::kFileName).string(), *h.store, error);
}

}  // namespace

bool prepareRunInputs(Options& o, RunInputs& in, std::string& error) {
    // --replay takes precedence when both paths are set.
    const std::string& path = !o.replay.empty() ? o.replay : o.input;
    if (path.empty()) return true;
    ScriptParseResult parsed = readInputScriptFile(path);
    if (!parsed.ok()) {
        error = parsed.error;
        return false;
    }
    in.script = std::move(parsed.script);
    if (o.replay.empty()) return true;
    in.replaying = true;
    // The options are checked first, so a refused recording leaves no temporary folder behind.
    return replayOptions(o, in.script, error) && prepareReplayData(o, in, in.script.header, error);
}

}  // namespace cc
