/*
 * Finds objects in a hierarchy by tag or name, and duplicates the visible part of an object tree.
 * The look-ups walk the tree anew on each call and return null when nothing matches. The copy
 * recurses from parent to child: each new object gets its tag, local transform and active flag,
 * then its render components, then its children.
 */
#include "core/object_lookup.h"

#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace cc {

// The root is tested before its children, so a tagged root hides a tagged descendant.
GameObject* findTagged(GameObject& root, std::string_view tag) {
    if (root.compareTag(tag)) return &root;
    for (Transform* ch : root.transform().children())
        if (GameObject* g = findTagged(ch->gameObject(), tag)) return g;
    return nullptr;
}

// A caller that also accepts the root itself compares the root's name first, as
// findInHierarchyOrScene does.
GameObject* findNamed(GameObject& root, std::string_view name) {
    Transform* t = root.transform().findDeep(name);
    return t ? &t->gameObject() : nullptr;
}

GameObject* findInHierarchyOrScene(GameObject& from, std::string_view name) {
    // Climbs to the top of the hierarchy, so siblings and parents of `from` are searched as well
    // as what lies under it.
    GameObject& root = from.transform().root().gameObject();
    if (root.name() == name) return &root;
    if (GameObject* g = findNamed(root, name)) return g;
    return from.world().find(name);
}

namespace {

// Copies settings field by field, so a field added to one of these component types must be added
// here too, or copies keep its default. Particles already in the air are not carried over, and a
// component of any other type falls through all the casts and is left out.
void copyComponents(const GameObject& src, GameObject& dst) {
    for (const auto& c : src.components()) {
        // A component marked destroyed can still be in the list; copying it would bring it back to
        // life on the new object.
        if (c->destroyed()) continue;
        if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
            auto* d = dst.addComponent<MeshRenderer>();
            d->mesh = r->mesh;
            d->materials = r->materials;
            d->castShadows = r->castShadows;
            d->lightmapIndex = r->lightmapIndex;
            d->lightmapScaleOffset = r->lightmapScaleOffset;
            d->setEnabled(r->enabled());
        } else if (auto* l = dynamic_cast<const Light*>(c.get())) {
            auto* d = dst.addComponent<Light>();
            d->type = l->type;
            d->color = l->color;
            d->intensity = l->intensity;
            d->range = l->range;
            d->spotAngle = l->spotAngle;
            d->groundPool = l->groundPool;
            d->setEnabled(l->enabled());
        } else if (auto* b = dynamic_cast<const Billboard*>(c.get())) {
            auto* d = dst.addComponent<Billboard>();
            d->material = b->material;
            d->size = b->size;
            d->color = b->color;
            d->setEnabled(b->enabled());
        } else if (auto* f = dynamic_cast<const LensFlare*>(c.get())) {
            auto* d = dst.addComponent<LensFlare>();
            d->color = f->color;
            d->brightness = f->brightness;
            d->fadeSpeed = f->fadeSpeed;
            d->size = f->size;
            d->setEnabled(f->enabled());
        } else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
            auto* d = dst.addComponent<ParticleSystem>();
            d->material = p->material;
            d->startColor = p->startColor;
            d->startSize = p->startSize;
            d->startSpeed = p->startSpeed;
            d->lifetime = p->lifetime;
            d->emissionRate = p->emissionRate;
            d->boxSize = p->boxSize;
            d->gravity = p->gravity;
            d->sizeOverLife = p->sizeOverLife;
            d->spread = p->spread;
            d->streak = p->streak;
            d->playOnAwake = p->playOnAwake;
            d->maxParticles = p->maxParticles;
            d->emissionEnabled = p->emissionEnabled;
            d->setEnabled(p->enabled());
        }
    }
}

GameObject* copyTree(World& world, const GameObject& src, Transform* parent) {
    GameObject* dst = world.createObject(src.name(), parent);
    dst->setTag(src.tag());
    Transform& t = dst->transform();
    // Local values, not world ones: the copy takes the same place relative to its new parent as
    // src has relative to its own.
    t.setLocalPosition(src.transform().localPosition());
    t.setLocalRotation(src.transform().localRotation());
    t.setLocalScale(src.transform().localScale());
    if (!src.activeSelf()) dst->setActive(false);
    copyComponents(src, *dst);
    for (Transform* ch : src.transform().children()) copyTree(world, ch->gameObject(), &t);
    return dst;
}

}  // namespace

GameObject* copyRenderObject(World& world, const GameObject& src, Transform* parent) {
    // One scope spans the whole recursion, so the tree is complete before the scope ends.
    World::ConstructionScope scope(world);
    return copyTree(world, src, parent);
}

}  // namespace cc
