/*
 * Screens addresses by lowercase prefix, after rejecting whitespace, quotes, backticks, angle
 * brackets and backslashes anywhere.
 */
#include "platform/engine/host.h"

namespace cc {

bool isOpenableUrl(std::string_view url) {
    if (url.find_first_of(" \t\r\n\"'`<>\\") != std::string_view::npos) return false;
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace cc
