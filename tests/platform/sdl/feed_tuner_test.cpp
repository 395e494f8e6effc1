// Whether frames are fed to a software rasteriser in pieces, decided from their own costs.

#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/feed_tuner.h"

namespace cc {
namespace {

// Runs `frames` frames costing cost(fed) seconds each; returns how many were fed.
int run(FeedTuner& t, int frames, const std::function<double(bool)>& cost) {
    int fed = 0;
    for (int i = 0; i < frames; ++i) {
        const bool f = t.feedNext();
        fed += f;
        t.finished(cost(f));
    }
    return fed;
}

const auto kFedFaster = [](bool fed) { return fed ? 0.012 : 0.015; };
const auto kWholeFaster = [](bool fed) { return fed ? 0.020 : 0.015; };

TEST(FeedTuner, AProbeTakesFramesInTurnEachWay) {
    FeedTuner t;
    EXPECT_TRUE(t.probing());
    const int fed = run(t, FeedTuner::kProbeFrames, kFedFaster);
    EXPECT_EQ(fed, FeedTuner::kProbeFrames / 2);
    EXPECT_FALSE(t.probing());
}

TEST(FeedTuner, KeepsTheFasterWayUntilTheNextProbe) {
    for (bool fedWins : {true, false}) {
        FeedTuner t;
        const auto cost = fedWins ? std::function<double(bool)>(kFedFaster) : kWholeFaster;
        run(t, FeedTuner::kProbeFrames, cost);
        EXPECT_EQ(t.feedNext(), fedWins);
        EXPECT_EQ(run(t, FeedTuner::kFirstHold, cost), fedWins ? FeedTuner::kFirstHold : 0);
        EXPECT_TRUE(t.probing()) << "probes again after its hold";
    }
}

TEST(FeedTuner, ProbesLessOftenWhileTheAnswerStaysAndAtOnceAgainWhenItChanges) {
    FeedTuner t;
    run(t, FeedTuner::kProbeFrames, kFedFaster);
    EXPECT_EQ(t.hold(), FeedTuner::kFirstHold);
    run(t, FeedTuner::kFirstHold + FeedTuner::kProbeFrames, kFedFaster);
    EXPECT_EQ(t.hold(), 2 * FeedTuner::kFirstHold);
    for (int i = 0; i < 8; ++i) run(t, t.hold() + FeedTuner::kProbeFrames, kFedFaster);
    EXPECT_EQ(t.hold(), FeedTuner::kLongestHold);
    // The machine gets busy: the next probe finds whole frames faster and holds briefly.
    run(t, t.hold() + FeedTuner::kProbeFrames, kWholeFaster);
    EXPECT_FALSE(t.feedNext());
    EXPECT_EQ(t.hold(), FeedTuner::kFirstHold);
}

TEST(FeedTuner, HitchesAndABrokenClockDoNotDecide) {
    FeedTuner t;
    int frame = 0;
    // Fed frames are faster, but two of them hitch and the clock once reads backwards.
    run(t, FeedTuner::kProbeFrames, [&](bool fed) {
        ++frame;
        if (frame == 3) return -1.0;
        if (fed && (frame == 5 || frame == 9)) return 0.250;
        return fed ? 0.012 : 0.015;
    });
    EXPECT_TRUE(t.feedNext());
}

TEST(FeedTuner, FeedingMustBeClearlyFaster) {
    FeedTuner t;
    run(t, FeedTuner::kProbeFrames, [](bool fed) { return fed ? 0.0149 : 0.015; });
    EXPECT_FALSE(t.feedNext()) << "within the margin, a frame is drawn whole";
}

}  // namespace
}  // namespace cc
