// Where each location's world triangles and vertices go at the race camera (see WorldCensus): the
// real level scene headless, the bot driving, and every few seconds each road piece the renderer
// would draw (its mesh and, while shown, its small props) taken apart triangle by triangle at
// 1280 × 720. The counters are a frame's average; the full table (by what a triangle was built
// for, and by its piece's distance ahead) is printed before them.
//
//   build/release/bench/closecall_bench --benchmark_filter=WorldCensus

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "assembly/process_state.h"
#include "assembly/race_setup.h"
#include "content/game_content.h"
#include "content/locations/locations.h"
#include "content/road/road_piece_builder.h"
#include "core/game_state_manager.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "road/yol_manager2.h"
#include "road/yol_set.h"
#include "tools/bot/bot_driver.h"
#include "world_census.h"

namespace cc {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFirstLook = 5, kEvery = 2, kLastLook = 25;  // seconds of the race

// A piece as built, with what each of its triangles was built for.
struct CensusPiece {
    RoadPiece built;
    std::vector<SceneryLayers::Part> parts;
};

const char* partOf(const std::vector<SceneryLayers::Part>& parts, int layer, size_t triangle) {
    const char* name = "other";
    for (const SceneryLayers::Part& p : parts)
        if (p.firstTriangle[layer] <= triangle) name = p.name;
    return name;
}

std::string bandOf(float ahead) {
    if (ahead < 0) return "behind the camera";
    const int from = int(ahead / 200) * 200;
    if (from >= 800) return "800+ ahead";
    return std::to_string(from) + "-" + std::to_string(from + 200) + " ahead";
}

// One mesh of a piece (its layers, or its small props as layer 4) into the census.
void countMesh(WorldCensus& census, const Mesh& m, const Mat4& model, const std::vector<SceneryLayers::Part>& parts,
               bool smallProps, const std::string& band) {
    std::map<const char*, std::unordered_set<uint32_t>> corners;
    const size_t slots = smallProps ? 1 : m.submeshes.size();
    for (size_t s = 0; s < slots; ++s) {
        const uint32_t first = smallProps ? 0 : m.submeshes[s].indexStart;
        const uint32_t count = smallProps ? uint32_t(m.indices.size()) : m.submeshes[s].indexCount;
        const int layer = smallProps ? 4 : int(s);
        const bool opaque = layer == 0 || layer == 1 || layer == 4;  // the light and shade layers blend
        for (uint32_t i = first; i + 2 < first + count + 0u; i += 3) {
            const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
            const char* part = partOf(parts, layer, (i - first) / 3);
            const Vec3 n = glm::normalize(Vec3(model * Vec4(m.normals[a], 0)));
            census.add(Vec3(model * Vec4(m.positions[a], 1)), Vec3(model * Vec4(m.positions[b], 1)), Vec3(model * Vec4(m.positions[c], 1)),
                       n, opaque, part, band);
            auto& used = corners[part];
            used.insert(a);
            used.insert(b);
            used.insert(c);
        }
    }
    for (const auto& [part, used] : corners) census.addVertices(part, band, double(used.size()));
}

MeshRenderer* smallPropsOf(Transform& piece) {
    for (Transform* c : piece.children())
        if (auto* r = c->gameObject().getComponent<MeshRenderer>()) return r;
    return nullptr;
}

void worldCensus(benchmark::State& state) {
    const LocationRecipe& loc = *locationRecipes()[size_t(state.range(0))];
    // the pieces as the road builds them, once, with their parts
    std::vector<std::vector<CensusPiece>> pieces;
    for (const RoadSetRecipe& set : loc.roadSets) {
        pieces.emplace_back();
        for (const PieceRecipe& p : set.pieces) {
            CensusPiece c;
            c.built = buildRoadPiece(loc, p, "census", &c.parts);
            pieces.back().push_back(std::move(c));
        }
    }
    WorldCensus census(kWidth, kHeight);
    for (auto _ : state) {
        HeadlessHost host(ScreenInfo{kWidth, kHeight, 0});
        ProcessState::reset();
        World world(host, 5);
        registerGameContent(world);
        // the music is not what this looks at: silence stands in for each track
        auto silence = std::make_shared<AudioClip>();
        silence->samples.assign(44100, 0);
        for (int i = 1; i <= 7; ++i) world.resources().clips().put("music/" + std::to_string(i), silence);
        std::string error;
        const std::string scene = setUpRaceFromCommandLine("SPRINT", locationId(loc), 1, false, error);
        GameStateManager::gfxQuality = GfxQuality::HIGH;
        world.scenes().loadScene(scene);
        world.scenes().applyPendingLoad(world);
        BotDriver bot(world);
        host.setInputDriver([&](InputState& in) { bot.drive(in); });
        auto* road = world.findComponent<YolManager2>();
        GameObject* camObject = world.findWithTag("MainCamera");
        Camera* cam = camObject ? camObject->getComponent<Camera>() : nullptr;
        if (!road || !cam) {
            state.SkipWithError("no road or no race camera");
            return;
        }
        int frame = 0;
        for (double look = kFirstLook; look <= kLastLook; look += kEvery) {
            // frames, not game time: a crash's slow motion or a pause holds game time back
            for (; frame < int(look * 60); ++frame) world.frame(HeadlessHost::kFrameSeconds);
            const Mat4 viewProj = cam->projectionMatrix(float(kWidth) / float(kHeight)) * cam->viewMatrix();
            const Frustum view = Frustum::fromViewProjection(viewProj);
            const Vec3 eye = cam->transform().position();
            census.beginFrame(viewProj, eye, cam->transform().forward(), loc.light.fogEnd);
            for (size_t s = 0; s < road->yolSetleri.size() && s < pieces.size(); ++s)
                for (size_t i = 0; i < road->yolSetleri[s]->yolParcalari.size() && i < pieces[s].size(); ++i) {
                    Transform& piece = *road->yolSetleri[s]->yolParcalari[i];
                    const CensusPiece& c = pieces[s][i];
                    const Mat4 model = piece.localToWorld();
                    Vec3 lo, hi;
                    transformBounds(model, c.built.mesh->boundsMin, c.built.mesh->boundsMax, lo, hi);
                    if (!view.intersectsBox(lo, hi)) continue;  // the renderer leaves the whole piece out
                    const std::string band = bandOf(piece.position().z + loc.pieceLength * 0.5f - eye.z);
                    countMesh(census, *c.built.mesh, model, c.parts, false, band);
                    MeshRenderer* small = smallPropsOf(piece);
                    if (c.built.detail && small && small->enabled()) countMesh(census, *c.built.detail, model, c.parts, true, band);
                }
            census.endFrame();
        }
    }
    std::printf("%s\n", census.table(std::string("World census: ") + locationId(loc) + " at 1280 x 720").c_str());
    const WorldCensus::Tally t = census.total();
    const double f = 1.0 / std::max(1, census.frames());
    state.SetLabel(locationId(loc));
    state.counters["triangles"] = t.triangles * f;
    state.counters["vertices"] = t.vertices * f;
    for (int v = 0; v < WorldCensus::kVerdicts; ++v) {
        std::string name = WorldCensus::verdictName(WorldCensus::Verdict(v));
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        state.counters[name] = t.verdicts[v] * f;
    }
}

// One case per location, in Level order (0 SUBURB .. 5 AUTUMN, then any location added since).
BENCHMARK(worldCensus)
    ->Name("BM_WorldCensus")
    ->DenseRange(0, int(locationRecipes().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace cc
