#pragma once
// The text form of the device preference store: one header line, one "key=value" line per entry
// in key order, one closing line. Keys and values may hold any bytes: control bytes, DEL, "\" and
// "=" are written as \xHH, everything else (UTF-8 included) as is, so the file stays readable and
// hand-editable. A file that lacks the header or the closing line, has a malformed line, a bad
// escape or a key twice does not parse, so a cut-off or garbled file is never half-loaded.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cc {

using PreferenceMap = std::map<std::string, std::string, std::less<>>;

class PreferenceFile {
public:
    static constexpr std::string_view kHeader = "closecall-preferences 1";
    static constexpr std::string_view kTrailer = "end";
    static constexpr size_t kMaxFileBytes = 64u << 20;  // a larger file is not ours

    static std::string serialize(const PreferenceMap& entries);
    // The entries, or nothing when the text is not a whole, well-formed preference file. Lines may
    // end in "\r\n" (an editor's doing); the last line may lack its newline.
    static std::optional<PreferenceMap> parse(std::string_view text);

    static std::string escape(std::string_view raw);
    static std::optional<std::string> unescape(std::string_view escaped);
};

}  // namespace cc
