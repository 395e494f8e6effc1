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

// Overrides only update; the world stops visiting it for the other two calls.
struct UpdateOnly : Component {
    std::vector<std::string>* log;
    explicit UpdateOnly(std::vector<std::string>* l) : log(l) {}
    void update() override { log->push_back("u.update"); }
};

TEST(Lifecycle, ComponentsKeepTheirOrderWhenOthersNeedNoFrameCalls) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* o = tw.world.createObject("car");
    o->addComponent<Recorder>(&log, "a");
    tw.world.createObject("plain")->addComponent<Component>();
    o->addComponent<UpdateOnly>(&log);
    tw.world.createObject("plain")->addComponent<Component>();
    o->addComponent<Recorder>(&log, "c");
    tw.frames(1);
    log.clear();
    for (int frame = 0; frame < 3; ++frame) {
        tw.frames(1);
        // A 1/60 s frame takes a physics step in four frames of five: keep the steps apart.
        std::vector<std::string> frameCalls;
        for (const std::string& e : log)
            if (e.find(".fixed") == std::string::npos) frameCalls.push_back(e);
        EXPECT_EQ(frameCalls, (std::vector<std::string>{"a.update", "u.update", "c.update", "a.late", "c.late"}))
            << "frame " << frame;
        log.clear();
    }
    // One made in the middle of the run is visited after them, from its first frame on.
    o->addComponent<Recorder>(&log, "d");
    log.clear();
    tw.frames(1);
    std::erase_if(log, [](const std::string& e) { return e.find(".fixed") != std::string::npos; });
    EXPECT_EQ(log, (std::vector<std::string>{"d.start", "a.update", "u.update", "c.update", "d.update", "a.late",
                                             "c.late", "d.late"}));
}

// Wakes and puts to sleep other objects from its update.
struct Switcher : Component {
    std::vector<std::string>* log;
    std::vector<std::pair<GameObject*, bool>> next;  // what the next update switches
    explicit Switcher(std::vector<std::string>* l) : log(l) {}
    void update() override {
        log->push_back("s.update");
        for (auto [o, on] : next) o->setActive(on);
        next.clear();
    }
};

std::vector<std::string> withoutSteps(std::vector<std::string> log) {
    std::erase_if(log, [](const std::string& e) { return e.find(".fixed") != std::string::npos; });
    return log;
}

TEST(Lifecycle, ComponentsThatSleptRunAgainInCreationOrder) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* ob = tw.world.createObject("b");
    ob->addComponent<Recorder>(&log, "b");
    auto* s = tw.world.createObject("switch")->addComponent<Switcher>(&log);
    GameObject* od = tw.world.createObject("d");
    od->addComponent<Recorder>(&log, "d");
    auto* e = tw.world.createObject("e")->addComponent<Recorder>(&log, "e");
    tw.frames(1);
    ob->setActive(false);
    od->setActive(false);
    e->setEnabled(false);
    tw.frames(3);  // long enough asleep for the world to stop visiting them
    log.clear();
    tw.frames(1);
    EXPECT_EQ(withoutSteps(log), (std::vector<std::string>{"s.update"}));

    // Woken from the update pass: one made before the switch has had its turn this frame, one
    // made after it still gets it; both are in their places for the late pass.
    s->next = {{ob, true}, {od, true}};
    e->setEnabled(true);
    log.clear();
    tw.frames(1);
    EXPECT_EQ(withoutSteps(log), (std::vector<std::string>{"s.update", "b.enable", "d.enable", "d.update", "e.update",
                                                           "b.late", "d.late", "e.late"}));
    log.clear();
    tw.frames(1);
    EXPECT_EQ(withoutSteps(log), (std::vector<std::string>{"b.update", "s.update", "d.update", "e.update", "b.late",
                                                           "d.late", "e.late"}));

    // Asleep when its turn came and woken later in the same pass: the late pass has it, and the
    // next frame's update.
    ob->setActive(false);
    s->next = {{ob, true}};
    log.clear();
    tw.frames(2);
    EXPECT_EQ(withoutSteps(log), (std::vector<std::string>{"s.update", "b.enable", "d.update", "e.update", "b.late",
                                                           "d.late", "e.late", "b.update", "s.update",
                                                           "d.update", "e.update", "b.late", "d.late", "e.late"}));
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

// Destroys another object from its own onDestroy.
struct ChainDestroyer : Component {
    GameObject* next = nullptr;
    void onDestroy() override { world().destroy(next); }
};

// An object destroyed from inside another's onDestroy (at the end of a frame or by a scene load)
// still gets its callbacks and is gone afterwards, wherever it sits in creation order.
TEST(Lifecycle, DestroyRequestedFromOnDestroyIsCarriedOut) {
    for (const bool bySceneLoad : {false, true}) {
        SCOPED_TRACE(bySceneLoad ? "scene load" : "destroy");
        test::TestWorld tw;
        tw.world.scenes().registerScene("next", 1, [](World&) {});
        std::vector<std::string> log;
        GameObject* earlier = tw.world.createObject("earlier");  // before the destroyer in creation order
        earlier->addComponent<Recorder>(&log, "e")->logFrames = false;
        if (bySceneLoad) tw.world.keepOnLoad(earlier);  // only the destroyer's request removes it
        GameObject* destroyer = tw.world.createObject("destroyer");
        destroyer->addComponent<ChainDestroyer>()->next = earlier;
        const uint64_t id = earlier->id();
        tw.frames(1);
        log.clear();
        if (bySceneLoad) tw.world.scenes().loadScene("next");
        else tw.world.destroy(destroyer);
        tw.frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"e.disable", "e.destroy"}));
        EXPECT_EQ(tw.world.findById(id), nullptr);
        EXPECT_EQ(tw.world.find("earlier"), nullptr);
        tw.frames(1);
        EXPECT_EQ(tw.world.objectCount(), 0u);
    }
}

// Creates an object in its update, then has it destroyed (or the scene replaced) in the same frame.
struct SpawnAndDrop : Component {
    std::vector<std::string>* log;
    bool bySceneLoad;
    bool done = false;
    SpawnAndDrop(std::vector<std::string>* l, bool scene) : log(l), bySceneLoad(scene) {}
    void update() override {
        if (done) return;
        done = true;
        GameObject* o = world().createObject("shortLived");
        o->addComponent<Recorder>(log, "s")->logFrames = false;
        if (bySceneLoad) world().scenes().loadScene("next");
        else world().destroy(o);
    }
};

// A component created and destroyed within one frame never starts, and nothing touches it after.
TEST(Lifecycle, ComponentDestroyedBeforeItsStartNeverStarts) {
    for (const bool bySceneLoad : {false, true}) {
        SCOPED_TRACE(bySceneLoad ? "scene load" : "destroy");
        test::TestWorld tw;
        tw.world.scenes().registerScene("next", 1, [](World&) {});
        std::vector<std::string> log;
        GameObject* spawner = tw.world.createObject("spawner");
        tw.world.keepOnLoad(spawner);
        spawner->addComponent<SpawnAndDrop>(&log, bySceneLoad);
        tw.frames(3);
        EXPECT_EQ(log, (std::vector<std::string>{"s.awake", "s.enable", "s.disable", "s.destroy"}));
    }
}

// Callbacks that grow the hierarchy they are called from.
struct Grower : Component {
    std::vector<std::string>* log;
    explicit Grower(std::vector<std::string>* l) : log(l) {}
    void onEnable() override {  // a list item filling its list with more items
        if (gameObject().name() != "item0") return;
        for (int i = 1; i <= 20; ++i) world().createObject("item" + std::to_string(i), transform().parent());
    }
    void onDestroy() override {  // a wreck leaving smoke on itself, and one more part
        if (gameObject().name() != "car") return;
        GameObject* smoke = world().createObject("smoke", &transform());
        smoke->addComponent<Recorder>(log, "smoke")->logFrames = false;
        gameObject().addComponent<Recorder>(log, "late")->logFrames = false;
    }
};

TEST(Lifecycle, CallbacksMayGrowTheHierarchyTheyAreCalledFrom) {
    test::TestWorld tw;
    std::vector<std::string> log;
    GameObject* list = tw.world.createObject("list");
    list->setActive(false);
    tw.world.createObject("item0", &list->transform())->addComponent<Grower>(&log);
    list->setActive(true);
    EXPECT_EQ(list->transform().childCount(), 21u);
    for (size_t i = 0; i < list->transform().childCount(); ++i)
        EXPECT_TRUE(list->transform().child(i)->gameObject().activeInHierarchy());

    GameObject* car = tw.world.createObject("car");
    car->addComponent<Grower>(&log);
    tw.frames(1);
    tw.world.destroy(car);
    tw.frames(2);
    // What was added to the dying car goes with it.
    EXPECT_EQ(tw.world.find("smoke"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"smoke.awake", "smoke.enable", "late.awake", "late.enable",
                                             "late.disable", "late.destroy", "smoke.disable", "smoke.destroy"}));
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
