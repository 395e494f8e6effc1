/*
 * Registers a scene whose builder makes a race sound manager and one driver object that plays it
 * without input. The driver runs two independent timelines: fixedUpdate() turns simulated revs
 * into engine pitch, while the script() routine, begun in start(), fires the one-off sounds. The
 * sm pointer is all they share.
 */
#include "content/audio/audio_sandbox_scene.h"

#include "audio/sound_manager.h"
#include "content/audio/audio_content.h"
#include "content/audio/sound_manager_builder.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

// Drives the SoundManager as a race would: revs climb through four gears and fall back.
class AudioSandboxDriver : public Component {
public:
    SoundManager* sm = nullptr;

    void start() override {
        sm->setCarEngineSound(world().resources().clip(engineSoundPath(4)), false);
        sm->setCarEngineVolume(0.5f, false);
        sm->setCarEnginePitch(1, false);
        sm->playCarEngine(false);
        startRoutine(script());
    }
    void fixedUpdate() override {
        // Revolutions rise in each gear and drop at the shift: pitch = 1 + rpm / 3000.
        rpm_ += (gear_ < 5 ? 2600.0f / float(gear_) : -900.0f) * time().fixedDeltaTime;
        // Shifting at 2900 drops the pitch from about 1.97 to 1.4, the value at 1200. Gear 5 is
        // not a driven gear: it marks the climb as over, and from then on the revs fall by 900 a
        // second.
        if (rpm_ > 2900 && gear_ < 5) {
            ++gear_;
            rpm_ = 1200;
            sm->playBlowOff();
        }
        if (rpm_ < 0) rpm_ = 0;
        sm->setCarEnginePitch(1 + rpm_ / 3000.0f, false);
    }

private:
    Routine script() {
        co_await waitSeconds(1.5);
        sm->playTrafficPass();
        co_await waitSeconds(1.0);
        sm->playRandomHornType(1);
        co_await waitSeconds(1.0);
        sm->playSkidAudio();
        co_await waitSeconds(1.5);
        sm->stopSkidAudio();
        sm->playTrafficPass();
        co_await waitSeconds(1.0);
        sm->playBackFire();
        sm->playRandomHornType(3);
        co_await waitSeconds(1.5);
        sm->playCrashAudio(60);
        sm->playRandomHit();
        sm->fadeOutCarSounds(0.8f);
    }
    float rpm_ = 0;
    int gear_ = 1;
};

}  // namespace

void registerAudioSandboxScene(World& world) {
    world.scenes().registerScene("audio_sandbox", kAudioSandboxBuildIndex, [](World& w) {
        SoundManager* sm = buildSoundManager(w, {.race = true});
        GameObject* driver = w.createObject("AudioSandboxDriver");
        // start() uses sm unchecked, so the pointer has to be in place before it runs.
        driver->addComponent<AudioSandboxDriver>()->sm = sm;
    });
}

}  // namespace cc
