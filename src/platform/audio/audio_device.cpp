#include "platform/audio/audio_device.h"

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace cc {

namespace {
// Steps the device at the end of each frame by the real time that passed.
class AudioStepper : public System {
public:
    AudioStepper(AudioDevice& d, double now) : device_(d), last_(now) {}
    void frame(World& w) override {
        const double now = w.time().realtimeSinceStartup;
        if (now > last_) device_.update(now - last_);
        last_ = now;
    }

private:
    AudioDevice& device_;
    double last_;  // real seconds at the last step
};
}  // namespace

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

void installAudioDevice(World& world, AudioDevice& device) {
    world.setService<AudioDevice>(&device);
    if (!device.stepper_) {
        device.stepper_ = std::make_unique<AudioStepper>(device, world.time().realtimeSinceStartup);
        world.addSystem(device.stepper_.get());
    }
}

}  // namespace cc
