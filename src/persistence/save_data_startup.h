#pragma once
// The stored values that start-up settles, in the order the start-up scenes run them: install
// markers on a first start, then the first-played dates, the city bonus and the cash guard.
// Each step is idempotent, so running it again in the same process changes nothing.

namespace cc {

struct StartupSettlement {
    bool cityHas2X = false;     // the city location pays double this session
    bool showFree100K = false;  // a negative cash total was replaced by 100000; the garage says so once
};

class SaveDataStartup {
public:
    // First start (nothing played yet): the three install markers.
    static void storeInstallMarkers();
    // First-played date and city bonus, the second first-played date, the negative-cash guard.
    static StartupSettlement settleStoredValues();
    // The audio set-up of a first launch: both volumes 0.75, then the played-once flag. True when
    // it ran.
    static bool setUpAudioOnFirstLaunch();
};

}  // namespace cc
