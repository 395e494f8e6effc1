/*
 * Checks how a world finds and replaces its contents: scenes loaded by name or number, objects
 * looked up by name, tag or hierarchy, resources made from path patterns, and handlers called by
 * name. Scene loads are only requested by the call and carried out when a frame ends, so those
 * tests run a frame before looking at the result. Tests that provoke failed lookups switch debug
 * reports off first and on again at the end, because that setting is not tied to one world.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "support/test_world.h"

namespace cc {
namespace {

// Counts through a pointer into the test, so the number can still be read once the component
// itself is gone.
struct Marker : Component {
    int* destroyed;
    explicit Marker(int* d) : destroyed(d) {}
    void onDestroy() override { ++*destroyed; }
};

TEST(Scenes, LoadReplacesSceneAtEndOfFrameKeepingPersistentObjects) {
    test::TestWorld tw;
    int destroyed = 0;
    tw.world.scenes().registerScene("menu", 1, [&](World& w) {
        w.createObject("MenuCamera")->addComponent<Marker>(&destroyed);
    });
    tw.world.scenes().registerScene("garage", 2, [](World& w) { w.createObject("GarageCamera"); });
    ASSERT_TRUE(tw.world.scenes().loadScene("menu"));
    tw.frames(1);
    GameObject* music = tw.world.createObject("MenuMusic");
    tw.world.keepOnLoad(music);
    // Never marked as kept itself: it must survive because its parent is.
    GameObject* child = tw.world.createObject("Track", &music->transform());

    ASSERT_TRUE(tw.world.scenes().loadScene(2));
    EXPECT_NE(tw.world.find("MenuCamera"), nullptr);  // still there until the frame ends
    tw.frames(1);
    EXPECT_EQ(tw.world.scenes().currentSceneName(), "garage");
    EXPECT_EQ(tw.world.find("MenuCamera"), nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(tw.world.find("MenuMusic"), music);
    EXPECT_EQ(tw.world.find("Track"), child);
    EXPECT_NE(tw.world.find("GarageCamera"), nullptr);
}

TEST(Scenes, UnknownSceneIsRefused) {
    test::TestWorld tw;
    setDebugReports(false);
    EXPECT_FALSE(tw.world.scenes().loadScene("lvl9_yeni"));
    EXPECT_FALSE(tw.world.scenes().loadScene(42));
    // A refused request must leave nothing queued, or the next frame's end would try to load it.
    EXPECT_FALSE(tw.world.scenes().loadPending());
    setDebugReports(true);
}

// The kept object is made first, so creation order alone would return it; the expected results
// show that scene objects are preferred whatever their age.
TEST(Find, SceneObjectsComeBeforePersistentOnesAndInactiveAreHidden) {
    test::TestWorld tw;
    GameObject* kept = tw.world.createObject("SoundManager");
    kept->setTag("sound");
    tw.world.keepOnLoad(kept);
    GameObject* scene = tw.world.createObject("SoundManager");
    scene->setTag("sound");
    EXPECT_EQ(tw.world.find("SoundManager"), scene);
    EXPECT_EQ(tw.world.findWithTag("sound"), scene);
    std::vector<GameObject*> all;
    tw.world.findAllWithTag("sound", all);
    EXPECT_EQ(all, (std::vector<GameObject*>{scene, kept}));
    scene->setActive(false);
    EXPECT_EQ(tw.world.find("SoundManager"), kept);
}

TEST(Find, ChildrenDirectAndDeepAndComponentsUpAndDown) {
    test::TestWorld tw;
    struct Body : Component {};
    GameObject* car = tw.world.createObject("car");
    GameObject* body = tw.world.createObject("body", &car->transform());
    GameObject* wheel = tw.world.createObject("wheel_fl", &body->transform());
    auto* b = body->addComponent<Body>();
    // find looks at direct children only, and the wheel is a grandchild of the car; findDeep goes
    // all the way down.
    EXPECT_EQ(car->transform().find("wheel_fl"), nullptr);
    EXPECT_EQ(car->transform().findDeep("wheel_fl"), &wheel->transform());
    EXPECT_EQ(car->getComponentInChildren<Body>(), b);
    EXPECT_EQ(wheel->getComponentInParent<Body>(), b);
    body->setActive(false);
    // The search downwards skips inactive objects unless its argument is true.
    EXPECT_EQ(car->getComponentInChildren<Body>(), nullptr);
    EXPECT_EQ(car->getComponentInChildren<Body>(true), b);
}

TEST(Resources, FactoriesByPathAndPrefixCachedAndMissesAreNull) {
    test::TestWorld tw;
    setDebugReports(false);
    Resources& r = tw.world.resources();
    int made = 0;
    r.materials().add("carMat/*", [&](std::string_view path) {
        ++made;
        auto m = std::make_shared<Material>();
        // The name is what follows the last slash: "carMat/car3/car3_body" gives "car3_body".
        m->name = std::string(path.substr(path.rfind('/') + 1));
        return m;
    });
    // Overlaps the shorter pattern on purpose. Its null is the final answer for these paths, with
    // no falling back to the factory above, which would have made a material.
    r.materials().add("carMat/car25/*", [&](std::string_view) { return nullptr; });
    auto a = r.material("carMat/car3/car3_body");
    auto b = r.material("carMat/car3/car3_body");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name, "car3_body");
    // The second request came from the cache, so the factory ran once for two lookups.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(r.material("carMat/car25/car25_body_n_3"), nullptr);  // the longer prefix wins
    EXPECT_EQ(r.material("nothing/here"), nullptr);
    EXPECT_EQ(r.clip("music/9"), nullptr);
    EXPECT_EQ(tw.world.instantiate("cars/car99"), nullptr);
    setDebugReports(true);
}

TEST(Handlers, CallByNameWithArgumentAndUnknownNamesIgnored) {
    test::TestWorld tw;
    setDebugReports(false);
    struct Menu : Component {
        std::vector<std::string> calls;
        // Handlers are bound in awake, which runs while the component is being added, so messages
        // get through before any frame has run.
        void awake() override {
            bindHandler("closeShowroomPressed", [this] { calls.push_back("close"); });
            bindHandler("setCount", HandlerFn([this](const HandlerArg& a) {
                // argAs gives null when the argument is not an int, and the handler then records
                // -1; the 3 sent below gives "count 3".
                calls.push_back("count " + std::to_string(argAs<int>(a) ? *argAs<int>(a) : -1));
            }));
        }
    };
    GameObject* o = tw.world.createObject("CarSelectOSDManager");
    auto* m = o->addComponent<Menu>();
    EXPECT_TRUE(o->sendMessage("closeShowroomPressed"));
    EXPECT_TRUE(o->sendMessage("setCount", 3));
    EXPECT_FALSE(o->sendMessage("noSuchHandler"));
    EXPECT_FALSE(m->callHandler("noSuchHandler"));
    EXPECT_EQ(m->calls, (std::vector<std::string>{"close", "count 3"}));
    setDebugReports(true);
}

}  // namespace
}  // namespace cc
