#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "support/test_world.h"

namespace cc {
namespace {

struct ContactLog : Component {
    std::vector<std::string>* log;
    explicit ContactLog(std::vector<std::string>* l) : log(l) {}
    void put(const char* kind, Collider& other) {
        log->push_back(gameObject().name() + " " + kind + " " + other.tag());
    }
    void onTriggerEnter(Collider& o) override { put("enter", o); }
    void onTriggerStay(Collider& o) override { put("stay", o); }
    void onTriggerExit(Collider& o) override { put("exit", o); }
};

struct TriggerScene {
    test::TestWorld tw;
    std::vector<std::string> log;

    // A car root with one trigger volume child named `name` and tagged `tag`.
    GameObject* volume(const char* name, const char* tag, Vec3 pos, Vec3 size = {2, 2, 4}) {
        GameObject* car = tw.world.createObject(std::string(name) + "-car");
        car->transform().setPosition(pos);
        GameObject* v = tw.world.createObject(name, &car->transform());
        v->setTag(tag);
        v->addComponent<Collider>(Vec3(0), size);
        v->addComponent<ContactLog>(&log);
        return v;
    }
    void step() { tw.world.physics().step(); }
};

struct TriggerFixture : TriggerScene, ::testing::Test {};

TEST_F(TriggerFixture, EnterStayExitForBothSides) {
    GameObject* a = volume("player", "body", {0, 0, 0});
    GameObject* b = volume("traffic", "trafficCar", {0, 0, 10});
    step();
    b->transform().parent()->setPosition({1, 0, 3});
    step();
    step();
    b->transform().parent()->setPosition({0, 0, 30});
    step();
    step();
    (void)a;
    EXPECT_EQ(log, (std::vector<std::string>{"player enter trafficCar", "traffic enter body", "player stay trafficCar",
                                             "traffic stay body", "player exit trafficCar", "traffic exit body"}));
}

TEST_F(TriggerFixture, VolumesOfTheSameCarNeverPair) {
    GameObject* a = volume("front", "front", {0, 0, 0});
    GameObject* back = tw.world.createObject("back", a->transform().parent());
    back->setTag("back");
    back->addComponent<Collider>(Vec3(0), Vec3(2, 2, 4));
    back->addComponent<ContactLog>(&log);
    step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerFixture, SwitchedOffColliderEndsWithExitToTheOtherSideOnly) {
    volume("player", "body", {0, 0, 0});
    GameObject* b = volume("traffic", "trafficCar", {0, 0, 1});
    step();
    b->getComponent<Collider>()->setEnabled(false);
    step();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"player enter trafficCar", "traffic enter body", "player exit trafficCar"}));
    // Switched on again, it meets the other side anew.
    log.clear();
    b->getComponent<Collider>()->setEnabled(true);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"player enter trafficCar", "traffic enter body"}));
}

TEST_F(TriggerFixture, DeactivatedObjectEndsItsOverlaps) {
    volume("player", "body", {0, 0, 0});
    GameObject* b = volume("traffic", "trafficCar", {0, 0, 1});
    step();
    b->transform().parent()->gameObject().setActive(false);
    step();
    EXPECT_EQ(log.back(), "player exit trafficCar");
    log.clear();
    b->transform().parent()->gameObject().setActive(true);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"player enter trafficCar", "traffic enter body"}));
}

// Destroys the other car's volume when they touch (a wreck cleared away).
struct Wrecker : Component {
    void onTriggerEnter(Collider& o) override { world().destroy(&o.gameObject()); }
};

// An object being destroyed hears no more contacts, for the rest of its last frame too, and leaves
// its overlaps quietly, as it does once it is gone.
TEST_F(TriggerFixture, DestroyedObjectGetsNoFurtherEvents) {
    struct Case {
        bool inHandler;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"player enter trafficCar"}},
        {false, {"player enter trafficCar", "traffic enter body"}},
    };
    for (const Case& c : cases) {
        TriggerScene f;
        GameObject* a = f.volume("player", "body", {0, 0, 0});
        GameObject* b = f.volume("traffic", "trafficCar", {0, 0, 1});
        if (c.inHandler) a->addComponent<Wrecker>();
        f.step();
        if (!c.inHandler) f.tw.world.destroy(b);
        f.step();
        f.step();
        EXPECT_EQ(f.log, c.expected) << (c.inHandler ? "destroyed in a handler" : "destroyed between steps");
    }
}

TEST_F(TriggerFixture, TouchingFacesOverlapAndGapsDoNot) {
    struct Case {
        float dz;
        bool overlap;
    };
    for (Case c : {Case{4.0f, true}, Case{4.01f, false}, Case{-3.9f, true}}) {
        TriggerScene f;
        f.volume("a", "body", {0, 0, 0});
        f.volume("b", "trafficCar", {0, 0, c.dz});
        f.step();
        EXPECT_EQ(!f.log.empty(), c.overlap) << "dz " << c.dz;
    }
}

TEST_F(TriggerFixture, OtherColliderExposesTagObjectAndParent) {
    struct Probe : Component {
        std::string seen;
        void onTriggerEnter(Collider& o) override {
            seen = o.tag() + "/" + o.gameObject().name() + "/" + o.parentTransform()->gameObject().name();
        }
    };
    GameObject* a = volume("player", "body", {0, 0, 0});
    auto* probe = a->addComponent<Probe>();
    volume("traffic", "trafficCar", {0, 0, 1});
    tw.frames(3);  // through the real frame loop this time
    EXPECT_EQ(probe->seen, "trafficCar/traffic/traffic-car");
}

// A volume's world box is kept between steps; it still follows its object moved from above (the
// car's parent), its own center and size, and a new parent.
TEST_F(TriggerFixture, KeptBoxesFollowEveryChange) {
    volume("player", "body", {0, 0, 0});
    GameObject* b = volume("traffic", "trafficCar", {0, 0, 10});
    Collider* box = b->getComponent<Collider>();
    step();
    EXPECT_TRUE(log.empty());
    box->size = {2, 2, 20};  // reaches back to z = 0
    step();
    EXPECT_EQ(log.at(0), "player enter trafficCar");
    box->size = {2, 2, 4};
    box->center = {0, 0, -9};
    step();
    EXPECT_EQ(log.back(), "traffic stay body");
    box->center = {0, 0, 0};
    step();
    EXPECT_EQ(log.back(), "traffic exit body");
    log.clear();
    // The whole lane moves: the car's new parent, then the parent itself.
    GameObject* lane = tw.world.createObject("lane");
    lane->transform().setPosition({0, 0, 50});
    b->transform().parent()->setParent(&lane->transform(), false);  // the car now at z = 60
    step();
    EXPECT_TRUE(log.empty());
    lane->transform().setPosition({0, 0, -10});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"player enter trafficCar", "traffic enter body"}));
}

}  // namespace
}  // namespace cc
