// The synthesised sounds and music: levels, lengths, loop seams, engines over the pitch range and
// the character of the music tracks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "content/audio/audio_content.h"
#include "content/audio/music_composer.h"
#include "content/audio/music_style.h"
#include "platform/audio/audio_mixer.h"
#include "support/test_world.h"

namespace cc {
namespace {

int peakOf(const AudioClip& c) {
    int p = 0;
    for (int16_t s : c.samples) p = std::max(p, std::abs(int(s)));
    return p;
}

void expectLevelsAndLengths() {
    for (const std::string& path : allAudioPaths()) {
        auto clip = generateAudio(path);
        ASSERT_TRUE(clip) << path;
        const bool music = path.starts_with("music/");
        EXPECT_EQ(clip->channels, music ? 2 : 1) << path;
        EXPECT_EQ(clip->sampleRate, 44100) << path;
        const int peak = peakOf(*clip);
        EXPECT_LT(peak, 32767 * 0.9) << path;  // at least 1 dB of headroom in every clip
        EXPECT_GT(peak, 32767 * 0.15) << path;
        // the rain bed loops through a whole race: long, so its repeat is not heard
        const bool rain = path == "sfx/rain";
        EXPECT_GE(clip->length(), music ? 25.0 : rain ? 15.0 : 0.3) << path;
        EXPECT_LE(clip->length(), music ? 60.0 : rain ? 20.0 : 7.0) << path;
        EXPECT_EQ(clip->name, path);
    }
}

// A loop's last sample runs into its loop start no more abruptly than the sound moves on either side
// of the seam (a click would stand out of its neighbourhood).
void expectSeamlessLoops() {
    const char* loops[] = {"sfx/engine/1", "sfx/engine/2", "sfx/engine/3", "sfx/engine/4", "sfx/engine/5",
                           "sfx/engine/6", "sfx/siren/police", "sfx/siren/ambulance", "sfx/rain", "sfx/gui/coin",
                           "sfx/horn/player/1", "sfx/horn/player/4", "music/menu1", "music/1", "music/4", "music/7"};
    for (const char* path : loops) {
        auto c = generateAudio(path);
        const size_t ch = size_t(c->channels), frames = c->frames();
        const size_t start = c->loopStart, end = c->loopEnd ? c->loopEnd : frames;
        ASSERT_LT(start + 400, end) << path;
        auto at = [&](size_t i, size_t k) { return int(c->samples[i * ch + k]); };
        for (size_t k = 0; k < ch; ++k) {
            int local = 1;
            for (size_t i = 1; i < 200; ++i) {
                local = std::max(local, std::abs(at(start + i, k) - at(start + i - 1, k)));
                local = std::max(local, std::abs(at(end - i, k) - at(end - i - 1, k)));
            }
            const int seam = std::abs(at(start, k) - at(end - 1, k));
            EXPECT_LE(seam, local * 6 / 5) << path << " channel " << k;
        }
    }
}

// The strongest frequency from 30 Hz to 1.5 kHz of a clip played at a pitch (Goertzel, 2 Hz steps).
float dominantHz(const std::shared_ptr<AudioClip>& clip, float pitch) {
    AudioMixer m;
    m.limiterOn = false;
    m.play(clip, {1, pitch, true, 0});
    const size_t n = 22050;
    std::vector<float> out(2 * n);
    m.mix(out.data(), n);
    float best = 0, bestHz = 0;
    for (float hz = 30; hz < 1500; hz += 2) {
        const float w = 6.2831853f * hz / 44100, coeff = 2 * std::cos(w);
        float s1 = 0, s2 = 0;
        for (size_t i = 0; i < n; ++i) {
            const float s0 = out[2 * i] + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const float power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        if (power > best) best = power, bestHz = hz;
    }
    return bestHz;
}

TEST(AudioSynthesis, EnginesFollowThePitchTheDrivingModelSets) {
    for (int e = 1; e <= 6; ++e) {
        auto clip = generateAudio(engineSoundPath(e));
        const float low = dominantHz(clip, 1), high = dominantHz(clip, 2);
        EXPECT_GT(low, 40) << e;
        EXPECT_NEAR(high / low, 2.0f, 0.15f) << "engine " << e << ": " << low << " Hz -> " << high << " Hz";
    }
}

void expectMusicWithoutDropouts() {
    for (int t = 0; t < synth::kMusicTrackCount; ++t) {
        auto c = generateAudio(t == 0 ? "music/menu1" : "music/" + std::to_string(t));
        const size_t window = 44100 / 2;
        for (size_t w = 0; w + window <= c->frames(); w += window) {
            double sum = 0;
            for (size_t i = w; i < w + window; ++i) sum += double(c->samples[2 * i]) * c->samples[2 * i];
            EXPECT_GT(std::sqrt(sum / double(window)) / 32768, 0.03) << "track " << t << " at " << double(w) / 44100 << " s";
        }
    }
}

// Synthesis is the slow part, so the whole set is made once (on two threads) and checked together.
TEST(AudioSynthesis, EveryClipIsBelowFullScaleOfAPlausibleLengthAndLoopsWithoutAClick) {
    generateAllAudio(2);
    {
        SCOPED_TRACE("levels and lengths");
        expectLevelsAndLengths();
    }
    {
        SCOPED_TRACE("loop seams");
        expectSeamlessLoops();
    }
    {
        SCOPED_TRACE("music without dropouts");
        expectMusicWithoutDropouts();
    }
}

TEST(MusicStyles, EveryTrackHasItsOwnTempoKeyAndSound) {
    std::set<float> tempos;
    std::set<int> keys;
    std::set<std::tuple<int, int, int>> sounds;
    for (int t = 0; t < synth::kMusicTrackCount; ++t) {
        const synth::MusicStyle& s = synth::musicStyle(t);
        tempos.insert(s.bpm);
        keys.insert(s.root % 12);
        sounds.insert({int(s.bassSound), int(s.chordSound), int(s.leadSound)});
        EXPECT_FALSE(s.progression.empty());
        EXPECT_TRUE(*s.kick || *s.snare) << s.name;
        EXPECT_EQ(s.bars % 8, 0) << s.name;
    }
    EXPECT_EQ(tempos.size(), size_t(synth::kMusicTrackCount));
    EXPECT_EQ(keys.size(), size_t(synth::kMusicTrackCount));
    EXPECT_EQ(sounds.size(), size_t(synth::kMusicTrackCount));
}

// The melody keeps to the key, sits in the melody sections and the loop is a whole number of bars.
TEST(MusicComposer, TheMelodyStaysInKeyAndTheLoopIsWholeBars) {
    for (int t = 0; t < synth::kMusicTrackCount; ++t) {
        const synth::MusicStyle& s = synth::musicStyle(t);
        synth::MusicComposer c(s);
        ASSERT_FALSE(c.melody().empty()) << s.name;
        for (const auto& n : c.melody()) {
            const int rel = ((n.midi - s.root) % 12 + 12) % 12;
            EXPECT_NE(std::find(s.mode.begin(), s.mode.end(), rel), s.mode.end()) << s.name << " note " << n.midi;
            EXPECT_GE(n.step, s.bars * 16 / 4) << s.name;  // no melody in the opening groove
        }
        EXPECT_NEAR(double(c.loopFrames()), s.bars * 16 * c.stepSeconds() * 44100, 1.0) << s.name;
    }
}

TEST(AudioContent, ClipsAreMadeOnceForTheWholeProcess) {
    test::TestWorld a, b;
    registerAudioContent(a.world);
    registerAudioContent(b.world);
    auto x = a.world.resources().clip("sfx/gui/swoosh");
    ASSERT_TRUE(x);
    EXPECT_EQ(x, b.world.resources().clip("sfx/gui/swoosh"));
    EXPECT_EQ(soundList(a.world, "crashSounds").size(), 4u);
    EXPECT_EQ(soundList(a.world, "skidSounds").size(), 4u);
    EXPECT_TRUE(soundList(a.world, "noSuchList").empty());
    EXPECT_EQ(generateAudio("sfx/none"), nullptr);
    EXPECT_EQ(engineSoundPath(99), "sfx/engine/1");
}

}  // namespace
}  // namespace cc
