#pragma once

namespace cc {

// The initial values of the Globals flags, written here once.
struct GlobalsValues {
    bool cityHas2X = false;           // CITY_NIGHT pays 2 × instead of 1.4 ×
    bool canHideFlares = false;       // the countdown may hide the lens flares
    bool trafficWarmedUp = false;     // traffic models shown once to the renderer
    bool isArabic = false;
    bool playedOnce = false;          // a race was finished before
    int timesGamePlayedSinceStart = 0;
    int shouldUnlockFreeCarPos = -1;  // garage position unlocked by a video; -1 = none
};

// Process-wide flags shared by start-up, menus and race.
struct Globals {
private:
    static inline GlobalsValues values_{};

public:
    static inline bool& cityHas2X = values_.cityHas2X;
    static inline bool& canHideFlares = values_.canHideFlares;
    static inline bool& trafficWarmedUp = values_.trafficWarmedUp;
    static inline bool& isArabic = values_.isArabic;
    static inline bool& playedOnce = values_.playedOnce;
    static inline int& timesGamePlayedSinceStart = values_.timesGamePlayedSinceStart;
    static inline int& shouldUnlockFreeCarPos = values_.shouldUnlockFreeCarPos;

    static void restoreInitialValues() { values_ = GlobalsValues{}; }
};

}  // namespace cc
