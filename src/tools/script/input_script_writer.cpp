// formatInputScript: the text form of a script, as recordings are written.

#include "tools/script/input_script.h"
#include "tools/script/script_text.h"

namespace cc {

namespace {

// The text must read back through LineParser::coord to the same value. Negative numbers bring
// their own minus, others get a plus after an edge name: 90 from the left is "left+90".
std::string coordText(const ScriptCoord& c) {
    const std::string v = formatDouble(c.units);
    const std::string signedV = c.units < 0 ? v : "+" + v;
    switch (c.from) {
        case ScriptCoord::From::Centre: return v;
        case ScriptCoord::From::Left: return "left" + signedV;
        case ScriptCoord::From::Bottom: return "bottom" + signedV;
        // Towards the centre is written as minus from the right and top edges.
        case ScriptCoord::From::Right: return "right" + coordText({ScriptCoord::From::Left, -c.units}).substr(4);
        // Borrows the signed form of the left edge with the value negated, then cuts off the four
        // letters of "left": 60 from the top becomes "left-60", then "-60", then "top-60".
        case ScriptCoord::From::Top: return "top" + coordText({ScriptCoord::From::Left, -c.units}).substr(4);
    }
    return v;
}

std::string eventText(const ScriptEvent& e) {
    // Indexed by the ScriptAxis value, so the order must follow the enum.
    static constexpr const char* kAxes[] = {"steer", "gas", "brake"};
    // Shared by the four touch cases, in the order parseEvent expects: finger, x, y.
    const std::string touch = std::to_string(e.finger) + " " + coordText(e.x) + " " + coordText(e.y);
    switch (e.action) {
        case ScriptAction::TouchDown: return "touch down " + touch;
        case ScriptAction::TouchMove: return "touch move " + touch;
        case ScriptAction::TouchUp: return "touch up " + touch;
        case ScriptAction::TouchCancel: return "touch cancel " + touch;
        case ScriptAction::KeyDown:
        case ScriptAction::KeyUp: {
            const char* name = scriptKeyName(e.key);
            // The fallback avoids building a string from a null pointer. "?" is not a key name the
            // parser accepts.
            return std::string("key ") + (e.action == ScriptAction::KeyDown ? "down " : "up ") + (name ? name : "?");
        }
        case ScriptAction::Tilt: return "tilt " + formatDouble(e.values[0]);
        case ScriptAction::Accel:
            return "accel " + formatDouble(e.values[0]) + " " + formatDouble(e.values[1]) + " " + formatDouble(e.values[2]);
        case ScriptAction::Axis: return std::string("axis ") + kAxes[int(e.axis)] + " " + formatDouble(e.values[0]);
        case ScriptAction::Background: return "background";
        case ScriptAction::Resume: return "resume";
        case ScriptAction::FrameTime: return "dt " + formatDouble(e.values[0]);
        case ScriptAction::End: return "end";
    }
    return "end";
}

}  // namespace

// Writes only the header fields that are set, so reading the text back leaves the others at their
// defaults.
std::string formatInputScript(const InputScript& script) {
    const ScriptHeader& h = script.header;
    std::string out = "# Close Call input recording: FRAME EVENT per line (see the README, \"Input scripts\")\n";
    if (!h.version.empty()) out += "version " + quoteWord(h.version) + "\n";
    if (h.seed) out += "seed " + std::to_string(*h.seed) + "\n";
    // An empty list still writes the bare word "args", which keeps it apart from a header without
    // one.
    if (h.args) {
        out += "args";
        for (const std::string& a : *h.args) out += " " + quoteWord(a);
        out += "\n";
    }
    if (h.screenWidth > 0) out += "screen " + std::to_string(h.screenWidth) + " " + std::to_string(h.screenHeight) + "\n";
    if (h.clockUtcTicks) out += "clock " + std::to_string(*h.clockUtcTicks) + " " + std::to_string(h.clockOffsetTicks) + "\n";
    // Base64 keeps any bytes, newlines included, in the single word that parseHeader expects.
    if (h.store) out += "store " + encodeBase64(*h.store) + "\n";
    for (const ScriptEvent& e : script.events) {
        // Such an event has no name to write, and one unknown key would make the parser refuse the
        // whole text.
        if (e.key == Key::Count && (e.action == ScriptAction::KeyDown || e.action == ScriptAction::KeyUp)) continue;
        // Events must already be in frame order, because the parser refuses a frame lower than the
        // one above it.
        out += std::to_string(e.frame) + " " + eventText(e) + "\n";
    }
    return out;
}

}  // namespace cc
