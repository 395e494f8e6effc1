/*
 * Holds the text side of the run summary: each value is first turned into a piece of JSON, then
 * toJson joins the pieces in a fixed key order. Empty optionals become null, so the fixed keys are
 * present in every summary whether or not a race ran. Two helpers copy the engine's and the race's
 * figures in beforehand.
 */
#include "tools/run_summary.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine/world.h"
#include "tools/race_run_stats.h"

namespace cc {

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    // Read as unsigned so that the bytes of UTF-8 characters, 0x80 and up, are not negative: they
    // would otherwise pass the control character test below. They are copied through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

namespace {
// Whole numbers in full; others in the shortest text (6 to 9 significant digits) that reads back
// as the same float: the run's statistics are floats, so a score of 1234567 keeps its digits and
// 0.3 shows no float noise. to_chars ignores the process locale, so the decimal point is always ".".
std::string num(double v) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[64];
    char* end = buf;
    // Fixed notation keeps 1234567 from turning into 1.23457e+06. Below the limit that is at most
    // 16 digits and a sign, so the buffer suffices.
    if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0)  // 2^53: every whole double is exact
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0).ptr);
    // A float 0.3 arrives as the double 0.3000000119; six digits give 0.3, which reads back as the
    // same float, so the loop stops at once. Nine digits are enough for any float, so the last
    // round needs no fallback.
    for (int digits = 6; digits <= 9; ++digits) {
        end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits).ptr;
        float back = 0;
        std::from_chars(buf, end, back);
        if (back == float(v)) break;
    }
    return std::string(buf, end);
}
template <class T>
std::string opt(const std::optional<T>& v) {
    if (!v) return "null";
    // bool has to be tested before the integral case, because it is an integral type too and would
    // print as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) return *v ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::string>) return jsonString(*v);
    else if constexpr (std::is_integral_v<T>) return std::to_string(*v);
    else return num(double(*v));
}
}  // namespace

std::string jsonNumber(double v) { return num(v); }

std::string RunSummary::toJson() const {
    // A vector of pairs, not a map, so the keys come out in the order listed. The second member
    // must already be valid JSON, since it is written without quoting.
    std::vector<std::pair<std::string, std::string>> kv = {
        {"scene", jsonString(scene)},
        {"mode", opt(mode)},
        {"level", opt(level)},
        {"twoWay", opt(twoWay)},
        {"score", opt(score)},
        {"distance", opt(distance)},
        {"closeOvertakes", opt(closeOvertakes)},
        {"maxCombo", opt(maxCombo)},
        {"crashes", opt(crashes)},
        {"topSpeed", opt(topSpeed)},
        {"cashEarned", opt(cashEarned)},
        {"totalMoney", opt(totalMoney)},
        {"trafficSpawned", opt(trafficSpawned)},
        {"gameOver", opt(gameOver)},
        {"frames", std::to_string(frames)},
        {"physicsSteps", std::to_string(physicsSteps)},
        {"gameSeconds", num(gameSeconds)},
        {"wallSeconds", num(wallSeconds)},
        {"frameMsMedian", opt(frameMsMedian)},
        {"frameMsP99", opt(frameMsP99)},
        {"fps", opt(fps)},
    };
    // Nothing checks for duplicates: an extra key that repeats a fixed one would appear twice in
    // the object.
    kv.insert(kv.end(), extra.begin(), extra.end());
    std::string out = "{\n";
    for (size_t i = 0; i < kv.size(); ++i)
        out += "  " + jsonString(kv[i].first) + ": " + kv[i].second + (i + 1 < kv.size() ? ",\n" : "\n");
    return out + "}\n";
}

// Leaves wallSeconds alone, as the world's clock supplies only game time; the caller has to set
// it.
void fillEngineSummary(const World& world, RunSummary& s) {
    s.scene = world.scenes().currentSceneName();
    s.frames = world.time().frameCount;
    s.physicsSteps = world.time().physicsStepCount;
    s.gameSeconds = world.time().time;
}

}  // namespace cc

namespace cc {

void fillRaceSummary(const RaceRunStats& stats, RunSummary& s) {
    // Returning early keeps the optionals empty, so no race reads as null while a race without
    // crashes reads as 0.
    if (!stats.raced) return;
    s.distance = stats.distance;
    s.topSpeed = stats.topSpeed;
    s.closeOvertakes = stats.closeOvertakes;
    s.crashes = stats.crashes;
    s.trafficSpawned = stats.trafficSpawned;
}

}  // namespace cc
