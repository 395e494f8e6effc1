#pragma once
// Runs the game for a parsed command line: picks the host, registers the content, loads the first
// scene and runs the loop until the player quits or a --frames / --seconds limit is reached.

#include "app/command_line.h"

namespace cc {

// Returns the process exit code: 0 after a normal end, 1 when the host cannot start, 2 for a
// request the game cannot carry out (an unknown scene).
int runGame(const Options& options);

}  // namespace cc
