// The preference file parser reads whatever is on disk: it must never fail, and whatever it
// accepts must come back unchanged through a write and a second read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/preference_file.h"

using cc::PreferenceFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = PreferenceFile::parse(text);
    if (!parsed) return 0;
    const std::string written = PreferenceFile::serialize(*parsed);
    const auto again = PreferenceFile::parse(written);
    if (!again || *again != *parsed) std::abort();
    if (PreferenceFile::serialize(*again) != written) std::abort();
    return 0;
}
