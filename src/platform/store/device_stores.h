#pragma once
// The stores of one data directory, for the app: the preference store, the host's named-setting
// store on it, and the trusted clock on the system clocks. registerOn() makes them world services
// and puts the clock's lifecycle listener on a persistent object "TrustedClock". The World must
// be destroyed first (it holds pointers into this); the store flushes when this is destroyed.

#include <string>

#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/time_source.h"
#include "platform/store/trusted_clock.h"

namespace cc {

class World;

class DeviceStores {
public:
    // An empty directory keeps everything in memory. deviceClock replaces the system's clocks
    // (a headless run's own); it must outlive this.
    explicit DeviceStores(std::string dataDirectory, const TimeSource* deviceClock = nullptr)
        : preferences(std::move(dataDirectory)), settings(preferences),
          clock(&preferences, deviceClock ? *deviceClock : timeSource) {}
    DeviceStores(const DeviceStores&) = delete;  // the services point into it
    DeviceStores& operator=(const DeviceStores&) = delete;

    void registerOn(World& world);

    PreferenceStore preferences;
    SettingsStore settings;
    SystemTimeSource timeSource;
    TrustedClock clock;
};

}  // namespace cc
