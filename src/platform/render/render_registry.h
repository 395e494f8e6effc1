#pragma once
// The world's lists of things to draw. Render components add themselves when enabled on an active
// object and leave when disabled, so the renderer (and the headless visibility pass) never searches
// the scene. The registry is a world service that lives as long as any render component holds it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/frustum.h"

namespace cc {

class Billboard;
class Camera;
class LensFlare;
class Light;
class MeshRenderer;
class ParticleSystem;
class World;

class RenderRegistry : public std::enable_shared_from_this<RenderRegistry> {
public:
    explicit RenderRegistry(World& world) : world_(&world) {}
    RenderRegistry(const RenderRegistry&) = delete;  // the world's service pointer refers to it
    RenderRegistry& operator=(const RenderRegistry&) = delete;
    ~RenderRegistry();

    // The world's registry, made on first use.
    static std::shared_ptr<RenderRegistry> of(World& world);
    // The world's registry if any render component exists; nullptr otherwise.
    static RenderRegistry* find(const World& world);

    // Lists in the order the components were enabled.
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<Billboard*> billboards;
    std::vector<LensFlare*> lensFlares;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;

    // The camera the scene is seen from: the one tagged "MainCamera", else the first enabled one.
    Camera* mainCamera() const;

    // A host that draws nothing (headless) leaves the mesh renderers' visibility to be worked out
    // when asked (MeshRenderer::visible), against the view it sets here each frame.
    void deferVisibility(const Frustum& view) {
        deferredView_ = view;
        ++deferredFrame_;
    }
    const Frustum& deferredView() const { return deferredView_; }
    uint64_t deferredFrame() const { return deferredFrame_; }  // 0: visibility is set by a renderer

    template <class T> static void add(std::vector<T*>& list, T* c) {
        if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    }
    template <class T> static void remove(std::vector<T*>& list, T* c) { std::erase(list, c); }

private:
    World* world_;
    Frustum deferredView_;
    uint64_t deferredFrame_ = 0;
};

// Held by each render component: joins the registry on enable, leaves on disable.
template <class T>
class RenderRegistration {
public:
    void join(World& world, std::vector<T*> RenderRegistry::*list, T* self) {
        if (!registry_) registry_ = RenderRegistry::of(world);
        RenderRegistry::add((*registry_).*list, self);
    }
    void leave(std::vector<T*> RenderRegistry::*list, T* self) {
        if (registry_) RenderRegistry::remove((*registry_).*list, self);
    }
    RenderRegistry* registry() const { return registry_.get(); }

private:
    std::shared_ptr<RenderRegistry> registry_;
};

}  // namespace cc
