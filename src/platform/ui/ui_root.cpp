/*
 * Builds the tween, interface and localisation objects, registers them with the world and later
 * takes them down again. attached_ guards both directions: a second install does nothing, and the
 * destructor's detach has no effect after onDestroy has run.
 */
#include "platform/ui/ui_root.h"

#include "platform/engine/world.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_system.h"

namespace cc {

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
UiRoot::UiRoot() = default;

UiRoot::~UiRoot() { detach(); }

void UiRoot::install(World& world) {
    if (attached_) return;
    attached_ = true;
    tweens_ = std::make_unique<TweenSystem>(world);
    ui_ = std::make_unique<UiSystem>(world);
    localization_ = std::make_unique<Localization>();
    localization_->setResources(&world.resources());
    // Tweens move widgets before the interface takes its touches and lays out.
    world.addSystem(tweens_.get());
    world.addSystem(ui_.get());
    world.setService<TweenSystem>(tweens_.get());
    world.setService<UiSystem>(ui_.get());
    world.setService<Localization>(localization_.get());
    world.setService<UiRoot>(this);
}

void UiRoot::onDestroy() { detach(); }

void UiRoot::detach() {
    if (!attached_) return;
    attached_ = false;
    World& w = world();
    // The world holds plain pointers, so systems and services are unregistered before the objects
    // are freed below.
    w.removeSystem(tweens_.get());
    w.removeSystem(ui_.get());
    // A service is cleared only while it is still this root's own, so one set by somebody else
    // since then stays.
    if (w.service<TweenSystem>() == tweens_.get()) w.setService<TweenSystem>(nullptr);
    if (w.service<UiSystem>() == ui_.get()) w.setService<UiSystem>(nullptr);
    if (w.service<Localization>() == localization_.get()) w.setService<Localization>(nullptr);
    if (w.service<UiRoot>() == this) w.setService<UiRoot>(nullptr);
    ui_.reset();
    tweens_.reset();
    localization_.reset();
}

}  // namespace cc
