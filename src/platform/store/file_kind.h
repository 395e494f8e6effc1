#pragma once
// Names the kind of a file for messages that tell the player what is in the way: "a named pipe",
// "a directory", ... from a stat mode.

#include <sys/types.h>

#include <string>

namespace cc {

std::string fileKindName(mode_t mode);

}  // namespace cc
