// A clip file written as its samples come: the same file, checksum included, whatever pieces the
// samples come in; and a writer that fails or stops short leaves nothing behind and the old file
// as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/audio/clip_file.h"
#include "support/test_world.h"

namespace cc {
namespace {

// The samples step through -32760 to 32760 in a scrambled order (-32760, -24841, ...), so a lost,
// repeated or shifted piece changes the bytes. The loop end sits 5 frames before the end: 996 for
// 1001 frames.
AudioClip stereoClip(size_t frames) {
    AudioClip c;
    c.channels = 2;
    c.loopStart = 10;
    c.loopEnd = uint32_t(frames - 5);
    for (size_t i = 0; i < 2 * frames; ++i) c.samples.push_back(int16_t((i * 7919) % 65521 - 32760));
    return c;
}

// A file that cannot be opened reads as an empty string, so the tests assert that the writes
// succeeded before they compare.
std::string bytesOf(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

size_t filesIn(const std::string& folder) {
    return size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(ClipFileWriter, PiecesOfAnySizeMakeTheFileTheWholeClipMakes) {
    test::TempDir dir;
    const AudioClip clip = stereoClip(1001);  // an odd count of bytes past the last whole word
    ASSERT_TRUE(writeClipFile(dir.path + "/whole.clip", clip));
    ClipFileWriter w(dir.path + "/pieces.clip");
    // Rate, channels, frames, loop start and loop end must equal those of stereoClip(1001), or the
    // two files differ whatever the samples.
    ASSERT_TRUE(w.begin({44100, 2, 1001, 10, 996}));
    // Sizes run 1, 4, 13, 6, 2, 7, ... up to 17 values, so many pieces start or end in the middle
    // of a stereo frame.
    for (size_t at = 0, piece = 1; at < clip.samples.size(); at += piece, piece = piece * 3 % 17 + 1)
        ASSERT_TRUE(w.write(clip.samples.data() + at, std::min(piece, clip.samples.size() - at)));
    ASSERT_TRUE(w.finish());
    EXPECT_EQ(bytesOf(dir.path + "/pieces.clip"), bytesOf(dir.path + "/whole.clip"));
    auto back = readClipFile(dir.path + "/pieces.clip", "x");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, clip.samples);
    EXPECT_EQ(back->loopEnd, 996u);
}

TEST(ClipFileWriter, AWriterThatStopsShortLeavesTheOldFileAndNoTemporary) {
    test::TempDir dir;
    const std::string file = dir.path + "/music_1.clip";
    const AudioClip old = stereoClip(300);
    ASSERT_TRUE(writeClipFile(file, old));
    const std::string before = bytesOf(file);
    {
        // The inner scope destroys the writer before the folder is checked.
        ClipFileWriter w(file);
        ASSERT_TRUE(w.begin({44100, 2, 300, 0, 0}));
        ASSERT_TRUE(w.write(old.samples.data(), 100));
        // The layout holds 600 values and 100 are in, so 600 more would make 700.
        EXPECT_FALSE(w.write(old.samples.data(), 600)) << "more than laid out";
        EXPECT_FALSE(w.finish()) << "short of the layout";
    }
    {
        // Dropped without finish(), so only its destructor can clean up.
        ClipFileWriter dropped(file);
        ASSERT_TRUE(dropped.begin({44100, 2, 300, 0, 0}));
        ASSERT_TRUE(dropped.write(old.samples.data(), 10));
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(filesIn(dir.path), 1u) << "no temporary left behind";
    ClipFileWriter bad(dir.path + "/bad.clip");
    EXPECT_FALSE(bad.begin({44100, 3, 300, 0, 0})) << "three channels";
    EXPECT_FALSE(bad.begin({44100, 1, 0, 0, 0})) << "no samples";
    EXPECT_FALSE(bad.begin({44100, 1, 10, 0, 11})) << "a loop past the end";
}

}  // namespace
}  // namespace cc
