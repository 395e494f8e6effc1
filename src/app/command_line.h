#pragma once
// The closecall command line. parseCommandLine never exits; the caller prints `error` and exits 2.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct Options {
    bool windowed = false;
    bool fullscreen = false;
    int width = 0, height = 0;         // --size WxH; 0 = the host's default
    std::string dataDir;               // --data-dir; empty = the platform's preference folder
    bool headless = false;
    std::string scene;                 // --scene NAME
    bool race = false;                 // --race (also implied by --mode, --level, --car, --two-way)
    std::string mode;                  // a GameMode name; empty = the stored choice
    std::string level;                 // a Level name
    int car = 0;                       // car ID 1..39; 0 = the stored choice
    bool twoWay = false;
    bool bot = false;
    double seconds = -1;               // game seconds to run; -1 = no limit
    int64_t frames = -1;               // frames to run; -1 = no limit
    std::optional<uint64_t> seed;
    std::string screenshot;            // PNG written from the last frame
    std::string summary;               // JSON summary file, "-" = standard output
    std::string audioCapture;          // WAV file that receives the run's mixed sound
    std::string input;                 // --input: an input script played into the run
    std::string record;                // --record: where the run's input recording goes
    std::string replay;                // --replay: a recording whose run is played again
    bool uncapped = false;             // frames back to back: no vsync, no pacing (measuring)
    bool verbose = false;
    // --call OBJECT:HANDLER[=ARG]@FRAME (repeatable): the handler by name on the scene object at
    // that frame, as a button would call it; ARG is an object's name (the sender), a whole
    // number or a text.
    struct Call {
        std::string object, handler, arg;
        int64_t frame = 0;
    };
    std::vector<Call> calls;
    // --tap X,Y@FRAME (repeatable): a touch pressed at that frame and released at the next, at
    // (X, Y) interface units from the screen's centre, y up.
    struct Tap {
        float x = 0, y = 0;
        int64_t frame = 0;
    };
    std::vector<Tap> taps;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
// An argument as it may appear inside a one-line message: control bytes, DEL, quotes and
// backslashes escaped (\x1b, \", \\), very long values cut.
std::string printableArgument(std::string_view s);
std::string usageText();

extern const char* const kGameModeNames[5];  // in GameMode order
// The locations' --level names ("SUBURB", ...), in Level order: the recipe list's (level_names.cpp).
std::vector<std::string> levelNames();

}  // namespace cc
