#pragma once

namespace cc {

// The body of the consent screen.
struct ConstantData {
    static const char* const AgreeString;
};

}  // namespace cc
