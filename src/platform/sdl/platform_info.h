#pragma once
// Device facts the game asks for: the system language, the device model and the OS text.

#include <string>
#include <string_view>

namespace cc {

// The language name of an ISO 639 code with an optional ISO 3166 country ("zh", "CN"), in the
// game's spelling ("Chinese", "Brazilian_Portuguese"); "Unknown" for a language it has no name for.
std::string languageNameForLocale(std::string_view language, std::string_view country);

// From SDL's preferred locales; "Unknown" when the system tells none.
std::string systemLanguageName();
// The machine's product name where the system reports one (DMI on Linux), else "Desktop".
std::string deviceModelName();
// Platform and kernel release, e.g. "Linux 6.1.0-18-amd64".
std::string operatingSystemName();

}  // namespace cc
