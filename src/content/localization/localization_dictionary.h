#pragma once
// The dictionary resource "Localization": every text key of the race, its panels and the loading
// and placeholder scenes, with the Chinese column the game shows and an English column for
// maintainers.

namespace cc {

// Loads the dictionary into the localisation facility (once per process is enough).
void registerLocalizationDictionary();
const char* localizationCsv();

}  // namespace cc
