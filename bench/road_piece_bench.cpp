// What each location's road pieces cost before a frame is drawn: building every piece of its road
// sets, and the triangles and vertex memory a piece holds, slot by slot (solid, glow, light,
// shade, and the small props drawn near the camera). The renderer's submission grows with the
// triangles of the five or six pieces in view; the resident memory with those of all of them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "content/locations/locations.h"
#include "content/road/road_piece_builder.h"

namespace cc {
namespace {

size_t vertexBytes(const Mesh& m) {
    return m.positions.size() * sizeof(Vec3) + m.normals.size() * sizeof(Vec3) + m.uvs.size() * sizeof(Vec2) +
           m.colors.size() * sizeof(Color) + m.indices.size() * sizeof(uint32_t);
}

void roadPieces(benchmark::State& state) {
    const LocationRecipe& loc = *locationRecipes()[size_t(state.range(0))];
    double pieces = 0, triangles = 0, most = 0, bytes = 0;
    double slot[4] = {0, 0, 0, 0}, detail = 0;
    for (auto _ : state) {
        pieces = triangles = most = bytes = detail = 0;
        std::fill(std::begin(slot), std::end(slot), 0.0);
        for (const RoadSetRecipe& set : loc.roadSets)
            for (const PieceRecipe& p : set.pieces) {
                const RoadPiece built = buildRoadPiece(loc, p, "bench_piece");
                const Mesh& m = *built.mesh;
                const double n = double(m.triangleCount()) + (built.detail ? double(built.detail->triangleCount()) : 0);
                pieces += 1;
                triangles += n;
                most = std::max(most, n);
                bytes += double(vertexBytes(m)) + (built.detail ? double(vertexBytes(*built.detail)) : 0);
                for (size_t s = 0; s < m.submeshes.size() && s < 4; ++s) slot[s] += m.submeshes[s].indexCount / 3.0;
                if (built.detail) detail += double(built.detail->triangleCount());
            }
    }
    state.SetLabel(loc.name);
    state.counters["pieces"] = pieces;
    state.counters["trianglesPerPiece"] = triangles / pieces;
    state.counters["trianglesMostInAPiece"] = most;
    state.counters["solidPerPiece"] = slot[0] / pieces;
    state.counters["glowPerPiece"] = slot[1] / pieces;
    state.counters["lightPerPiece"] = slot[2] / pieces;
    state.counters["shadePerPiece"] = slot[3] / pieces;
    state.counters["smallPropsPerPiece"] = detail / pieces;
    state.counters["meshMBAllPieces"] = bytes / (1024.0 * 1024.0);
}

// One case per location, in Level order (0 SUBURB .. 5 AUTUMN, then any location added since).
BENCHMARK(roadPieces)
    ->Name("BM_RoadPieces")
    ->DenseRange(0, int(locationRecipes().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cc
