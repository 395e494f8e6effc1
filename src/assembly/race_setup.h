#pragma once
// A race straight from the command line: the GameStateManager statics the menus would write, and
// the stored settings the main menu would load.

#include <string>

namespace cc {

// mode is a GameMode name and level a location's --level name (empty: SPRINT / SUBURB); car is a car ID 1..39
// (0: the first car; the police chase always drives the police car). Returns the level's scene
// name, or an empty string with `error` set for an unknown name.
std::string setUpRaceFromCommandLine(const std::string& mode, const std::string& level, int car, bool twoWay,
                                     std::string& error);

}  // namespace cc
