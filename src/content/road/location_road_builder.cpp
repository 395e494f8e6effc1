#include "content/road/location_road_builder.h"

#include <string>
#include <unordered_map>

#include "content/locations/location_recipe.h"
#include "content/road/heat_haze.h"
#include "content/road/parked_cars.h"
#include "content/road/road_detail_lod.h"
#include "content/road/road_piece_builder.h"
#include "content/road/wet_road_shine.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "road/lightmap_connection.h"
#include "road/yol_manager2.h"
#include "road/yol_set.h"

namespace cc {

namespace {

constexpr float kParkedSetZ = -10000;  // where the sets wait until the road lays them out

const char* kindName(PieceKind k) {
    switch (k) {
        case PieceKind::PLAIN: return "plain";
        case PieceKind::JUNCTION: return "junction";
        case PieceKind::BRIDGE: return "bridge";
        case PieceKind::OVERPASS: return "overpass";
        case PieceKind::GAS_STATION: return "gas_station";
        case PieceKind::VILLAGE: return "village";
        case PieceKind::PLAZA: return "plaza";
    }
    return "piece";
}

// The four materials of a piece's slots, shared by every piece of the location.
std::vector<MaterialPtr> pieceMaterials(World& w, const LocationRecipe& loc) {
    const std::string base = std::string("road/") + loc.name;
    auto made = [&](const char* slot, bool lit, BlendMode blend) {
        const std::string path = base + "/" + slot;
        if (MaterialPtr m = w.resources().materials().get(path)) return m;
        MaterialPtr m = lowpoly::material(std::string(loc.name) + "_" + slot, Color::white(), lit, blend);
        w.resources().materials().put(path, m);
        return m;
    };
    std::vector<MaterialPtr> mats{made("solid", true, BlendMode::Opaque), made("glow", false, BlendMode::Opaque),
                                  made("light", false, BlendMode::Additive), made("shade", false, BlendMode::Alpha)};
    // The glow layer's walls of windows are painted; its other shapes sample the atlas's white.
    if (const WindowAtlas* atlas = windowAtlasOf(loc)) mats[1]->mainTexture = atlas->texture();
    return mats;
}

// Pieces are generated once and shared by every copy (and every restart); so are the lights a wet
// piece mirrors. They are kept for the location raced last: building another lets the previous
// one's go (and with them the renderer's copies), so a session through every location holds one
// road at a time.
const RoadPiece& pieceOf(World& w, const LocationRecipe& loc, const PieceRecipe& p) {
    static std::unordered_map<std::string, RoadPiece> built;
    static std::string builtFor;
    if (builtFor != loc.name) {
        for (const auto& [path, piece] : built) {
            w.resources().meshes().forget(path);
            w.resources().meshes().forget(path + "_detail");
        }
        built.clear();
        builtFor = loc.name;
    }
    const std::string path = std::string("road/") + loc.name + "/" + kindName(p.kind) + "_" + std::to_string(p.variant);
    auto it = built.find(path);
    if (it == built.end()) {
        it = built.emplace(path, buildRoadPiece(loc, p, path)).first;
        // Only ever drawn: the renderer's copy is the only one kept (the location pictures build
        // pieces of their own to paint from).
        for (Mesh* m : {it->second.mesh.get(), it->second.detail.get()})
            if (m) m->freeAfterUpload = true;
    }
    // The world's resources hold the mesh too (a world of its own builds nothing twice either).
    if (!w.resources().meshes().get(path)) w.resources().meshes().put(path, it->second.mesh);
    if (it->second.detail && !w.resources().meshes().get(path + "_detail")) w.resources().meshes().put(path + "_detail", it->second.detail);
    return it->second;
}

YolSet* buildSet(World& w, const LocationRecipe& loc, const RoadSetRecipe& r, const std::vector<MaterialPtr>& mats, float startZ,
                 WetRoadShine* shine, RoadDetailLod& lod) {
    auto* set = w.createObject(r.name)->addComponent<YolSet>();
    for (size_t i = 0; i < r.pieces.size(); ++i) {
        GameObject* piece = w.createObject(std::string(r.name) + "_" + std::to_string(i));
        piece->transform().setPosition(Vec3(0, 0, startZ + float(i) * loc.pieceLength));
        auto* mr = piece->addComponent<MeshRenderer>();
        const RoadPiece& built = pieceOf(w, loc, r.pieces[i]);
        mr->mesh = built.mesh;
        if (shine) shine->addPieceLights(piece->transform(), built.mirroredLights);
        mr->materials = mats;
        // Every copy of a piece lights like the piece itself wherever the road moves it.
        piece->addComponent<LightmapConnection>()->AddData(0, Vec4(1, 1, 0, 0));
        if (built.detail) {
            GameObject* small = w.createObject(std::string(r.name) + "_" + std::to_string(i) + "_detail", &piece->transform());
            auto* dr = small->addComponent<MeshRenderer>(built.detail, mats.front());
            small->addComponent<LightmapConnection>()->AddData(0, Vec4(1, 1, 0, 0));
            lod.add(piece->transform(), *dr, loc.pieceLength);
        }
        set->yolParcalari.push_back(&piece->transform());
    }
    return set;
}

}  // namespace

YolManager2* buildLocationRoad(World& world, const LocationRecipe& loc) {
    const std::vector<MaterialPtr> mats = pieceMaterials(world, loc);
    WetRoadShine* shine = loc.road.wet ? world.createObject("WetRoadShine")->addComponent<WetRoadShine>() : nullptr;
    auto* lod = world.createObject("RoadDetailLod")->addComponent<RoadDetailLod>();
    std::vector<YolSet*> sets;
    for (size_t s = 0; s < loc.roadSets.size(); ++s) {
        // The first set starts a piece behind the car, so the camera sees road behind it too.
        const float startZ = s == 0 ? -loc.pieceLength : kParkedSetZ * float(s);
        sets.push_back(buildSet(world, loc, loc.roadSets[s], mats, startZ, shine, *lod));
    }
    GameObject* obj = world.createObject("YolManager2");
    auto* road = obj->addComponent<YolManager2>();
    road->yolSetleri = sets;
    for (const RoadSetRecipe& r : loc.roadSets) road->yolRepeats.push_back(r.repeats);
    road->yollarArasiFark = loc.pieceLength;
    road->yolFarkToPass = loc.pieceLength + loc.passMargin;  // a piece moves once it is wholly behind the camera
    road->snowOn = loc.snowOn;
    road->rainOn = loc.rainOn;
    road->isNight = loc.isNight;
    if (loc.isNight && loc.parkedCars.enabled) buildParkedCars(world, loc, *road);
    if (loc.road.heatHaze) buildHeatHaze(world, loc);
    return road;
}

}  // namespace cc
