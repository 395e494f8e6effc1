#include "platform/store/trusted_clock.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/store/preference_store.h"

namespace cc {

namespace {

int64_t parseTicks(const std::string* text) {
    if (!text) return 0;
    int64_t v = 0;
    const char* b = text->data();
    const char* e = b + text->size();
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e || !DateTime::isValidTicks(v)) return 0;  // unreadable: no floor
    return v;
}

}  // namespace

TrustedClock::TrustedClock(PreferenceStore* store, const TimeSource& source)
    : store_(store), source_(&source) {}

void TrustedClock::rebase(int64_t utcTicks) {
    baseUtc_ = utcTicks;
    baseMonotonic_ = source_->monotonicSeconds();
}

void TrustedClock::start() {
    if (started_) return;
    started_ = true;
    const int64_t floor = store_ ? parseTicks(store_->find(kLastSeenKey)) : 0;
    const int64_t device = std::clamp<int64_t>(source_->utcNowTicks(), 0, DateTime::kMaxTicks);
    rebase(std::max(device, floor));
    latest_ = baseUtc_;
    remember(true);
}

void TrustedClock::pause() {
    utcNowTicks();
    remember(true);
}

void TrustedClock::resume() {
    // The device may have slept; take whichever of the two clocks went further.
    const int64_t t = utcNowTicks();
    rebase(t);
}

void TrustedClock::quit() {
    utcNowTicks();
    remember(true);
}

int64_t TrustedClock::utcNowTicks() {
    if (!started_) start();
    const double elapsed = std::max(0.0, source_->monotonicSeconds() - baseMonotonic_);
    int64_t t = DateTime{baseUtc_}.addSeconds(elapsed).ticks;
    const int64_t device = std::clamp<int64_t>(source_->utcNowTicks(), 0, DateTime::kMaxTicks);
    if (device > t) {
        // The device clock is ahead of the monotonic reckoning (time passed while the monotonic
        // clock did not count it, or the clock was set forward): follow it from here.
        rebase(device);
        t = device;
    }
    latest_ = std::max(latest_, t);
    if (source_->monotonicSeconds() - storedAtMonotonic_ >= kStoreEverySeconds) remember(false);
    return latest_;
}

DateTime TrustedClock::now() {
    const int64_t utc = utcNowTicks();
    return DateTime{utc}.addTicks(source_->utcOffsetTicks(utc));
}

int64_t TrustedClock::currentUtcOffsetTicks() { return source_->utcOffsetTicks(utcNowTicks()); }

void TrustedClock::remember(bool flush) {
    storedAtMonotonic_ = source_->monotonicSeconds();
    if (!store_) return;
    store_->setString(kLastSeenKey, std::to_string(latest_));
    if (flush) store_->flush();
}

}  // namespace cc
