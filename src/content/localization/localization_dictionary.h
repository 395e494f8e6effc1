#pragma once
// The dictionary resource "Localization": every text key of the race, its panels and the loading
// and placeholder scenes, with the Chinese column the game shows and an English column for
// maintainers.

namespace cc {

class World;

// Registers the text resource "Localization" that the localisation facility reads.
void registerLocalizationDictionary(World& world);
const char* localizationCsv();

}  // namespace cc
