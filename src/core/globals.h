#pragma once

namespace cc {

// Process-wide flags shared by start-up, menus and race.
struct Globals {
    static inline bool cityHas2X = false;           // CITY_NIGHT pays 2 × instead of 1.4 ×
    static inline bool canHideFlares = false;       // the countdown may hide the lens flares
    static inline bool trafficWarmedUp = false;     // traffic models shown once to the renderer
    static inline bool isArabic = false;
    static inline bool playedOnce = false;          // a race was finished before
    static inline int timesGamePlayedSinceStart = 0;
    static inline int shouldUnlockFreeCarPos = -1;  // garage position unlocked by a video; -1 = none

    static void restoreInitialValues();
};

}  // namespace cc
