#pragma once
// Everything the game keeps for the whole process, outside any scene, in one list: the race-wide
// state (GameStateManager, Globals), the HUD's run score and back-key action, the main menu's
// back-key action, the menu-button lock, the outside links, the volumes, the localisation facility
// the labels read and the save-data bindings. reset() puts all of it back to
// what a fresh process starts with; tests and the developer start-ups begin from it. A new static
// that survives scene changes gets its line in reset().

namespace cc {

class ProcessState {
public:
    static void reset();
};

}  // namespace cc
