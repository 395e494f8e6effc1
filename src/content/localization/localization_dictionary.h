#pragma once
// The dictionary resource "Localization": every text key of the race and its panels, the start-up
// scenes, the menus and the garage, with the Chinese column the game shows and an English column for
// maintainers.

namespace cc {

class World;

// Registers the text resource "Localization" that the localisation facility reads.
void registerLocalizationDictionary(World& world);
const char* localizationCsv();

}  // namespace cc
