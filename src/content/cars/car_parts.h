#pragma once
// Shared pieces of the player's and the suspects' car models: the body shell, lamps and
// the small helpers to hang them on a car.

#include <memory>
#include <string>

#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/mesh.h"

namespace cc {

class GameObject;
class World;

namespace carparts {

struct Shape {
    float halfWidth = 6;      // world units
    float frontLength = 11.5f;
    float backLength = 10.5f;
    float height = 6.6f;
    float cabinScale = 1;     // share of the length the cabin takes
    bool boxy = false;        // vans and ambulances
};

// The painted shell in white (the body material tints it), with darker trim baked in.
std::shared_ptr<Mesh> bodyShell(const std::string& name, const Shape& s);
std::shared_ptr<Mesh> glassShell(const std::string& name, const Shape& s);
// The vinyl's two quads on the shell's flanks (the "decalSide" object), centred on the body's middle.
std::shared_ptr<Mesh> sideDecal(const Shape& s);
std::shared_ptr<Mesh> box(const std::string& name, const Vec3& size, const Color& c);
std::shared_ptr<Mesh> quad(const std::string& name, float sx, float sz, const Color& c);

// A soft round spot, white, fading to nothing at the rim (rgb and alpha): light pools, glows, shadows.
std::shared_ptr<Texture> softSpot();
// An unlit material with the soft spot for light pools and shadows.
MaterialPtr softMaterial(const std::string& name, const Color& c, BlendMode blend);
// The ground quad of `quad` for the soft spot, cut to the octagon round its disc: the spot is
// clear outside the disc, and the corners left out are a sixth of the quad's area.
std::shared_ptr<Mesh> softQuad(const std::string& name, float sx, float sz, const Color& c);

GameObject* child(World& w, GameObject& parent, const std::string& name, const Vec3& local);
GameObject* renderedChild(World& w, GameObject& parent, const std::string& name, const Vec3& local,
                          std::shared_ptr<Mesh> mesh, MaterialPtr mat);

}  // namespace carparts
}  // namespace cc
