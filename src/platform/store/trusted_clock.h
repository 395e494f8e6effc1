#pragma once
// "Now" as a local date-time that the player cannot move back by changing the device clock.
//
// How: within a session the clock runs on the monotonic clock from the moment it started, and it
// takes the device clock only when that is further ahead. The latest time it has seen is kept in
// the preference store (at start, pause and quit, and with any other flush at most a minute
// stale), and a new session never starts before it. So setting the device clock back, while the
// game runs or between sessions, only makes trusted time stand still until real time catches up;
// the daily run cannot reopen early that way.
//
// What it cannot catch, offline:
// - a device clock set forward: it cannot be told from real time passing, so waits can be skipped
//   (trusted time then stays ahead even after the clock is set back);
// - time set back after a session that ended without a flush (killed, power loss), by up to the
//   time since the last stored reading (about a minute, or since the last pause or start);
// - the stored reading edited by hand, or the data directory deleted (a fresh install).
// Time-zone changes are not cheating: readings are UTC and shown in the current zone.

#include <cstdint>

#include "platform/store/date_time.h"
#include "platform/store/time_source.h"

namespace cc {

class PreferenceStore;

class TrustedClock {
public:
    // Preference entry holding the latest trusted UTC instant seen, as decimal ticks.
    static constexpr const char* kLastSeenKey = "_trustedClock_lastSeenUtc";
    static constexpr double kStoreEverySeconds = 60;

    // store may be null (nothing persists across sessions then).
    TrustedClock(PreferenceStore* store, const TimeSource& source);

    // Told by the application's lifecycle; start() is implied by the first reading.
    void start();
    void pause();  // the application went to the background: the reading is flushed
    void resume();
    void quit();  // the reading is flushed

    // The current local date-time, never earlier than any reading given before, in this session
    // or a past one.
    DateTime now();
    // The current trusted instant as UTC ticks.
    int64_t utcNowTicks();
    // Local minus UTC at a UTC instant, and now (for turning stored instants into local time).
    int64_t utcOffsetTicksAt(int64_t utcTicks) const { return source_->utcOffsetTicks(utcTicks); }
    int64_t currentUtcOffsetTicks();
    bool started() const { return started_; }

private:
    void rebase(int64_t utcTicks);
    void remember(bool flush);

    PreferenceStore* store_;
    const TimeSource* source_;
    int64_t baseUtc_ = 0;  // trusted UTC at baseMonotonic_
    double baseMonotonic_ = 0;
    int64_t latest_ = 0;  // latest trusted UTC handed out
    double storedAtMonotonic_ = 0;
    bool started_ = false;
};

}  // namespace cc
