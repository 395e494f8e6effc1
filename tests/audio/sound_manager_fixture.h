/*
 * Here a SoundManager is put together in a test world from generated tones, so the audio tests
 * need no sound files. The constructor clears the settings shared by the whole process, installs
 * the recording device and registers the music clips; a test then calls build() to make the
 * manager. Tests can add looping sources of their own for fades that aren't tied to one of the
 * manager's sources.
 */
#pragma once
// A scene with a SoundManager whose sources and lists hold small test clips, on a recording device.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "audio/sound_links.h"
#include "audio/sound_manager.h"
#include "platform/audio/null_audio_device.h"
#include "support/test_world.h"

namespace cc::test {

// The length is seconds times the clip's own sample rate: 0.5 s at 44100 would give 22050 samples.
// The peak of 8000 stays well inside the 16-bit range.
inline std::shared_ptr<AudioClip> toneClip(std::string name, double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples.resize(size_t(seconds * c->sampleRate));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = int16_t(8000 * std::sin(0.05 * double(i)));
    return c;
}

struct SoundManagerTest : testing::Test {
    // Declared before the world, so it is destroyed after the world that it is installed in.
    NullAudioDevice device;
    TestWorld tw;
    // Null until build() runs, then the manager built last. The world owns it.
    SoundManager* sm = nullptr;

    SoundManagerTest() {
        // These values are static and would otherwise carry over from one test to the next.
        SoundLinks::resetStoredSettings();
        SoundLinks::lastPlayedMusicNo() = 0;
        installAudioDevice(tw.world, device);
        for (int i = 1; i <= 7; ++i) tw.world.resources().clips().put("music/" + std::to_string(i), toneClip("music/" + std::to_string(i), 5));
        tw.world.resources().clips().put("music/menu1", toneClip("music/menu1", 5));
    }

    // Builds the manager as a scene builder does: sources and lists set before it wakes.
    SoundManager* build(bool withRain = false) {
        // Nothing wakes until this scope ends on return, so every source and list must be assigned
        // inside it.
        World::ConstructionScope scope(tw.world);
        GameObject* obj = tw.world.createObject("SoundManager");
        sm = obj->addComponent<SoundManager>();
        auto src = [&](const char* n) {
            return tw.world.createObject(n, &obj->transform())->addComponent<AudioSource>();
        };
        sm->audioCarEngine = src("engine");
        sm->audioCarHorn = src("horn");
        sm->audioOurAmbulanceSiren = src("ourSiren");
        sm->audioCrash = src("crash");
        sm->audioHorns = src("horns");
        sm->audioHits = src("hits");
        sm->audioSkid = src("skid");
        sm->audioGUIFuuyt = src("fuuyt");
        sm->audioGUICoin = src("coin");
        sm->audioPurchaseSuccess = src("purchase");
        sm->audioSourceInGameMusic = src("raceMusic");
        sm->audioTrafficPass = src("pass");
        sm->audioBackFire = src("backfire");
        sm->audioBlowOff = src("blowoff");
        sm->audioPoliceRadio = src("radio");
        sm->audioThunder = src("thunder");
        if (withRain) {
            sm->audioRain = src("rain");
            sm->audioRain->clip = toneClip("rain", 3);
        }
        sm->audioOurAmbulanceSiren->clip = toneClip("siren", 2);
        // Names are numbered from 1, so a list of four with the prefix crash holds crash1 to
        // crash4, and each clip can be told apart.
        auto list = [](const char* prefix, int n) {
            AudioClipList l;
            for (int i = 1; i <= n; ++i) l.push_back(toneClip(std::string(prefix) + std::to_string(i), 0.5));
            return l;
        };
        sm->crashSounds = list("crash", 4);
        sm->skidSounds = list("skid", 4);
        sm->hitSounds = list("hit", 4);
        sm->carHornSounds = list("car", 3);
        sm->minibusHornSounds = list("minibus", 2);
        sm->truckHornSounds = list("truck", 2);
        sm->blowOffSounds = list("blowoff", 3);
        return sm;
    }
    AudioSource* addSource(const char* name, double seconds = 2) {
        auto* s = tw.world.createObject(name)->addComponent<AudioSource>();
        s->clip = toneClip(name, seconds);
        // Looping keeps a short clip from ending by itself, so a source that stops was stopped by
        // the fade.
        s->loop = true;
        return s;
    }
};

}  // namespace cc::test
