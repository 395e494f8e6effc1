#pragma once
// A text resource (the localisation dictionary "Localization"): UTF-8 bytes as content made them.

#include <string>

namespace cc {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace cc
