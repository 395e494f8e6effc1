// The road pieces' small props (leaves, scrub, rocks, posts, hay bales) are drawn only while
// their piece is near the camera, on the real level scenes, as the road moves the pieces on.

#include <gtest/gtest.h>

#include <string>

#include "content/locations/locations.h"
#include "content/road/road_detail_lod.h"
#include "location_scene.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"
#include "road/yol_set.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

struct DetailCase {
    Level level;
};
void PrintTo(const DetailCase& c, std::ostream* os) { printCase(os, "level", enumName(c.level)); }

class RoadDetail : public testing::TestWithParam<DetailCase> {};

INSTANTIATE_TEST_SUITE_P(Locations, RoadDetail,
                         testing::Values(DetailCase{Level::DESERT}, DetailCase{Level::SNOW}, DetailCase{Level::AUTUMN}),
                         PrintedCaseName());

MeshRenderer* detailOf(Transform& piece) {
    for (Transform* c : piece.children()) {
        const std::string& n = c->gameObject().name();
        if (n.size() > 7 && n.compare(n.size() - 7, 7, "_detail") == 0) return c->gameObject().getComponent<MeshRenderer>();
    }
    return nullptr;
}

TEST_P(RoadDetail, SmallPropsShowOnlyNearTheCamera) {
    LocationScene s(GetParam().level);
    ASSERT_NE(s.road, nullptr);
    ASSERT_NE(s.tw.world.findComponent<RoadDetailLod>(), nullptr);
    GameObject* cam = s.tw.world.findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    const float half = locationRecipe(GetParam().level).pieceLength * 0.5f;
    // at the start, and after the road has moved pieces from behind the car to the front
    for (int frames : {2, 600}) {
        s.tw.frames(frames);
        int shown = 0, hidden = 0;
        for (YolSet* set : s.road->yolSetleri)
            for (Transform* piece : set->yolParcalari) {
                MeshRenderer* d = detailOf(*piece);
                if (!d) continue;
                const float ahead = piece->position().z + half - cam->transform().position().z;
                const bool near = ahead <= RoadDetailLod::kReachAhead && ahead >= -RoadDetailLod::kReachBehind;
                EXPECT_EQ(d->enabled(), near) << piece->gameObject().name() << " " << ahead << " ahead";
                ++(d->enabled() ? shown : hidden);
            }
        EXPECT_GT(shown, 0) << "after " << frames << " frames";
        EXPECT_GT(hidden, 0) << "after " << frames << " frames";
    }
}

}  // namespace
}  // namespace cc::test
