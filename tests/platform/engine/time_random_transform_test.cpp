#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "support/test_world.h"

namespace cc {
namespace {

TEST(Time, FiftyPhysicsStepsPerGameSecondAndDeltaCapped) {
    test::TestWorld tw;
    tw.frames(60);
    EXPECT_EQ(tw.world.time().physicsStepCount, 50);
    EXPECT_NEAR(tw.world.time().realtimeSinceStartup, 1.0, 1e-9);
    // A 2 s hitch counts as one capped frame of game time, not 2 s of physics.
    tw.world.frame(2.0);
    EXPECT_NEAR(tw.world.time().unscaledDeltaTime, 1.0 / 3.0, 1e-6);
    EXPECT_EQ(tw.world.time().physicsStepCount, 66);
    EXPECT_NEAR(tw.world.time().realtimeSinceStartup, 3.0, 1e-9);
}

TEST(Time, NegativeOrBrokenDeltasCountAsNoTime) {
    test::TestWorld tw;
    tw.frames(6);
    const double game = tw.world.time().time, real = tw.world.time().realtimeSinceStartup;
    for (double bad : {-1.0, std::nan(""), -std::numeric_limits<double>::infinity()}) tw.world.frame(bad);
    EXPECT_EQ(tw.world.time().time, game);
    EXPECT_EQ(tw.world.time().realtimeSinceStartup, real);
    EXPECT_EQ(tw.world.time().frameCount, 9);
}

TEST(Time, DeltaInsideFixedUpdateIsTheStep) {
    test::TestWorld tw;
    struct Probe : Component {
        float seen = 0;
        void fixedUpdate() override { seen = time().deltaTime; }
    };
    auto* p = tw.world.createObject("p")->addComponent<Probe>();
    tw.frames(3);
    EXPECT_FLOAT_EQ(p->seen, 0.02f);
}

TEST(Random, SameSeedSameSequenceAndRangesInclusive) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
        const float f = a.range(0.22f, 0.45f);
        ASSERT_GE(f, 0.22f);
        ASSERT_LE(f, 0.45f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 1), 5);
}

TEST(Transform, EulerOrderIsRollThenPitchThenYaw) {
    // Yaw 90 turns forward (+z) to +x; pitch 90 turns forward to -y; roll turns up towards -x.
    EXPECT_NEAR(glm::distance(eulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(eulerToQuat({90, 0, 0}) * Vec3(0, 0, 1), Vec3(0, -1, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(eulerToQuat({0, 0, 90}) * Vec3(0, 1, 0), Vec3(-1, 0, 0)), 0, 1e-5);
    const Vec3 cases[] = {{10, 20, 30}, {350, 5, 1}, {0, 270, 12}, {45, 0, 300}};
    for (const Vec3& e : cases) {
        const Vec3 back = quatToEuler(eulerToQuat(e));
        const Quat q1 = eulerToQuat(e), q2 = eulerToQuat(back);
        EXPECT_NEAR(std::fabs(glm::dot(q1, q2)), 1.0f, 1e-5) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(Transform, ReparentingKeepsOrResetsWorldValues) {
    test::TestWorld tw;
    GameObject* parent = tw.world.createObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = tw.world.createObject("child");
    child->transform().setPosition({10, 0, 4});

    child->transform().setParent(&parent->transform(), true);
    EXPECT_NEAR(glm::distance(child->transform().position(), Vec3(10, 0, 4)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child->transform().lossyScale(), Vec3(1)), 0, 1e-5);

    child->transform().setParent(nullptr, true);
    child->transform().setParent(&parent->transform(), false);  // local (10,0,4) now under the parent
    EXPECT_NEAR(glm::distance(child->transform().position(), Vec3(10 + 8, 0, -20)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(parent->transform().inverseTransformPoint(child->transform().position()),
                              child->transform().localPosition()),
                0, 1e-3);
    // A parent cannot become a child of its own descendant.
    parent->transform().setParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

// A pose stamp tells a cached world-space result (a trigger volume's box) when to be worked out
// again: every setter on the transform or above it, and a new parent, give a stamp never seen before.
TEST(Transform, PoseStampChangesWithEveryMoveAboveAndNeverComesBack) {
    test::TestWorld tw;
    GameObject* grand = tw.world.createObject("grand");
    GameObject* parent = tw.world.createObject("parent", &grand->transform());
    GameObject* child = tw.world.createObject("child", &parent->transform());
    GameObject* other = tw.world.createObject("other");
    Transform& t = child->transform();
    std::set<uint64_t> seen{t.poseStamp()};
    const std::function<void()> moves[] = {
        [&] { t.setLocalPosition({1, 0, 0}); },
        [&] { t.setLocalRotation(eulerToQuat({0, 10, 0})); },
        [&] { t.setLocalScale({2, 2, 2}); },
        [&] { t.setLocalEulerAngles({0, 20, 0}); },
        [&] { t.setPosition({3, 0, 0}); },
        [&] { t.setRotation(eulerToQuat({0, 30, 0})); },
        [&] { t.translate({0, 1, 0}); },
        [&] { t.rotate({0, 5, 0}); },
        [&] { parent->transform().setLocalPosition({0, 0, 5}); },
        [&] { grand->transform().setEulerAngles({0, 45, 0}); },
        [&] { grand->transform().setLocalScale({3, 3, 3}); },
        [&] { t.setParent(&other->transform()); },
        [&] { t.setParent(&parent->transform(), false); },
    };
    for (size_t i = 0; i < std::size(moves); ++i) {
        const uint64_t before = t.poseStamp();
        EXPECT_EQ(t.poseStamp(), before) << "unchanged, case " << i;
        moves[i]();
        EXPECT_TRUE(seen.insert(t.poseStamp()).second) << "case " << i;
    }
    // Moving something elsewhere (a sibling, the other root) leaves the stamp alone.
    const uint64_t now = t.poseStamp();
    other->transform().setLocalPosition({9, 9, 9});
    tw.world.createObject("sibling", &parent->transform())->transform().setLocalPosition({1, 1, 1});
    EXPECT_EQ(t.poseStamp(), now);
    // So does setting what it already has (a mover that holds a parked car in place).
    t.setLocalPosition(t.localPosition());
    t.setLocalRotation(t.localRotation());
    EXPECT_EQ(t.poseStamp(), now);
}

}  // namespace
}  // namespace cc
