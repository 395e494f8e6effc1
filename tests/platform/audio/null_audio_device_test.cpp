/*
 * Checks that the device installed in a test world records each one-shot as an event stamped with
 * the world's clock, and that its capture grows as frames run. The captured samples then go out to
 * a WAV file and back, so the writer and the reader are checked against each other.
 */
#include "platform/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_clips.h"
#include "platform/audio/wav_file.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(NullAudioDevice, RecordsWhatPlaysAndWhen) {
    NullAudioDevice device;
    test::TestWorld tw;
    installAudioDevice(tw.world, device);
    auto* s = tw.world.createObject("src")->addComponent<AudioSource>();
    tw.frames(6);
    s->setVolume(0.6f);
    s->setPitch(1.5f);
    s->playOneShot(test::sineClip("beep", 0.2));
    ASSERT_EQ(device.events().size(), 1u);
    const AudioEvent& e = device.events()[0];
    EXPECT_EQ(e.clip, "beep");
    EXPECT_FLOAT_EQ(e.volume, 0.6f);
    EXPECT_FLOAT_EQ(e.pitch, 1.5f);
    // Six frames of 1/60 s ran before the shot, so its stamp is 0.1 s; without them a stamp left
    // at zero would pass.
    EXPECT_NEAR(e.time, 6.0 / 60, 1e-9);
}

TEST(NullAudioDevice, CaptureFollowsTheClockAndRoundTripsThroughAWav) {
    NullAudioDevice device;
    test::TestWorld tw;
    installAudioDevice(tw.world, device);
    device.startCapture(1);
    auto* s = tw.world.createObject("src")->addComponent<AudioSource>();
    s->clip = test::levelClip("dc", 10, 0.5f);
    s->play();
    tw.frames(60);
    ASSERT_EQ(device.capture().samples.size(), 2u * 44100);  // 735 stereo frames per 1/60 s frame
    // Level 0.5 is stored as 16384, which divided by 32768 is 0.5 again. Sample 1000 belongs to
    // stereo frame 500, within the first 735.
    EXPECT_NEAR(device.capture().samples[1000] / 32768.0, 0.5, 1e-3);

    test::TempDir dir;
    const std::string path = dir.path + "/c.wav";
    ASSERT_TRUE(device.writeCapture(path));
    WavData back;
    ASSERT_TRUE(readWav(path, back));
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.samples, device.capture().samples);
    EXPECT_DOUBLE_EQ(back.seconds(), 1.0);
}

TEST(WavFile, RejectsWhatIsNotSixteenBitPcm) {
    test::TempDir dir;
    WavData w;
    EXPECT_FALSE(readWav(dir.path + "/missing.wav", w));
    std::FILE* f = std::fopen((dir.path + "/junk.wav").c_str(), "wb");
    std::fputs("RIFF\x04\0\0\0WAVEjunk", f);
    std::fclose(f);
    EXPECT_FALSE(readWav(dir.path + "/junk.wav", w));
}

}  // namespace
}  // namespace cc
