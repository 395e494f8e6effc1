/*
 * Keeps track of failed lookups: reportMissing records the path before printing, so missing_ fills
 * even while debug reports are off.
 */
#include "platform/engine/resources.h"

#include <string>

#include "platform/engine/log.h"

namespace cc {

void Resources::reportMissing(std::string_view path) {
    recordMissing(path);
    debugReport(std::string("missing resource \"") + std::string(path) + "\"");
}

void Resources::recordMissing(std::string_view path) {
    for (const std::string& m : missing_)
        if (m == path) return;
    missing_.emplace_back(path);
}

}  // namespace cc
