// The road pieces leave out the faces no viewer of theirs ever sees (PieceViewers): which faces
// those are, and, on the real level scenes, that the race camera stays where the rule assumes it
// is (a camera that moved out of the range would find holes in the scenery).

#include <gtest/gtest.h>

#include <string>

#include "car/camera_shaker_mover.h"
#include "content/road/road_piece_builder.h"
#include "location_scene.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

struct FaceCase {
    const char* name;
    Vec3 corners[3];
    Vec3 normal;
    bool seen;
};
void PrintTo(const FaceCase& c, std::ostream* os) { printCase(os, "face", c.name); }

class PieceFaces : public testing::TestWithParam<FaceCase> {};

INSTANTIATE_TEST_SUITE_P(
    Faces, PieceFaces,
    testing::Values(
        FaceCase{"ground_facing_up", {{-40, 0, 10}, {-40, 0, 30}, {40, 0, 30}}, {0, 1, 0}, true},
        FaceCase{"wall_facing_the_oncoming_camera", {{60, 0, 100}, {60, 10, 100}, {70, 10, 100}}, {0, 0, -1}, true},
        FaceCase{"wall_facing_away_down_the_road", {{60, 0, 100}, {70, 10, 100}, {60, 10, 100}}, {0, 0, 1}, false},
        FaceCase{"side_facing_the_road", {{80, 0, 100}, {80, 10, 110}, {80, 10, 100}}, {-1, 0, 0}, true},
        FaceCase{"side_facing_away_from_the_road", {{80, 0, 100}, {80, 10, 100}, {80, 10, 110}}, {1, 0, 0}, false},
        // the far side of a rail on the centre line's other side of the eye range is still seen
        FaceCase{"rail_side_a_unit_off_the_centre", {{-1, 0, 100}, {-1, 2, 100}, {-1, 2, 110}}, {1, 0, 0}, true},
        FaceCase{"underside_on_the_ground", {{60, 0, 100}, {70, 0, 100}, {70, 0, 110}}, {0, -1, 0}, false},
        // an overpass deck's underside hangs above the location picture's eye
        FaceCase{"underside_of_a_high_deck", {{-40, 20, 100}, {40, 20, 100}, {40, 20, 110}}, {0, -1, 0}, true},
        FaceCase{"roof_slope_turned_down_the_road", {{60, 10, 100}, {70, 10, 100}, {65, 12, 98}}, {0, 0.7071f, 0.7071f}, true},
        FaceCase{"slope_turned_down_and_away", {{60, 0, 100}, {70, 0, 100}, {65, 3, 100.94f}}, {0, -0.3f, 0.954f}, false}),
    PrintedCaseName());

TEST_P(PieceFaces, AreKeptWhenSomeViewerSeesTheirFront) {
    const FaceCase& c = GetParam();
    EXPECT_EQ(kPieceViewers.seeFront(c.corners, glm::normalize(c.normal)), c.seen);
}

// Over a race, in the police chase too: the camera stays inside the range across and up, and
// sees nothing level with it or behind it (every edge of its view points ahead), no further than
// the range reaches.
struct CameraCase {
    Level level;
    const char* mode;
};
void PrintTo(const CameraCase& c, std::ostream* os) { printCase(os, "level", c.level, "mode", c.mode); }

class RaceCamera : public testing::TestWithParam<CameraCase> {};

INSTANTIATE_TEST_SUITE_P(Locations, RaceCamera,
                         testing::Values(CameraCase{Level::SNOW, "SPRINT"}, CameraCase{Level::RAINY, "POLICE"}), PrintedCaseName());

TEST_P(RaceCamera, StaysWhereThePiecesAreSeenFrom) {
    LocationScene s(GetParam().level, GfxQuality::HIGH, GetParam().mode);
    GameObject* cam = s.tw.world.findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    const Camera* lens = cam->getComponent<Camera>();
    ASSERT_NE(lens, nullptr);
    EXPECT_LE(lens->farClip, kPieceViewers.reach);
    const float aspect = 2.4f;  // the widest phone screens
    // every edge of the view points ahead (a ray along it gains z)
    auto edgesAhead = [&] {
        const Mat4 toWorld = glm::inverse(lens->projectionMatrix(aspect) * lens->viewMatrix());
        for (float x : {-1.0f, 1.0f})
            for (float y : {-1.0f, 1.0f}) {
                const Vec4 nearCorner = toWorld * Vec4(x, y, -1, 1), farCorner = toWorld * Vec4(x, y, 1, 1);
                if ((Vec3(farCorner) / farCorner.w - Vec3(nearCorner) / nearCorner.w).z <= 0) return false;
            }
        return true;
    };
    int checked = 0;
    for (int frame = 0; frame < 900; frame += 3) {
        s.tw.frames(3);
        const Vec3 eye = cam->transform().position();
        ASSERT_GE(eye.x, kPieceViewers.xMin) << "frame " << frame;
        ASSERT_LE(eye.x, kPieceViewers.xMax) << "frame " << frame;
        ASSERT_GE(eye.y, kPieceViewers.yMin) << "frame " << frame;
        ASSERT_LE(eye.y, kPieceViewers.yMax) << "frame " << frame;
        ASSERT_TRUE(edgesAhead()) << "an edge of the view points back, frame " << frame;
        ++checked;
    }
    EXPECT_EQ(checked, 300);
    EXPECT_GT(cam->transform().position().z, 600) << "the race went on, past three pieces";
    // and at the pitches of a standing start and of top speed, which a short race may not reach
    for (float v : {0.0f, 1000.0f}) {
        cam->transform().setRotation(eulerToQuat({CameraShakerMover::targetPitch(v), 0, 0}));
        EXPECT_TRUE(edgesAhead()) << "at speed " << v;
    }
}

}  // namespace
}  // namespace cc::test
