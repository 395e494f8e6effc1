// The command line comes from anyone: the parser must take any arguments (split here at NUL bytes,
// as the system hands them over), and a refusal must be one line with no control byte in it, so a
// value cannot rewrite the terminal or forge a second message.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

// A failed property names itself before the fuzzer reports the crash.
#define check(ok)                                                                           \
    do {                                                                                    \
        if (!(ok)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #ok); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

// The game's names come from its location recipes; the parser is fuzzed with the six.
std::vector<std::string> cc::levelNames() { return {"SUBURB", "DESERT", "SNOW", "CITY_NIGHT", "RAINY", "AUTUMN"}; }

namespace {

bool printable(std::string_view s) {
    for (char ch : s)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const cc::ParseResult r = cc::parseCommandLine(args);
    if (!r.ok()) {
        check(printable(r.error));
        check(r.error.size() < 1000);
        return 0;
    }
    const cc::Options& o = r.options;
    check(!(o.windowed && o.fullscreen));
    check(!(o.race && !o.scene.empty()));
    check(o.width == 0 || (o.width >= 160 && o.height >= 120 && o.width <= 16384 && o.height <= 16384));
    check(o.car == 0 || (o.car >= 1 && o.car <= 39));
    check(o.frames == -1 || o.frames > 0);
    check(o.seconds == -1 || o.seconds > 0);
    for (const std::string& a : args) check(printable(cc::printableArgument(a)));
    return 0;
}
