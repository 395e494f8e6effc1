// The location pictures of the mode-select screen are rendered views of each location's own
// recipe: sky above, road below, many colours rather than a flat fill, and six different pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/locations/locations.h"
#include "content/modeselect/location_picture.h"

namespace cc {
namespace {

Vec3 pixel(const Texture& t, int x, int y) { return Vec3(t.at(x, y)[0], t.at(x, y)[1], t.at(x, y)[2]) / 255.0f; }

Vec3 mean(const Texture& t, int y0, int y1) {
    Vec3 sum(0);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < t.width; ++x) sum += pixel(t, x, y);
    return sum / float((y1 - y0) * t.width);
}

// How much the rows y0..y1 vary: the mean distance of their pixels from their mean colour.
float spread(const Texture& t, int y0, int y1) {
    const Vec3 m = mean(t, y0, y1);
    float sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < t.width; ++x) sum += glm::length(pixel(t, x, y) - m);
    return sum / float((y1 - y0) * t.width);
}

float difference(const Texture& a, const Texture& b) {
    float sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) sum += glm::length(pixel(a, x, y) - pixel(b, x, y));
    return sum / float(a.width * a.height);
}

TEST(LocationPicture, EachLocationShowsItsOwnSkyAndRoad) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const LocationRecipe* loc : locationRecipes()) {
        const auto tex = renderLocationPicture(*loc, 96, 54);
        ASSERT_EQ(tex->width, 96);
        std::set<uint32_t> colours;
        for (int y = 0; y < tex->height; ++y)
            for (int x = 0; x < tex->width; ++x) {
                const uint8_t* p = tex->at(x, y);
                colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | uint32_t(p[2] >> 3));
                EXPECT_EQ(p[3], 255);
            }
        EXPECT_GT(colours.size(), 60u) << loc->name << ": a rendered view, not a flat fill";
        const Vec3 sky = mean(*tex, 0, 3);
        EXPECT_LT(glm::length(sky - Vec3(loc->sky.r, loc->sky.g, loc->sky.b)), 0.2f) << loc->name << ": its sky at the top";
        // Not the sky alone: the road and the roadside fill the lower part.
        EXPECT_GT(spread(*tex, tex->height / 2, tex->height), 0.03f) << loc->name;
        pictures.push_back(tex);
    }
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(difference(*pictures[a], *pictures[b]), 0.08f)
                << locationRecipes()[a]->name << " and " << locationRecipes()[b]->name;
}

// One rendering serves the whole process, so it must not depend on anything but the recipe.
TEST(LocationPicture, TheSameRecipeGivesTheSamePicture) {
    const LocationRecipe& loc = locationRecipe(Level::RAINY);
    const auto a = renderLocationPicture(loc, 32, 18), b = renderLocationPicture(loc, 32, 18);
    EXPECT_EQ(a->pixels, b->pixels);
}

}  // namespace
}  // namespace cc
