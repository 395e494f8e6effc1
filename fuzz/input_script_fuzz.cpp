// Input scripts and recordings are text anyone can write or edit: the parser must take any bytes
// without failing, refuse with one "line N: ..." line, and whatever it accepts must come back the
// same through formatInputScript and a second parse. The first byte scales the size limit, so
// texts just over and under the limit are both tried.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/script/input_script.h"

// A failed property names itself before the fuzzer reports the crash.
#define check(ok)                                                                           \
    do {                                                                                    \
        if (!(ok)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #ok); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

namespace {

bool oneLine(std::string_view s) {
    for (char ch : s)
        if (ch == '\n' || ch == '\r') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // 0: the parser's own limit; otherwise a limit around the text's length.
    const size_t limit = data[0] == 0 ? cc::kMaxScriptBytes : text.size() + (data[0] % 5) - 2;
    const cc::ScriptParseResult r = cc::parseInputScript(text, limit);
    if (text.size() > limit) check(!r.ok());
    if (!r.ok()) {
        check(oneLine(r.error));
        return 0;
    }
    for (const cc::ScriptEvent& e : r.script.events) {
        check(e.frame >= 1);
        check(e.finger >= 0 && e.finger < cc::kScriptFingers);
    }
    const std::string written = cc::formatInputScript(r.script);
    const cc::ScriptParseResult again = cc::parseInputScript(written);
    check(again.ok());
    check(again.script.events.size() == r.script.events.size());
    for (size_t i = 0; i < r.script.events.size(); ++i) check(again.script.events[i] == r.script.events[i]);
    check(again.script.header.seed == r.script.header.seed);
    check(again.script.header.args == r.script.header.args);
    check(again.script.header.store == r.script.header.store);
    check(cc::formatInputScript(again.script) == written);
    return 0;
}
