#pragma once
// The persistent "UIRoot" object's component: it owns the world's interface layer, tween system and
// localisation facility, registers them as systems and services while it lives, and takes them
// away when it is destroyed (with the world, or by hand). UiSystem::ensure creates it.

#include <memory>

#include "platform/engine/component.h"

namespace cc {

class Localization;
class TweenSystem;
class UiSystem;
class World;

class UiRoot : public Component {
public:
    UiRoot();
    ~UiRoot() override;

    // Creates the three facilities and registers them on the world (done by UiSystem::ensure at
    // once, so it works inside a construction scope too).
    void install(World& world);
    void onDestroy() override;

    UiSystem* ui() const { return ui_.get(); }
    TweenSystem* tweens() const { return tweens_.get(); }
    Localization* localization() const { return localization_.get(); }

private:
    void detach();
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Localization> localization_;
    bool attached_ = false;
};

}  // namespace cc
