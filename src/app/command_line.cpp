/*
 * Turns the argument list into one Options value, or into the text of the first mistake found.
 * parseCommandLine works in two stages: a loop matches each argument against a table of flags and
 * a table of options with values, whose setters check the text and store it; then checks on the
 * finished Options refuse combinations that don't fit. Because those come after the loop, they
 * don't depend on the order of the options. Values and unknown options go through
 * printableArgument before they enter a message, and mode and level names in messages come from
 * the lists the setters compare with.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <span>

namespace cc {

// runGame indexes this with int(gameMode) for the summary and --mode compares against it, so order
// and spelling both matter. usageText spells the modes out itself, so a new one has to be added
// there as well.
const char* const kGameModeNames[5] = {"SPRINT", "TIME_ATTACK", "RELAX", "DAILY", "POLICE"};

namespace {

// Accepts only a string that is a number from its first character to its last: "12a" stops early,
// " 12" and "+12" don't start, and a value too large for T fails. After a failure out may still
// have been written (12 for "12a"), so callers must look at the result first.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

template <class Name>
bool oneOf(const std::string& v, std::span<const Name> names) {
    for (const Name& n : names)
        if (v == n) return true;
    return false;
}

// The last separator can differ so that a list reads as a sentence: with " or " three names give
// "A, B or C". A single name gets no separator, because the first position is tested before the
// last.
template <class Name>
std::string joined(std::span<const Name> names, const char* last = ", ") {
    std::string s;
    for (size_t i = 0; i < names.size(); ++i)
        s += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + std::string(names[i]);
    return s;
}

}  // namespace

std::string printableArgument(std::string_view s) {
    static constexpr size_t kShown = 200;  // a runaway argument is cut, the line stays readable
    static constexpr char kHex[] = "0123456789abcdef";
    // The cut moves back while the first dropped byte is a UTF-8 continuation byte, so no
    // character is split. If a three-byte character starts at byte 199, s[200] is a continuation
    // byte, shown drops to 199 and the whole character is left out.
    size_t shown = std::min(s.size(), kShown);
    while (shown < s.size() && shown > 0 && (static_cast<unsigned char>(s[shown]) & 0xC0) == 0x80) --shown;
    std::string out;
    for (size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f || c == '\\' || c == '"') {
            out += c == '\\' || c == '"' ? std::string{'\\', char(c)} : std::string{'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        } else {
            out += char(c);
        }
    }
    if (shown < s.size()) out += "...";
    return out;
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of the result that still holds the options set before the mistake, so callers
    // have to test ok() before using them.
    auto fail = [&](std::string msg) {
        if (r.error.empty()) r.error = std::move(msg);
        return r;
    };

    // Options that take a value, each with its check.
    using Setter = std::function<std::string(const std::string&)>;
    struct ValueOption {
        const char* name;
        Setter set;  // returns an error text, empty when accepted
    };
    // An option that keeps its text as given: refused when empty, or when it lacks the suffix asked for.
    auto text = [&o](std::string Options::*field, const char* expects, std::string_view suffix = {}) -> Setter {
        return [&o, field, expects, suffix](const std::string& v) -> std::string {
            // The size test makes the suffix alone not enough: ".png" has 4 characters and is
            // refused, "a.png" has 5 and passes. With no suffix it refuses just the empty string.
            if (v.size() <= suffix.size() || !v.ends_with(suffix)) return expects;
            o.*field = v;
            return "";
        };
    };
    const ValueOption valued[] = {
        {"--size", [&](const std::string& v) -> std::string {
             const size_t x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h))
                 return "expects WIDTHxHEIGHT in pixels, for example 1280x720";
             if (w < 160 || h < 120 || w > 16384 || h > 16384) return "must be between 160x120 and 16384x16384";
             // Nothing is stored until both numbers pass, so a width other than 0 means a size was
             // given; the --replay check and makeHost rely on that.
             o.width = w;
             o.height = h;
             return "";
         }},
        {"--data-dir", text(&Options::dataDir, "expects a directory")},
        {"--scene", text(&Options::scene, "expects a scene name")},
        {"--mode", [&](const std::string& v) -> std::string {
             const std::span<const char* const> modes(kGameModeNames);
             if (!oneOf(v, modes)) return "expects one of " + joined(modes);
             o.mode = v;
             o.race = true;
             return "";
         }},
        {"--level", [&](const std::string& v) -> std::string {
             const std::vector<std::string> names = levelNames();
             // The span only points at the strings, so the returned list needs a local that
             // outlives it.
             const std::span<const std::string> levels(names);
             if (!oneOf(v, levels)) return "expects one of " + joined(levels);
             o.level = v;
             o.race = true;
             return "";
         }},
        {"--car", [&](const std::string& v) -> std::string {
             int id = 0;
             // 0 must be refused because Options uses it for no car chosen.
             if (!parseNumber(v, id) || id < 1 || id > 39) return "expects a car ID from 1 to 39";
             o.car = id;
             return "";
         }},
        {"--seconds", [&](const std::string& v) -> std::string {
             double s = 0;
             // from_chars also reads "inf" and "nan", which isfinite turns away.
             if (!parseNumber(v, s) || !std::isfinite(s) || s <= 0) return "expects a positive number of seconds";
             o.seconds = s;
             return "";
         }},
        {"--call", [&](const std::string& v) -> std::string {
             // The first ':' and the last '@' are the borders, so the argument may contain both.
             // Menu:Open=a@b@30 has them at 4 and 13, giving object Menu, handler text Open=a@b
             // and frame 30; the first '=' then splits that text into Open and a@b.
             const size_t colon = v.find(':'), at = v.rfind('@');
             if (colon == std::string::npos || at == std::string::npos || colon == 0 || at < colon + 2)
                 return "expects OBJECT:HANDLER[=ARG]@FRAME";
             Options::Call c;
             c.object = v.substr(0, colon);
             std::string handler = v.substr(colon + 1, at - colon - 1);
             if (const size_t eq = handler.find('='); eq != std::string::npos) {
                 c.arg = handler.substr(eq + 1);
                 handler.resize(eq);
             }
             c.handler = handler;
             // The name is tested after the split, because in A:=x@5 the text between the borders
             // isn't empty but the handler is.
             if (c.handler.empty() || !parseNumber(v.substr(at + 1), c.frame) || c.frame < 0)
                 return "expects OBJECT:HANDLER[=ARG]@FRAME";
             o.calls.push_back(std::move(c));
             return "";
         }},
        {"--tap", [&](const std::string& v) -> std::string {
             const size_t comma = v.find(','), at = v.rfind('@');
             Options::Tap t;
             // at < comma is tested before the cuts because the length at - comma - 1 would
             // otherwise wrap around. In 10,-20@30 the comma is at 2 and the '@' at 6, so Y is the
             // 3 characters from position 3.
             if (comma == std::string::npos || at == std::string::npos || at < comma || !parseNumber(v.substr(0, comma), t.x) ||
                 !parseNumber(v.substr(comma + 1, at - comma - 1), t.y) || !parseNumber(v.substr(at + 1), t.frame) || t.frame < 0)
                 return "expects X,Y@FRAME";
             if (!std::isfinite(t.x) || !std::isfinite(t.y)) return "expects finite numbers X and Y in X,Y@FRAME";
             o.taps.push_back(t);
             return "";
         }},
        {"--frames", [&](const std::string& v) -> std::string {
             int64_t n = 0;
             if (!parseNumber(v, n) || n <= 0) return "expects a positive whole number of frames";
             o.frames = n;
             return "";
         }},
        {"--seed", [&](const std::string& v) -> std::string {
             uint64_t s = 0;
             // A minus sign fails here because from_chars takes none for unsigned types. The field
             // is an optional, so seed 0 differs from no seed.
             if (!parseNumber(v, s)) return "expects a non-negative whole number";
             o.seed = s;
             return "";
         }},
        {"--screenshot", text(&Options::screenshot, "expects a file name ending in .png", ".png")},
        {"--audio-capture", text(&Options::audioCapture, "expects a file name ending in .wav", ".wav")},
        {"--input", text(&Options::input, "expects an input script file")},
        {"--record", text(&Options::record, "expects a file for the recording")},
        {"--replay", text(&Options::replay, "expects a recording made with --record")},
        {"--summary", text(&Options::summary, "expects a file name or - for standard output")},
    };
    struct FlagOption {
        const char* name;
        bool* target;
    };
    const FlagOption flags[] = {
        {"--windowed", &o.windowed}, {"--fullscreen", &o.fullscreen}, {"--headless", &o.headless},
        {"--race", &o.race},         {"--two-way", &o.twoWay},        {"--bot", &o.bot},
        {"--verbose", &o.verbose},   {"--help", &o.help},             {"--version", &o.version},
        {"--uncapped", &o.uncapped},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string inlineValue;
        bool hasInline = false;
        if (arg.starts_with("--")) {
            // Only the first '=' separates name and value, so --call=Menu:Open=3@10 keeps
            // Menu:Open=3@10 whole. hasInline is needed beside the text because --seed= has an
            // empty value that must be refused, not replaced by the next argument.
            if (const size_t eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        if (arg == "-h") arg = "--help";
        bool known = false;
        for (const FlagOption& f : flags)
            if (arg == f.name) {
                // --bot=0 is an error, so it can't switch the bot on by mistake.
                if (hasInline) return fail(printableArgument(arg) + " takes no value");
                *f.target = true;
                known = true;
            }
        if (known) {
            if (arg == "--two-way") o.race = true;
            continue;
        }
        for (const ValueOption& v : valued)
            if (arg == v.name) {
                known = true;
                std::string value;
                // The next argument is taken as it is, even if it begins with a dash, which lets
                // --summary - through. Advancing i keeps the loop from reading the value as an
                // option.
                if (hasInline) value = inlineValue;
                else if (i + 1 < args.size()) value = args[++i];
                else return fail(arg + " needs a value");
                if (std::string e = v.set(value); !e.empty())
                    return fail(arg + " " + e + " (got \"" + printableArgument(value) + "\")");
            }
        // args[i] is still the unknown argument as typed, with any =value, since i moves on only
        // for a known option.
        if (!known) return fail("unknown option \"" + printableArgument(args[i]) + "\" (try --help)");
    }
    if (o.windowed && o.fullscreen) return fail("--windowed and --fullscreen cannot be used together");
    // With --scene, --car opens the garage at that car; otherwise it picks the race's car.
    if (o.car && o.scene.empty()) o.race = true;
    if (o.car && !o.scene.empty() && o.scene != "carselect_new")
        return fail("--car goes with --race, or with --scene carselect_new to open the garage at that car");
    // --car alone doesn't lead here: it sets race only when no scene is given.
    if (o.race && !o.scene.empty()) return fail("--scene cannot be combined with --race, --mode, --level or --two-way");
    if (o.twoWay && !o.mode.empty() && o.mode != "SPRINT") return fail("--two-way is only played in --mode SPRINT");
    if (!o.replay.empty()) {
        // The recording says how its run was started; only where the results go may be added.
        const Options d;
        // Mode, level, two-way and a car without a scene have already set race by now, so the one
        // flag covers them; this must stay after those rules. Seconds and frames are compared with
        // a fresh Options since their unset value is -1, and a seed counts as given even when it
        // is 0.
        const bool shaped = o.race || !o.scene.empty() || o.bot || o.seconds != d.seconds || o.frames != d.frames ||
                            o.seed || o.width || !o.input.empty() || !o.calls.empty() || !o.taps.empty();
        if (shaped)
            return fail("--replay takes the run's options from the recording; with it give only --headless, --windowed, "
                        "--fullscreen, --uncapped, --summary, --screenshot, --audio-capture, --record, --data-dir or --verbose");
    }
    return r;
}

std::string usageText() {
    // The level names are spliced between two raw strings, so the help follows levelNames(), while
    // the car range and mode names in it are kept by hand.
    const std::vector<std::string> names = levelNames();
    const std::string levels = joined(std::span<const std::string>(names), " or ");
    return R"(Usage: closecall [options]

Close Call (极速超车): an endless traffic racer. With no options the game opens a window at its
first scene; progress is kept in the data directory.

Display
  --windowed            open in a window (the default on a desktop)
  --fullscreen          open full screen (F11 toggles while playing)
  --size WxH            window size in pixels, e.g. 1280x720
  --headless            no window and no sound: a simulated 60 fps clock, as fast as the CPU allows

Where to start
  --scene NAME          start at the scene NAME
  --race                start a race straight away, with:
    --mode MODE         SPRINT, TIME_ATTACK, RELAX, DAILY or POLICE
    --level LEVEL       )" + levels + R"(
    --car ID            car ID 1..39 (with --scene carselect_new: the garage opens at that car)
    --two-way           the endless mode on a two-way road
  --bot                 the autopilot drives the player's car

Runs for tests and tools
  --seconds S           stop after S seconds, paused ones too (headless: 60 frames a second);
                        a headless race without --input also stops once its game-over table
                        shows its buttons
  --frames N            stop after N frames (the same early stop)
  --seed N              seed the random generator (runs with the same seed repeat exactly)
  --screenshot F.png    write the last rendered frame to F.png
  --summary FILE|-      write a JSON summary of the run to FILE, or - for standard output
  --audio-capture F.wav write the run's sound to F.wav (headless: mixed in step with the
                        simulated clock; in a window: OpenAL's wave output instead of the speakers)
  --data-dir DIR        keep progress in DIR instead of the user's preference folder
  --call O:H[=A]@N      at frame N call handler H on the scene object O (as its button would),
                        with A an object's name, a number or a text (repeatable)
  --tap X,Y@N           at frame N touch the screen at X,Y interface units from its centre (y up)
                        and let go at the next frame (repeatable)
  --uncapped            draw frames back to back, without vsync or the 60 fps pacing (measuring)
  --verbose             print diagnostic reports

Input scripts and recordings (the format is in the README, "Input scripts")
  --input FILE          play the input script FILE into the game (with --bot, the bot drives too)
  --record FILE         write every input of the run to FILE, with the seed, options and version
  --replay FILE         run a recording again: its seed, options and starting progress (kept in a
                        temporary folder unless --data-dir names an empty one)

  --help                show this text
  --version             show the version
Mistakes on the command line print one line on standard error and exit with code 2.
)";
}

}  // namespace cc
