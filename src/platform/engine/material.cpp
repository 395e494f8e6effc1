/*
 * Named values sit in small lists of pairs searched from the front; the setters overwrite a
 * matching entry or append a new one, so a key set through them occurs once.
 */
#include "platform/engine/material.h"

namespace cc {

float Material::getFloat(std::string_view key, float fallback) const {
    for (auto& [k, v] : floats)
        if (k == key) return v;
    return fallback;
}

void Material::setFloat(std::string_view key, float v) {
    for (auto& [k, val] : floats)
        if (k == key) {
            val = v;
            return;
        }
    floats.emplace_back(std::string(key), v);
}

// Tells a stored value from a fallback, which getFloat cannot do when the two are equal.
bool Material::hasFloat(std::string_view key) const {
    for (auto& kv : floats)
        if (kv.first == key) return true;
    return false;
}

Vec4 Material::getVector(std::string_view key, Vec4 fallback) const {
    for (auto& [k, v] : vectors)
        if (k == key) return v;
    return fallback;
}

void Material::setVector(std::string_view key, const Vec4& v) {
    for (auto& [k, val] : vectors)
        if (k == key) {
            val = v;
            return;
        }
    vectors.emplace_back(std::string(key), v);
}

}  // namespace cc
