/*
 * Turns the text of a script into a header and a list of events sorted by frame. parseInputScript
 * cuts the text into lines and gives each line its own LineParser, which holds the words and the
 * first error. parseHeader sees the line first; when it does not know the first word, that word is
 * read as a frame number and parseEvent reads the rest. The helpers return false on failure and
 * leave the message in the parser, and that message ends the loop. The kKeys table also supplies
 * the key names that formatInputScript writes.
 */
#include "tools/script/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/script/script_text.h"

namespace cc {

namespace {

struct KeyName {
    const char* name;
    Key key;
};
// The order matters: scriptKeyName returns the first row that holds a key. "gas" and "brake"
// repeat Key::Up and Key::Down at the end, so a script may use either word, but the key is written
// back as "up" or "down".
constexpr KeyName kKeys[] = {
    {"left", Key::Left},       {"right", Key::Right},         {"up", Key::Up},
    {"down", Key::Down},       {"back", Key::Back},           {"confirm", Key::Confirm},
    {"horn", Key::Horn},       {"pause", Key::Pause},         {"tilt_left", Key::TiltLeft},
    {"tilt_right", Key::TiltRight}, {"gas", Key::Up},           {"brake", Key::Down},
};
// Controller buttons, as the window host maps them.
constexpr KeyName kButtons[] = {
    {"a", Key::Confirm},         {"b", Key::Back},            {"y", Key::Horn},         {"start", Key::Pause},
    {"dpad_left", Key::Left},    {"dpad_right", Key::Right},  {"dpad_up", Key::Up},     {"dpad_down", Key::Down},
};
// Must stay in the order of ScriptAxis, because parseEvent turns the position of a name here into
// the enum value.
constexpr const char* kAxisNames[] = {"steer", "gas", "brake"};

// Frames beyond this are refused: a run of 60 fps for over 400 days is a typing mistake.
constexpr int64_t kMaxFrame = int64_t(1) << 31;

// Holds one line's words and checks them one at a time. Its checks return bool so that callers can
// chain them with || and stop at the first failure. The words are views, so the text they were cut
// from must outlive the parser.
class LineParser {
public:
    LineParser(std::string_view line, int number) : words_(splitWords(line)), number_(number) {}

    bool empty() const { return words_.empty(); }
    size_t size() const { return words_.size(); }
    // A missing word reads as empty instead of running past the vector, so "30 touch" reaches the
    // message that lists the touch phases.
    std::string_view word(size_t i) const { return i < words_.size() ? words_[i] : std::string_view(); }
    std::string error;

    // The message quotes the script's own bytes: control characters are shown escaped, so a
    // crafted script can neither break the one-line message nor write to the terminal.
    bool fail(std::string_view msg) {
        // The first message wins; a later failure on the same line cannot overwrite the cause. The
        // result is false on each path, so callers can write "return p.fail(...)".
        if (!error.empty()) return false;
        error = "line " + std::to_string(number_) + ": ";
        for (const char ch : msg) {
            // Where char is signed, bytes of 0x80 and above are negative and would pass for
            // control characters. Unsigned, they compare as 128 to 255, and UTF-8 text is copied
            // unchanged.
            const auto byte = static_cast<unsigned char>(ch);
            if (byte >= 0x20 && byte != 0x7f) {
                error += ch;
                continue;
            }
            // The two halves of the byte index the digits: 0x1b gives 1 and 11, written as \x1b.
            static const char kHex[] = "0123456789abcdef";
            error += "\\x";
            error += kHex[byte >> 4];
            error += kHex[byte & 15];
        }
        return false;
    }
    // n counts every word of the line, the frame number included: "100 tilt 12.5" has 3.
    bool expectCount(size_t n, const char* usage) {
        if (words_.size() == n) return true;
        return fail(std::string(words_.size() < n ? "too few" : "too many") + " words; expected \"" + usage + "\"");
    }
    // Only converts the word. Limits differ from event to event, so callers check the range
    // afterwards; "what" names the value in the message.
    bool number(size_t i, double& out, const char* what) {
        const std::string_view w = word(i);
        if (!parseDouble(w, out)) return fail(std::string(what) + " must be a number (got \"" + std::string(w) + "\")");
        return true;
    }
    // Reads one position, either a plain number measured from the centre or an edge name with an
    // optional signed distance. Edge distances are stored as positive towards the centre, whatever
    // sign the text uses. out is written only on success.
    bool coord(size_t i, ScriptCoord& out, bool horizontal) {
        const std::string_view w = word(i);
        struct Edge {
            const char* prefix;
            ScriptCoord::From from;
            bool horizontal;
            int sign;  // the sign written after the edge name that points into the screen
        };
        // "right" and "top" take a minus because x grows to the right and y grows upwards, so
        // moving into the screen from those edges lowers the coordinate.
        static constexpr Edge kEdges[] = {{"left", ScriptCoord::From::Left, true, +1},
                                          {"right", ScriptCoord::From::Right, true, -1},
                                          {"top", ScriptCoord::From::Top, false, -1},
                                          {"bottom", ScriptCoord::From::Bottom, false, +1}};
        for (const Edge& e : kEdges) {
            const std::string_view p = e.prefix;
            if (!w.starts_with(p)) continue;
            // An x given as "top-60" is refused here, before its distance is read, so the message
            // names the wrong edge and not a bad number.
            if (e.horizontal != horizontal)
                return fail(std::string(horizontal ? "x" : "y") + " cannot be measured from the " + e.prefix + " edge");
            std::string_view rest = w.substr(p.size());
            double v = 0;
            // A bare edge name keeps v at 0, a point exactly on that edge.
            if (!rest.empty()) {
                const char sign = rest.front();
                if ((sign != '+' && sign != '-') || !parseDouble(rest.substr(1), v))
                    return fail("expected " + std::string(p) + (e.sign > 0 ? "+N" : "-N") + " (got \"" + std::string(w) + "\")");
                // The number is parsed without its sign, then negated if the sign points out of
                // the screen: "top-60" has the sign of its edge and gives 60, while "top+60" gives
                // -60, beyond the top edge.
                if ((sign == '+' ? 1 : -1) != e.sign) v = -v;
            }
            out = {e.from, v};
            return true;
        }
        double v = 0;
        if (!parseDouble(w, v))
            return fail(std::string(horizontal ? "x" : "y") + " must be a number or " +
                        (horizontal ? "left+N / right-N" : "top-N / bottom+N") + " (got \"" + std::string(w) + "\")");
        out = {ScriptCoord::From::Centre, v};
        return true;
    }
    bool finger(size_t i, int& out) {
        const std::string_view w = word(i);
        // parseInt must succeed before out is compared. With kScriptFingers at 10 the accepted
        // values are 0 to 9.
        if (!parseInt(w, out) || out < 0 || out >= kScriptFingers)
            return fail("the finger must be 0 to " + std::to_string(kScriptFingers - 1) + " (got \"" + std::string(w) + "\")");
        return true;
    }

private:
    std::vector<std::string_view> words_;
    int number_;
};

// Shared by key and button events. down is set only when the word matches one of the two.
bool downOrUp(LineParser& p, size_t i, bool& down) {
    const std::string_view w = p.word(i);
    if (w == "down") down = true;
    else if (w == "up") down = false;
    else return p.fail("expected down or up (got \"" + std::string(w) + "\")");
    return true;
}

// Joins the table's names with single spaces for the "unknown key" message, so a new table row
// shows up there without further work.
std::string names(const KeyName* table, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += (i ? " " : "") + std::string(table[i].name);
    return s;
}

// The event words after the frame (words 1..); appends one event, or two for a tap.
bool parseEvent(LineParser& p, int64_t frame, int line, std::vector<ScriptEvent>& out) {
    // One event is filled in step by step and pushed only after its whole line has passed, so a
    // refused line adds nothing to out. Word 0 is the frame, word 1 the event name, and arguments
    // start at word 2.
    ScriptEvent e;
    e.frame = frame;
    e.line = line;
    const std::string_view what = p.word(1);
    if (what == "touch") {
        const std::string_view phase = p.word(2);
        if (phase == "down") e.action = ScriptAction::TouchDown;
        else if (phase == "move") e.action = ScriptAction::TouchMove;
        else if (phase == "up") e.action = ScriptAction::TouchUp;
        else if (phase == "cancel") e.action = ScriptAction::TouchCancel;
        else return p.fail("expected touch down, move, up or cancel (got \"" + std::string(phase) + "\")");
        // The phase is checked before the count, so a misspelt phase is reported as such. All four
        // phases need a finger and a position, "up" and "cancel" included.
        if (!p.expectCount(6, "FRAME touch down|move|up|cancel FINGER X Y")) return false;
        if (!p.finger(3, e.finger) || !p.coord(4, e.x, true) || !p.coord(5, e.y, false)) return false;
        out.push_back(e);
        return true;
    }
    if (what == "tap") {
        // "tap X Y" or "tap FINGER X Y": down now, up in the next frame.
        if (p.size() != 4 && p.size() != 5) return p.expectCount(5, "FRAME tap [FINGER] X Y");
        // Index of the X word. "40 tap left+90 top-60" has 4 words, so X is word 2 and the finger
        // stays 0; "40 tap 1 left+90 top-60" has 5, so the finger is word 2 and X is word 3. With
        // any other size, expectCount(5) is sure to fail and says too few or too many.
        const size_t at = p.size() == 5 ? 3 : 2;
        if (p.size() == 5 && !p.finger(2, e.finger)) return false;
        if (!p.coord(at, e.x, true) || !p.coord(at + 1, e.y, false)) return false;
        e.action = ScriptAction::TouchDown;
        out.push_back(e);
        e.action = ScriptAction::TouchUp;
        // A tap at frame 40 pushes events for 40 and 41. If "40 key down left" follows, the list
        // holds 40, 41, 40 until parseInputScript sorts it to 40, 40, 41.
        e.frame = frame + 1;
        out.push_back(e);
        return true;
    }
    if (what == "key" || what == "button") {
        const bool isKey = what == "key";
        bool down = false;
        if (!p.expectCount(4, isKey ? "FRAME key down|up NAME" : "FRAME button down|up NAME") || !downOrUp(p, 2, down))
            return false;
        // Both tables lead to a Key, so nothing later can tell a button from a key: "110 button
        // down a" is stored as KeyDown with Key::Confirm and would be written back as "key down
        // confirm".
        const std::optional<Key> k = isKey ? scriptKeyByName(p.word(3)) : scriptButtonByName(p.word(3));
        if (!k)
            return p.fail("unknown " + std::string(what) + " \"" + std::string(p.word(3)) + "\"; the " + std::string(what) +
                          "s are " + (isKey ? names(kKeys, std::size(kKeys)) : names(kButtons, std::size(kButtons))));
        e.action = down ? ScriptAction::KeyDown : ScriptAction::KeyUp;
        e.key = *k;
        out.push_back(e);
        return true;
    }
    // Both events carry the same frame, so only their order in the list keeps the press ahead of
    // the release. The final sort has to be stable for this reason.
    if (what == "back") {
        if (!p.expectCount(2, "FRAME back")) return false;
        e.key = Key::Back;
        e.action = ScriptAction::KeyDown;
        out.push_back(e);
        e.action = ScriptAction::KeyUp;
        out.push_back(e);
        return true;
    }
    if (what == "tilt") {
        if (!p.expectCount(3, "FRAME tilt DEGREES") || !p.number(2, e.values[0], "the tilt")) return false;
        // The limits themselves are allowed: 90 and -90 pass.
        if (std::fabs(e.values[0]) > 90) return p.fail("the tilt must be between -90 and 90 degrees");
        e.action = ScriptAction::Tilt;
        out.push_back(e);
        return true;
    }
    // The three readings are words 2 to 4. No range is imposed on them here, unlike tilt and axis.
    if (what == "accel") {
        if (!p.expectCount(5, "FRAME accel X Y Z")) return false;
        for (size_t i = 0; i < 3; ++i)
            if (!p.number(2 + i, e.values[i], "an accelerometer reading")) return false;
        e.action = ScriptAction::Accel;
        out.push_back(e);
        return true;
    }
    if (what == "axis") {
        if (!p.expectCount(4, "FRAME axis steer|gas|brake VALUE")) return false;
        const auto* it = std::find(std::begin(kAxisNames), std::end(kAxisNames), p.word(2));
        if (it == std::end(kAxisNames)) return p.fail("expected axis steer, gas or brake (got \"" + std::string(p.word(2)) + "\")");
        // The offset of the match is the enum value: "brake" is at offset 2, which is
        // ScriptAxis::Brake.
        e.axis = ScriptAxis(it - std::begin(kAxisNames));
        if (!p.number(3, e.values[0], "the axis value")) return false;
        // Only steering has a negative side; gas and brake run from 0 to 1.
        const double lo = e.axis == ScriptAxis::Steer ? -1 : 0;
        if (e.values[0] < lo || e.values[0] > 1)
            return p.fail(std::string("axis ") + *it + " must be between " + (lo < 0 ? "-1" : "0") + " and 1");
        e.action = ScriptAction::Axis;
        out.push_back(e);
        return true;
    }
    if (what == "dt") {
        if (!p.expectCount(3, "FRAME dt SECONDS") || !p.number(2, e.values[0], "the frame time")) return false;
        if (e.values[0] < 0 || e.values[0] > 10) return p.fail("the frame time must be between 0 and 10 seconds");
        e.action = ScriptAction::FrameTime;
        out.push_back(e);
        return true;
    }
    // Events that take no arguments share one loop; a new one needs only a row in the list below.
    struct Bare {
        const char* name;
        ScriptAction action;
    };
    for (const Bare b : {Bare{"background", ScriptAction::Background}, Bare{"resume", ScriptAction::Resume},
                         Bare{"end", ScriptAction::End}}) {
        if (what != b.name) continue;
        // The temporary string lives until the call returns, and expectCount copies the usage text
        // into its message, so the pointer is not kept.
        if (!p.expectCount(2, (std::string("FRAME ") + b.name).c_str())) return false;
        e.action = b.action;
        out.push_back(e);
        return true;
    }
    return p.fail("unknown event \"" + std::string(what) +
                  "\"; the events are touch, tap, key, button, back, tilt, accel, axis, background, resume, dt, end");
}

// A header line (its first word is not a frame). True when it was one, whether good or not.
bool parseHeader(LineParser& p, std::string_view rawLine, ScriptHeader& h) {
    // A bad header still returns true, with the reason in p.error; otherwise the caller would try
    // to read the word as a frame number. Repeated header lines are accepted, and the last one
    // replaces the earlier value.
    const std::string_view what = p.word(0);
    // The texts of a recording's header come from a command line; what cannot be written back the
    // same way (control bytes) is refused rather than changed.
    if ((what == "version" || what == "args") &&
        std::any_of(rawLine.begin(), rawLine.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        // A tab is 0x09 and counts as a control character, so it is refused in these two lines
        // even between words.
        p.fail(std::string(what) + ": the text must be printable (no control characters)");
        return true;
    }
    if (what == "seed") {
        uint64_t s = 0;
        if (!p.expectCount(2, "seed N")) return true;
        if (!parseUnsigned(p.word(1), s)) p.fail("the seed must be a non-negative whole number");
        else h.seed = s;
    } else if (what == "version") {
        // One word, quoted as the recorder writes it when it holds spaces, quotes or backslashes.
        std::vector<std::string> words;
        std::string error;
        // Works on the raw line because the parser's own words do not keep a quoted text together.
        // The 7 skips the letters of "version", whose first occurrence is the header word itself.
        if (!splitQuoted(rawLine.substr(rawLine.find("version") + 7), words, error)) p.fail("version: " + error);
        else if (words.size() != 1) p.fail("expected \"version TEXT\"");
        else h.version = std::move(words[0]);
    } else if (what == "screen") {
        int w = 0, hh = 0;
        if (!p.expectCount(3, "screen WIDTH HEIGHT")) return true;
        // Both sizes are checked before either is stored, so the header never holds a new width
        // with an old height.
        if (!parseInt(p.word(1), w) || !parseInt(p.word(2), hh) || w < 1 || hh < 1 || w > 16384 || hh > 16384)
            p.fail("the screen must be two sizes in pixels from 1 to 16384");
        else h.screenWidth = w, h.screenHeight = hh;
    } else if (what == "clock") {
        int64_t utc = 0, offset = 0;
        if (!p.expectCount(3, "clock UTC_TICKS OFFSET_TICKS")) return true;
        // Only the UTC value must not be negative; the offset may be, for places behind UTC.
        if (!parseInt(p.word(1), utc) || !parseInt(p.word(2), offset) || utc < 0) p.fail("the clock must be two whole numbers of ticks");
        else h.clockUtcTicks = utc, h.clockOffsetTicks = offset;
    } else if (what == "store") {
        std::string bytes;
        if (!p.expectCount(2, "store BASE64")) return true;
        // Decodes into a local string first, so h.store stays unset when the text is refused.
        if (!decodeBase64(p.word(1), bytes)) p.fail("the store is not valid base64");
        else h.store = std::move(bytes);
    } else if (what == "args") {
        std::vector<std::string> args;
        std::string error;
        if (!splitQuoted(rawLine.substr(rawLine.find("args") + 4), args, error)) p.fail("args: " + error);
        else h.args = std::move(args);
    } else {
        // No error is set here: the word is simply not a header word, and the caller goes on to
        // read it as a frame.
        return false;
    }
    return true;
}

}  // namespace

// line is left out, so the same event compares equal wherever it was written, also after being
// formatted and parsed again. The doubles are compared exactly, without a tolerance.
bool ScriptEvent::operator==(const ScriptEvent& o) const {
    return frame == o.frame && action == o.action && finger == o.finger && x == o.x && y == o.y && key == o.key &&
           axis == o.axis && values[0] == o.values[0] && values[1] == o.values[1] && values[2] == o.values[2];
}

// Searches from the top, so the first name of a key is its written form. Key::Count is in no row
// and gives nullptr, which callers must check.
const char* scriptKeyName(Key k) {
    for (const KeyName& n : kKeys)
        if (n.key == k) return n.name;
    return nullptr;
}

// The match is exact and case matters: "Left" is not found.
std::optional<Key> scriptKeyByName(std::string_view name) {
    for (const KeyName& n : kKeys)
        if (name == n.name) return n.key;
    return std::nullopt;
}

std::optional<Key> scriptButtonByName(std::string_view name) {
    for (const KeyName& n : kButtons)
        if (name == n.name) return n.key;
    return std::nullopt;
}

ScriptParseResult parseInputScript(std::string_view text, size_t maxBytes) {
    ScriptParseResult r;
    if (text.size() > maxBytes) {
        // The shift divides by 1048576 and rounds down, so the default limit reads as 64 MB.
        r.error = "the script is larger than " + std::to_string(maxBytes >> 20) + " MB";
        return r;
    }
    // Starting at 0 lets a script open with a relative line: "+30" becomes frame 30, while "+0"
    // gives frame 0 and is refused.
    int64_t lastFrame = 0;
    int number = 0;
    for (size_t pos = 0; pos <= text.size() && r.error.empty();) {
        // Without a further newline find returns npos, and min turns that into the end of the
        // text. In "seed 7\n30 back", 14 bytes long, nl is 6 for the first line and 14 for the
        // second, which then ends the loop.
        const size_t nl = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++number;
        // Accepts Windows line ends. A carriage return left in place would count as a control
        // character in "version" and "args" lines.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = stripComment(line);
        LineParser p(line, number);
        if (p.empty()) {
            if (nl == text.size()) break;
            continue;
        }
        if (parseHeader(p, line, r.script.header)) {
            r.error = p.error;
        } else {
            // FRAME or +DELTA
            std::string_view f = p.word(0);
            const bool relative = f.starts_with('+');
            if (relative) f.remove_prefix(1);
            int64_t n = 0;
            // Absolute frames start at 1, but +0 is allowed and means the same frame as the line
            // before. Capping n at kMaxFrame before the addition keeps lastFrame + n far inside
            // int64_t.
            if (!parseInt(f, n) || n < (relative ? 0 : 1) || n > kMaxFrame) {
                p.fail(std::string("expected a frame number (1 or more), +N or a header word (got \"") + std::string(p.word(0)) + "\")");
            } else {
                // After an event at 30, "+6" is 36. lastFrame moves only when an event line
                // succeeds, and a tap leaves it at the press, so +1 after a tap at 40 is 41, the
                // frame of its release.
                const int64_t frame = relative ? lastFrame + n : n;
                if (frame < 1) p.fail("+N before the first frame");
                else if (frame < lastFrame) p.fail("frame " + std::to_string(frame) + " comes before frame " + std::to_string(lastFrame) + " above it");
                else if (frame > kMaxFrame) p.fail("the frame number is too large");
                else if (p.size() < 2) p.fail("an event is missing after the frame number");
                else if (parseEvent(p, frame, number, r.script.events)) lastFrame = frame;
            }
            r.error = p.error;
        }
        if (nl == text.size()) break;
    }
    if (!r.error.empty()) {
        // Drops the lines read before the error, so a failed result carries no half-read script.
        r.script = {};
        return r;
    }
    // A tap's release lands in the next frame, behind events written later for the tap's own frame.
    std::stable_sort(r.script.events.begin(), r.script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return r;
}

}  // namespace cc
