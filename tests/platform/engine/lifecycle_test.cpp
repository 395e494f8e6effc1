#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace cc {
namespace {

// Records every callback it receives, prefixed with its label.
struct Recorder : Component {
    std::vector<std::string>* log;
    std::string label;
    bool logFrames = true;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), label(std::move(n)) {}
    void put(const char* what) { log->push_back(label + "." + what); }
    void awake() override { put("awake"); }
    void onEnable() override { put("enable"); }
    void start() override { put("start"); }
    void fixedUpdate() override {
        if (logFrames) put("fixed");
    }
    void update() override {
        if (logFrames) put("update");
    }
    void lateUpdate() override {
        if (logFrames) put("late");
    }
    void onDisable() override { put("disable"); }
    void onDestroy() override { put("destroy"); }
};

TEST(Lifecycle, WholeOrderOfOneComponent) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* o = tw.world.createObject("car");
    auto* r = o->addComponent<Recorder>(&log, "a");
    log.push_back("-- created");
    // 1/60 s frames: the first frame takes no physics step, the second takes one.
    tw.frames(2);
    log.push_back("-- disable");
    r->setEnabled(false);
    tw.frames(1);
    r->setEnabled(true);
    log.push_back("-- destroy");
    tw.world.destroy(o);
    log.push_back("-- end of frame");
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "a.awake", "a.enable", "-- created", "a.start", "a.update", "a.late", "a.fixed", "a.update",
                       "a.late", "-- disable", "a.disable", "a.enable", "-- destroy", "-- end of frame", "a.disable",
                       "a.destroy"}));
}

TEST(Lifecycle, InstantiateWakesWholePrefabBeforeReturning) {
    test::TestWorld tw;
    std::vector<std::string> log;
    tw.world.resources().registerPrefab("cars/car1", [&](World& w, GameObject& root) {
        root.addComponent<Recorder>(&log, "root")->logFrames = false;
        GameObject* body = w.createObject("body", &root.transform());
        body->addComponent<Recorder>(&log, "body")->logFrames = false;
        log.push_back("built");
    });
    GameObject* car = tw.world.instantiate("cars/car1", {1, 2, 3});
    log.push_back("returned");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "car1");
    EXPECT_EQ(car->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(log, (std::vector<std::string>{"built", "root.awake", "root.enable", "body.awake", "body.enable",
                                             "returned"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* parent = tw.world.createObject("panel");
    parent->setActive(false);
    GameObject* child = tw.world.createObject("button", &parent->transform());
    child->addComponent<Recorder>(&log, "b")->logFrames = false;
    tw.frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    tw.frames(1);
    parent->setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"b.awake", "b.enable", "b.start", "b.disable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesButStartWaitsForEnable) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* o = tw.world.createObject("x");
    auto* r = o->addComponent<Recorder>(&log, "r");
    r->setEnabled(false);
    log.clear();  // awake and enable/disable of creation
    tw.frames(3);
    EXPECT_TRUE(log.empty());
    r->setEnabled(true);
    r->logFrames = false;
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r.enable", "r.start"}));
}

// Adds a component to a fresh object every update, and destroys the previous one.
struct Churner : Component {
    std::vector<GameObject*> made;
    int updates = 0;
    void update() override {
        ++updates;
        GameObject* o = world().createObject("spawned");
        o->addComponent<Churner>();
        if (!made.empty()) world().destroy(made.back());
        made.push_back(o);
    }
};

TEST(Lifecycle, CreateAndDestroyDuringIteration) {
    test::TestWorld tw;
    GameObject* root = tw.world.createObject("root");
    auto* c = root->addComponent<Churner>();
    tw.frames(5);
    // Each frame the root and the object made last frame both spawn; the rest are destroyed.
    EXPECT_EQ(c->updates, 5);
    EXPECT_LT(tw.world.objectCount(), 20u);
    EXPECT_EQ(tw.world.find("root"), root);
}

TEST(Lifecycle, DelayedDestroyHappensAfterGameTime) {
    test::TestWorld tw;
    GameObject* o = tw.world.createObject("wreck");
    const uint64_t id = o->id();
    tw.world.destroy(o, 0.5f);
    tw.seconds(0.45);
    EXPECT_NE(tw.world.findById(id), nullptr);
    tw.seconds(0.1);
    EXPECT_EQ(tw.world.findById(id), nullptr);
}

TEST(Lifecycle, DestroyingAParentDestroysItsChildren) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* p = tw.world.createObject("car");
    GameObject* c = tw.world.createObject("wheel", &p->transform());
    c->addComponent<Recorder>(&log, "w")->logFrames = false;
    log.clear();
    tw.world.destroy(p);
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"w.disable", "w.destroy"}));
    EXPECT_EQ(tw.world.find("wheel"), nullptr);
}

TEST(Lifecycle, ApplicationPauseReachesComponents) {
    test::TestWorld tw;
    struct P : Component {
        std::vector<bool> seen;
        void onApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = tw.world.createObject("hud")->addComponent<P>();
    tw.world.applicationPaused(true);
    tw.world.applicationPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace cc
