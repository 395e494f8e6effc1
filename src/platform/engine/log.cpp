/*
 * Writes diagnostics to stderr; debugReport first consults a process-wide flag whose default
 * depends on NDEBUG.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace cc {

namespace {
#ifdef NDEBUG
bool gReports = false;
#else
bool gReports = true;
#endif
}  // namespace

void logWarning(std::string_view message) {
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "closecall: %.*s\n", int(message.size()), message.data());
}

void debugReport(std::string_view message) {
    if (!gReports) return;
    static std::unordered_set<std::string> seen;
    // Messages suppressed while reports are off are not remembered, so they can still print later.
    if (!seen.insert(std::string(message)).second) return;
    std::fprintf(stderr, "closecall (debug): %.*s\n", int(message.size()), message.data());
}

void setDebugReports(bool on) { gReports = on; }
bool debugReportsEnabled() { return gReports; }

}  // namespace cc
