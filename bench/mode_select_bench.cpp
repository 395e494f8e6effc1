// The mode-select screen's location pictures: one location's road pieces built from its recipe and
// drawn by the software rasteriser at the card's size (the cost of the first opening of the screen
// in a process; later openings reuse the pictures).

#include <benchmark/benchmark.h>

#include "content/locations/locations.h"
#include "content/modeselect/location_picture.h"

namespace cc {
namespace {

void BM_LocationPicture(benchmark::State& state) {
    const LocationRecipe& loc = *locationRecipes()[size_t(state.range(0))];
    state.SetLabel(loc.name);
    for (auto _ : state) {
        auto tex = renderLocationPicture(loc, kLocationPictureWidth, kLocationPictureHeight);
        benchmark::DoNotOptimize(tex->pixels.data());
    }
}
BENCHMARK(BM_LocationPicture)->DenseRange(0, int(locationRecipes().size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cc
