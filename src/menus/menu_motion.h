#pragma once
// The main menu's motion: panels slide to absolute places (a panel's home, the place it was built
// at, plus an offset), so a slide started while another runs never leaves a panel out of line; every
// move is 0.4 s ease-in-out-exponential unless told otherwise and runs on real time. busy() is true
// while anything moves, and the menu takes no input until it ends.

#include <functional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/tween_system.h"

namespace cc {

class GameObject;
class World;

class MenuMotion {
public:
    static constexpr float kTime = 0.4f;

    void bind(World& world) { world_ = &world; }

    // Remembers the panel's current local position as its home.
    void setHome(GameObject* panel);
    Vec3 home(const GameObject* panel) const;
    // Moves the panel to home + (0, dy, 0); onDone runs when it arrives.
    void slideTo(GameObject* panel, float dy, float time = kTime, float delay = 0, std::function<void()> onDone = {});
    void scaleTo(GameObject* o, Vec3 scale, float time = kTime);
    void rotateTo(GameObject* o, float degrees, float time = kTime);
    bool busy() const { return running_ > 0; }

private:
    struct Home {
        GameObject* panel;
        Vec3 position;
        TweenId tween;
    };
    Home* find(const GameObject* panel);
    TweenOptions options(float time, float delay);

    World* world_ = nullptr;
    std::vector<Home> homes_;
    int running_ = 0;
};

}  // namespace cc
