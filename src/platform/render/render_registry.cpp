/*
 * Shares one registry per world through a raw service pointer, while the shared pointers handed
 * out by of() decide how long it lives.
 */
#include "platform/render/render_registry.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"

namespace cc {

RenderRegistry::~RenderRegistry() {
    // A replacement may already be published, and its entry must stay.
    if (world_->service<RenderRegistry>() == this) world_->setService<RenderRegistry>(nullptr);
}

std::shared_ptr<RenderRegistry> RenderRegistry::of(World& world) {
    if (RenderRegistry* r = world.service<RenderRegistry>())
        if (auto alive = r->weak_from_this().lock()) return alive;
    // A registry whose last owner has gone cannot be locked, so a new one takes its place.
    auto r = std::make_shared<RenderRegistry>(world);
    world.setService<RenderRegistry>(r.get());
    return r;
}

RenderRegistry* RenderRegistry::find(const World& world) { return world.service<RenderRegistry>(); }

Camera* RenderRegistry::mainCamera() const {
    for (Camera* c : cameras)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace cc
