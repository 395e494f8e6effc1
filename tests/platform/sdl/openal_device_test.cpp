// OpenAL Soft through its wave-file backend: what plays is written to the capture file.

#include "platform/sdl/openal_device.h"

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/wav_file.h"
#include "support/test_world.h"

namespace cc {
namespace {

std::shared_ptr<AudioClip> tone(double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "tone";
    c->samples.resize(size_t(seconds * 44100));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = int16_t(12000 * std::sin(6.2831853 * 440 * double(i) / 44100));
    return c;
}

TEST(OpenAlDevice, TheWaveBackendCapturesWhatPlays) {
    test::TempDir dir;
    const std::string wav = dir.path + "/openal.wav";
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
        EXPECT_STREQ(device->name(), "openal-wave");
        EXPECT_GT(device->sourceCount(), 8);
        auto clip = tone(0.4);
        const VoiceId v = device->play(clip, {0.8f, 1, false, 0});
        ASSERT_NE(v, 0u);
        const VoiceId looped = device->play(clip, {0.3f, 1.5f, true, 0.1});
        ASSERT_NE(looped, 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        device->update(0.7);
        EXPECT_FALSE(device->active(v));     // ended and recycled
        EXPECT_TRUE(device->active(looped));
        device->stop(looped);
        EXPECT_FALSE(device->active(looped));
    }  // closing the device finishes the file
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    EXPECT_EQ(w.channels, 2);
    EXPECT_GT(w.seconds(), 0.5);
    EXPECT_LT(w.seconds(), 3.0);
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32767);
}

// A scene's source playing through OpenAL, the world stepped in real time.
TEST(OpenAlDevice, ASceneSoundReachesTheCapture) {
    test::TempDir dir;
    const std::string wav = dir.path + "/scene.wav";
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
        test::TestWorld tw;
        installAudioDevice(tw.world, *device);
        auto* src = tw.world.createObject("speaker")->addComponent<AudioSource>();
        src->clip = tone(0.25);
        src->loop = true;
        src->setVolume(0.5f);
        src->play();
        for (int i = 0; i < 36; ++i) {  // 0.6 s
            tw.frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
        EXPECT_TRUE(src->isPlaying());
        tw.world.destroy(&src->gameObject());
        tw.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    // Sound while the source played, silence after its object was destroyed.
    const size_t frames = w.samples.size() / 2;
    ASSERT_GT(frames, size_t(0.7 * 44100));
    auto peakIn = [&](double from, double to) {
        int p = 0;
        for (size_t i = size_t(from * 44100); i < std::min(frames, size_t(to * 44100)); ++i)
            p = std::max(p, std::abs(int(w.samples[2 * i])));
        return p;
    };
    EXPECT_GT(peakIn(0.1, 0.5), 2000);
    EXPECT_LT(peakIn(w.seconds() - 0.1, w.seconds()), 50);
}

// A clip handed to the device ahead of play lives on in OpenAL's buffer alone: it keeps its length,
// a source times it as before, and it still sounds in the capture.
TEST(OpenAlDevice, AnAdoptedClipKeepsItsLengthAndStillPlays) {
    test::TempDir dir;
    const std::string wav = dir.path + "/adopted.wav";
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
        auto clip = tone(0.3);
        const size_t frames = clip->frames();
        ASSERT_TRUE(device->adopt(clip));
        EXPECT_FALSE(clip->hasSamples());
        EXPECT_EQ(clip->frames(), frames);
        EXPECT_FALSE(device->adopt(clip)) << "nothing left to adopt";
        EXPECT_EQ(device->bufferCount(), 1);
        EXPECT_FALSE(device->adopt(nullptr));

        test::TestWorld tw;
        installAudioDevice(tw.world, *device);
        auto* src = tw.world.createObject("speaker")->addComponent<AudioSource>();
        src->clip = clip;
        src->setVolume(0.8f);
        src->play();
        EXPECT_EQ(device->bufferCount(), 1) << "the adopted buffer is the one played";
        tw.frames(1);
        EXPECT_TRUE(src->isPlaying());
        tw.frames(15);  // 0.27 s
        EXPECT_TRUE(src->isPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        tw.frames(6);   // 0.37 s
        EXPECT_FALSE(src->isPlaying()) << "over after the clip's 0.3 s";

        // A clip released elsewhere, with no buffer here, stays silent instead of reading nothing.
        auto bare = tone(0.2);
        bare->releaseSamples();
        EXPECT_EQ(device->play(bare, {1, 1, false, 0}), 0u);
    }
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000);
}

// A clip with a source file, played from it a little at a time, sounds as the same clip played
// from a whole buffer: through its loop points and on past the few buffers queued at the start.
TEST(OpenAlDevice, AClipStreamedFromItsFileSoundsAsItsWholeBuffer) {
    test::TempDir dir;
    const std::string wav = dir.path + "/streamed.wav";
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 2;
    const size_t frames = 30000;
    for (size_t i = 0; i < frames; ++i) {
        clip->samples.push_back(int16_t(int((i * 37) % 6000) - 3000));
        clip->samples.push_back(int16_t(3000 * std::sin(0.01 * double(i))));
    }
    clip->loopStart = 5000;
    clip->loopEnd = 26000;
    auto streamed = std::make_shared<AudioClip>(*clip);
    streamed->sourceFile = dir.path + "/clip.bin";
    streamed->sourceOffset = 40;
    {
        std::FILE* f = std::fopen(streamed->sourceFile.c_str(), "wb");
        ASSERT_TRUE(f);
        const char header[40] = {};
        std::fwrite(header, 1, sizeof header, f);
        std::fwrite(clip->samples.data(), sizeof(int16_t), clip->samples.size(), f);
        std::fclose(f);
    }
    const double played = 2.0;  // the loop (0.48 s) four times over, the queue (0.74 s) twice over
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
        ASSERT_TRUE(device->adopt(streamed));
        EXPECT_FALSE(streamed->hasSamples());
        EXPECT_EQ(streamed->frames(), frames);
        EXPECT_EQ(device->bufferCount(), 0) << "no whole buffer for a clip played from its file";
        for (auto* c : {&clip, &streamed}) {
            const VoiceId v = device->play(*c, {1, 1, true, 0});
            ASSERT_NE(v, 0u);
            EXPECT_EQ(device->streamCount(), c == &streamed ? 1 : 0);
            std::this_thread::sleep_for(std::chrono::duration<double>(played));
            device->update(played);
            EXPECT_TRUE(device->active(v));
            device->stop(v);
            EXPECT_EQ(device->streamCount(), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        auto gone = std::make_shared<AudioClip>(*clip);
        gone->sourceFile = dir.path + "/no_such.bin";
        ASSERT_TRUE(device->adopt(gone));
        EXPECT_EQ(device->play(gone, {1, 1, true, 0}), 0u) << "a clip whose file is gone plays as nothing";
        std::filesystem::resize_file(streamed->sourceFile, 1000);
        EXPECT_EQ(device->play(streamed, {1, 1, true, 0}), 0u) << "nor one whose file no longer holds it";
    }
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    ASSERT_EQ(w.channels, 2);
    const size_t captured = w.samples.size() / 2;
    // Each play starts where the capture leaves silence; compare 1.5 s of both.
    auto startAfter = [&](size_t from) {
        for (size_t i = from; i < captured; ++i)
            if (std::abs(int(w.samples[2 * i])) > 100) return i;
        return captured;
    };
    const size_t first = startAfter(0);
    const size_t second = startAfter(first + size_t((played + 0.1) * 44100));
    const size_t compared = size_t(1.5 * 44100);
    ASSERT_LT(second + compared, captured);
    int most = 0;
    for (size_t k = 0; k < 2 * compared; ++k)
        most = std::max(most, std::abs(int(w.samples[2 * first + k]) - int(w.samples[2 * second + k])));
    EXPECT_LE(most, 2) << "the same samples, within the output's dither";
}

}  // namespace
}  // namespace cc
