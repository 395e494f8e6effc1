#pragma once
// Diagnostics. debugReport() prints only in debug builds (and tests), once per distinct message.

#include <string_view>

namespace cc {

void logWarning(std::string_view message);            // always, to stderr
void debugReport(std::string_view message);           // debug builds only, once per message
void setDebugReports(bool on);                        // tests and --verbose turn reports on
bool debugReportsEnabled();

}  // namespace cc
