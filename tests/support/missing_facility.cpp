/*
 * Looks a facility up in a comma-separated variable, read again at every call.
 */
#include "support/missing_facility.h"

#include <cstdlib>
#include <string_view>

namespace cc::test {

bool mayBeMissing(const char* facility) {
    const char* allowed = std::getenv("CC_TEST_ALLOW_MISSING");
    if (!allowed) return false;
    const std::string_view list(allowed), wanted(facility);
    // Items match exactly, spaces included: in "gl, audio" the second item is " audio", which does
    // not match audio.
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, end - start);
        if (item == wanted || item == "all") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace cc::test
