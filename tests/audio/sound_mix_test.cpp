// The mix of a race with the game's own sounds at full settings: no clipping with every source
// playing at once, and the music balanced under the engine and effects.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"

#include <cmath>

#include "audio/sound_links.h"
#include "audio/sound_manager.h"
#include "content/audio/audio_content.h"
#include "content/audio/sound_manager_builder.h"
#include "platform/audio/null_audio_device.h"
#include "support/test_world.h"

namespace cc {
namespace {

struct RaceMix {
    NullAudioDevice device;
    test::TestWorld tw;
    SoundManager* sm = nullptr;

    ~RaceMix() { GameStateManager::selectedLevel = Level::SUBURB; }
    RaceMix() {
        SoundLinks::resetStoredSettings();
        GameStateManager::selectedLevel = Level::RAINY;  // as the race set-up leaves it
        installAudioDevice(tw.world, device);
        registerAudioContent(tw.world);
        tw.world.scenes().registerScene("lvl5_yeni", 5, [this](World& w) {
            sm = buildSoundManager(w, {.race = true, .rain = true, .policeRadio = true});
        });
        tw.world.scenes().loadScene("lvl5_yeni");
        tw.frames(1);
        sm->setSoundVolume(1);
        sm->setMusicVolume(1);
    }
    void startEngine() {
        sm->setCarEngineSound(tw.world.resources().clip(engineSoundPath(4)), false);
        sm->setCarEngineVolume(0.5f, false);
        sm->setCarEnginePitch(1.6f, false);
        sm->playCarEngine(false);
    }
    // RMS and peak of the next `seconds` of the mix, as fractions of full scale.
    std::pair<double, double> measure(double seconds) {
        const size_t from = device.capture().samples.size();
        tw.frames(int(seconds * 60));
        const auto& s = device.capture().samples;
        double sum = 0, peak = 0;
        for (size_t i = from; i < s.size(); ++i) {
            const double x = s[i] / 32768.0;
            sum += x * x;
            peak = std::max(peak, std::fabs(x));
        }
        return {std::sqrt(sum / double(s.size() - from)), peak};
    }
    static double db(double x) { return 20 * std::log10(x); }
};

void expectNoClippingWithEverySource() {
    RaceMix m;
    m.device.startCapture(4);
    m.startEngine();
    GameObject* extra = m.tw.world.createObject("extra");
    auto* ai = extra->addComponent<AudioSource>();
    auto* ambulance = extra->addComponent<AudioSource>();
    ai->clip = m.tw.world.resources().clip(engineSoundPath(5));
    ambulance->clip = m.tw.world.resources().clip("sfx/siren/ambulance");
    ai->loop = ambulance->loop = true;
    m.sm->setAudioAICarEngine(ai);
    m.sm->setAudioAmbulanceSiren(ambulance);
    m.sm->playCarEngine(true);
    ambulance->play();
    m.sm->setCarHornSound(m.tw.world.resources().clip("sfx/horn/player/1"));
    m.sm->playCarHorn();
    m.sm->setSirenOn(true);
    m.sm->playOurAmbulanceSiren();
    m.tw.frames(90);  // music and rain have faded in
    m.sm->playCrashAudio(50);
    m.sm->playRandomHit();
    m.sm->playRandomHornType(3);
    m.sm->playSkidAudio();
    m.sm->playTrafficPass();
    m.sm->playBackFire();
    m.sm->playBlowOff();
    m.sm->playRandomPoliceRadio();
    m.sm->playRandomThunder();
    m.sm->playGUICoin();
    m.sm->playGUIFuuyt();
    m.sm->playGUIPurchaseSuccess();
    const auto [rms, peak] = m.measure(1.5);
    EXPECT_LT(peak, 1.0);
    // Even this pile-up needs only a few dB of limiting: the clips leave the sum its headroom.
    EXPECT_GT(m.device.mixer().limiterMinGain(), 0.5f);
    EXPECT_GT(rms, 0.1);
    std::printf("full pile-up: rms %.1f dBFS, peak %.1f dBFS, limiter %.1f dB\n", RaceMix::db(rms), RaceMix::db(peak),
                RaceMix::db(m.device.mixer().limiterMinGain()));
}

void expectMusicUnderTheEngine() {
    RaceMix m;
    m.device.startCapture(8);
    m.sm->stopRain();
    m.tw.frames(120);  // the race music has faded in
    const double music = m.measure(2).first;
    m.sm->stopMusic();
    m.startEngine();
    const double engine = m.measure(2).first;
    const double diff = RaceMix::db(music) - RaceMix::db(engine);
    std::printf("race music %.1f dBFS, engine %.1f dBFS\n", RaceMix::db(music), RaceMix::db(engine));
    EXPECT_LT(diff, 0);
    EXPECT_GT(diff, -12);
}

// One test for both, so the clips are synthesised once (the slow part under the sanitizers).
TEST(SoundMix, EverySourceAtOnceDoesNotClipAndTheMusicSitsUnderTheEngine) {
    {
        SCOPED_TRACE("every source at full volume at once");
        expectNoClippingWithEverySource();
    }
    {
        SCOPED_TRACE("race music against the engine");
        expectMusicUnderTheEngine();
    }
}

}  // namespace
}  // namespace cc
