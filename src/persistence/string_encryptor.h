#pragma once
// The two keys of the mirrored layer: every protected pair is stored once scrambled with the
// primary key and once with the control key.

#include <optional>
#include <string>
#include <string_view>

namespace cc {

class StringEncryptor {
public:
    // Nine lower-case letters each, different from each other. Fixed for the life of the game:
    // changing either makes every mirrored entry on every device read as absent (orphans every
    // saved game).
    static constexpr std::string_view kPrimaryKey = "tdiqulrah";
    static constexpr std::string_view kControlKey = "sbfjkxwco";

    // Nothing when the text has characters the scrambling cannot carry (see Encode).
    static std::optional<std::string> EncryptStr(std::string_view s);
    static std::string DecryptStr(std::string_view s);
    static std::optional<std::string> EncryptStrControl(std::string_view s);
    static std::string DecryptStrControl(std::string_view s);
};

}  // namespace cc
