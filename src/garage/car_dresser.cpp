/*
 * Applies a Look to a car model: body materials and paint, wheels, vinyl and, for a livery, the
 * siren's materials. dress runs these in order, finding the parts by tag or name and skipping
 * those the model lacks. Materials are loaded by paths built from the car key, part name and
 * number, and one that cannot be loaded leaves the slot as it was. A material is copied before its
 * colour, emission or picture changes, so other cars sharing it keep their own look.
 */
#include "garage/car_dresser.h"

#include <utility>
#include <vector>

#include "car/ambulance_controller.h"
#include "car/wheel_lod.h"
#include "core/object_lookup.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

namespace {

// The four material parts of a car model, in the order a material's name is matched against them.
constexpr const char* kParts[] = {"_body", "_mat", "_cam", "_krom"};
// The livery variants' parts: slot i of the body wears part i.
constexpr const char* kDayLivery[] = {"_body_d_", "_mat_d_", "_cam_d_", "_krom_d_"};
constexpr const char* kNightLivery[] = {"_body_n_", "_mat_n_", "_cam_n_", "_krom_n_"};

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Copies the material's settings but not its texture, which both copies go on sharing; null stays
// null.
MaterialPtr ownCopy(const MaterialPtr& m) { return m ? std::make_shared<Material>(*m) : nullptr; }

}  // namespace

CarDresser::CarDresser(Resources& resources, Look look) : resources_(resources), look_(std::move(look)) {}

// For carKey "7" this gives "carMat/car7/car7", to which callers append a part such as "_body_n".
std::string CarDresser::prefix() const { return "carMat/car" + look_.carKey + "/car" + look_.carKey; }

void CarDresser::tint(MaterialPtr& slot, const Color& c) {
    if (!slot) return;
    slot = ownCopy(slot);
    // Alpha is forced to 1, so a colour stored with some transparency still paints an opaque body.
    slot->color = c.withAlpha(1);
}

void CarDresser::setEmission(MaterialPtr& slot, float v) {
    if (!slot) return;
    slot = ownCopy(slot);
    slot->setFloat("_EmissionFactor", v);
}

void CarDresser::load(Resources& resources, MaterialPtr& slot, const std::string& path) {
    if (MaterialPtr m = resources.material(path)) slot = std::move(m);
}

// Picks each slot's night material by the name of the material already in it, so slots may come in
// any order; a name matching none of the parts keeps its material.
void CarDresser::loadNightMaterials(Resources& resources, MeshRenderer& renderer, const std::string& prefix) {
    std::vector<MaterialPtr> mats = renderer.materials;
    for (MaterialPtr& m : mats) {
        if (!m) continue;
        for (const char* part : kParts)
            if (contains(m->name, part)) {
                load(resources, m, prefix + part + "_n");
                // The first matching part wins. Without this stop, the freshly loaded material's
                // name would be tested against the remaining parts and could be replaced again.
                break;
            }
    }
    renderer.materials = std::move(mats);
}

void CarDresser::dress(GameObject& car) {
    GameObject* body = findTagged(car, "body");
    if (MeshRenderer* r = body ? body->getComponent<MeshRenderer>() : nullptr) paint(*r);
    fitWheels(car);
    changeVinyl(resources_, car, look_.vinylNo);
    if (look_.livery && body)
        if (auto* siren = body->getComponent<AmbulanceController>()) siren->loadSirenMaterials(look_.materialNo);
}

// A livery fills slots by position and is never tinted; an ordinary car is matched by material
// name and takes the look's colour.
void CarDresser::paint(MeshRenderer& body) const {
    const std::string p = prefix();
    const std::string n = std::to_string(look_.materialNo);
    const bool rainy = look_.light == Light::RAINY_NIGHT;
    if (look_.livery) {
        const bool night = look_.light != Light::DAY;
        std::vector<MaterialPtr> mats = body.materials;
        // Goes no further than the four parts or the slots the body has. At night with materialNo
        // 2, slot 1 gets the prefix followed by "_mat_n_2".
        for (size_t i = 0; i < 4 && i < mats.size(); ++i)
            load(resources_, mats[i], p + (night ? kNightLivery : kDayLivery)[i] + n);
        if (night) {
            // Only slots 0 and 2, the _body and _cam parts, get an emission factor, higher on a
            // rainy night than on a dry one.
            if (mats.size() > 0) setEmission(mats[0], rainy ? 0.22f : 0.06f);
            if (mats.size() > 2) setEmission(mats[2], rainy ? 0.3f : 0.06f);
        }
        body.materials = std::move(mats);
        return;
    }
    // Has to come before the tint, because loading replaces the whole material and would throw
    // away a colour already applied.
    if (look_.light != Light::DAY) loadNightMaterials(resources_, body, p);
    for (MaterialPtr& m : body.materials) {
        // Tests the material now in the slot, so a loaded night material is tinted only if its own
        // name contains "_body".
        if (!m || !contains(m->name, "_body")) continue;
        // keepPaint holds back the colour alone; the night emission below still applies.
        if (!look_.keepPaint) tint(m, look_.color);
        if (look_.light != Light::DAY) setEmission(m, rainy ? 0.11f : 0.06f);
    }
}

void CarDresser::fitWheels(GameObject& car) {
    const std::string wheel = std::to_string(look_.wheelNo);
    wheelMesh_ = resources_.mesh("wheels/low/wheel" + wheel + "_low");
    wheelMaterial_ = resources_.material("wheels/low/mat/wheel" + wheel + "_low");
    for (const char* tag : {"FL", "FR", "RL", "RR"}) fitWheel(car, tag, wheelMesh_, wheelMaterial_);
    GameObject* body = findTagged(car, "body");
    auto* lod = body ? body->getComponent<WheelLod>() : nullptr;
    // Without the low mesh the level-of-detail models are left untouched. The race meshes are
    // loaded only for raceWheels and otherwise stay null.
    if (!lod || !wheelMesh_) return;
    WheelLod::Models models{wheelMesh_, nullptr, nullptr, nullptr};
    if (look_.raceWheels) {
        models.raceLeft = resources_.mesh("wheels/race/wheel" + wheel + "_left");
        models.raceRight = resources_.mesh("wheels/race/wheel" + wheel + "_right");
    }
    lod->setModels(std::move(models));
}

// Mesh and material are fitted independently, so if one failed to load the wheel keeps its own and
// still takes the other.
void CarDresser::fitWheel(GameObject& car, const char* tekerTag, const std::shared_ptr<Mesh>& mesh,
                          const MaterialPtr& material) {
    GameObject* teker = findTagged(car, tekerTag);
    if (!teker) return;
    if (auto* r = teker->getComponent<MeshRenderer>(); r && mesh) r->mesh = mesh;
    setWheelMaterial(*teker, material);
}

void CarDresser::setWheelMaterial(GameObject& teker, const MaterialPtr& material) {
    auto* r = teker.getComponent<MeshRenderer>();
    if (!r || !material) return;
    // Only the first slot is replaced, and the material is shared rather than copied, so the
    // wheels fitted together use the same one.
    if (r->materials.empty()) r->materials.push_back(material);
    else r->materials[0] = material;
}

void CarDresser::changeVinyl(Resources& resources, GameObject& car, int vinylNo) {
    GameObject* decal = findNamed(car, "decalSide");
    if (!decal) return;
    if (vinylNo == 0) {
        decal->setActive(false);
        return;
    }
    auto* r = decal->getComponent<MeshRenderer>();
    if (!r || r->materials.empty() || !r->materials[0]) return;
    std::shared_ptr<Texture> tex = resources.texture("decals/low/decal" + std::to_string(vinylNo));
    if (!tex) {  // a vinyl without its picture shows none rather than a blank sticker
        decal->setActive(false);
        return;
    }
    // The decal gets its own material first; setting the picture on a shared one would put this
    // vinyl on every car using it.
    r->materials[0] = ownCopy(r->materials[0]);
    r->materials[0]->mainTexture = std::move(tex);
}

}  // namespace cc
