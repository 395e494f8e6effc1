/*
 * Publishes the stores and the clock as services before it adds the clock's listener, whose object
 * is kept when the world loads something new.
 */
#include "platform/store/device_stores.h"

#include "platform/engine/world.h"
#include "platform/store/trusted_clock_listener.h"

namespace cc {

void DeviceStores::registerOn(World& world) {
    world.setService<PreferenceStore>(&preferences);
    world.setService<SettingsStore>(&settings);
    world.setService<TrustedClock>(&clock);
    GameObject* keeper = world.createObject("TrustedClock");
    keeper->addComponent<TrustedClockListener>();
    world.keepOnLoad(keeper);
}

}  // namespace cc
