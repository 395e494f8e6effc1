#pragma once
// Input scripts and recordings: plain text, one event a line stamped with the frame it happens in.
//
//     # a comment; blank lines are ignored
//     seed 7                      header lines (recordings): seed, args, version, screen, clock, store
//     30 touch down 0 0 -60       finger 0 goes down at (0, -60) interface units (768 tall, origin at
//     +6 touch up 0 0 -60         the centre, y up); "+N" is N frames after the line before
//     40 tap left+90 top-60       down this frame, up the next; x may be left+N / right-N, y top-N / bottom+N
//     50 key down left            keys: left right up (gas) down (brake) back confirm horn pause
//                                 tilt_left tilt_right
//     90 key up left
//     95 back                     the back key pressed and let go within the frame
//     100 tilt 12.5               the phone tilted 12.5° to the right (negative: left)
//     100 accel 0.2 0 -0.98       the accelerometer reading in g (what recordings write)
//     110 button down a           controller buttons: a b y start dpad_left dpad_right dpad_up dpad_down
//     120 axis steer -0.5         controller axes: steer -1..1, gas 0..1, brake 0..1
//     130 background              the application goes to the background; "resume" brings it back
//     200 dt 0.0171               this frame's real time in seconds (recordings of windowed runs)
//     600 end                     the run ends after this frame
//
// parseInputScript is a pure function of the text (no files, no engine): tools, tests and the fuzz
// target call it the same way. formatInputScript writes text that parses back to the same script.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_state.h"

namespace cc {

// A position along one axis of the interface: units from the centre, or from an edge.
struct ScriptCoord {
    enum class From : uint8_t { Centre, Left, Right, Top, Bottom };
    From from = From::Centre;
    double units = 0;  // from the centre: signed; from an edge: towards the centre is positive

    bool operator==(const ScriptCoord&) const = default;
};

enum class ScriptAction : uint8_t {
    TouchDown, TouchMove, TouchUp, TouchCancel,
    KeyDown, KeyUp,          // a key (controller buttons are the keys they drive)
    Tilt,                    // values[0]: degrees to the right
    Accel,                   // values[0..2]: accelerometer x, y, z in g
    Axis,                    // axis, values[0]
    Background, Resume,
    FrameTime,               // values[0]: this frame's real seconds
    End,
};

enum class ScriptAxis : uint8_t { Steer, Gas, Brake };

struct ScriptEvent {
    int64_t frame = 1;       // the first frame of a run is 1
    ScriptAction action = ScriptAction::End;
    int finger = 0;          // touches: 0..9
    ScriptCoord x, y;        // touches
    Key key = Key::Count;    // keys
    ScriptAxis axis = ScriptAxis::Steer;
    double values[3] = {0, 0, 0};
    int line = 0;            // where it was written (0 when made in code)

    bool operator==(const ScriptEvent& o) const;
};

// What a recording says about the run it came from.
struct ScriptHeader {
    std::optional<uint64_t> seed;
    std::optional<std::vector<std::string>> args;  // the command line that shaped the run
    std::string version;
    int screenWidth = 0, screenHeight = 0;          // pixels; 0 = not recorded
    std::optional<int64_t> clockUtcTicks;          // the device clock at the start (DateTime ticks)
    int64_t clockOffsetTicks = 0;                   // local minus UTC
    std::optional<std::string> store;               // the saved progress the run started from
};

struct InputScript {
    ScriptHeader header;
    std::vector<ScriptEvent> events;  // by frame, in the order written within a frame
};

struct ScriptParseResult {
    InputScript script;
    std::string error;  // "line N: ..." when the text is refused; empty when good
    bool ok() const { return error.empty(); }
};

inline constexpr size_t kMaxScriptBytes = 64u << 20;  // larger files are refused unread
inline constexpr int kScriptFingers = 10;

// Parses a script or recording. Texts longer than maxBytes are refused.
ScriptParseResult parseInputScript(std::string_view text, size_t maxBytes = kMaxScriptBytes);
// Writes the header and the events (absolute frames), one a line.
std::string formatInputScript(const InputScript& script);

// The names the format uses (for writers, tests and error messages).
const char* scriptKeyName(Key k);            // nullptr for keys a script cannot press
std::optional<Key> scriptKeyByName(std::string_view name);
std::optional<Key> scriptButtonByName(std::string_view name);

}  // namespace cc
