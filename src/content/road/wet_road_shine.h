#pragma once
// The shine of a wet road: every bright light near the road (street lamps, and at high quality the
// head and tail lamps of the traffic) is mirrored on the asphalt where the camera sees its
// reflection, as a streak that runs from the mirror point towards the viewer and fades out at both
// ends. The streaks are worked out again each frame from the camera, so they slide along the road
// as the camera moves, as reflections do. All of them are one small additive mesh: one draw call
// and a few hundred thin triangles, cheap on a software rasteriser. Each streak is an octagon
// round its soft oval rather than a rectangle: the corners it leaves out add nothing (the glow is
// black there), and the rasteriser blends a sixth fewer pixels.

#include <array>
#include <memory>
#include <vector>

#include "content/toolkit/props/scenery_layers.h"
#include "platform/engine/component.h"

namespace cc {

struct Mesh;
class Transform;

class WetRoadShine : public Component {
public:
    static constexpr int kMaxStreaks = 48;
    // A streak's corners in order round it: 0 and 1 on its near end, 4 and 5 on its far end.
    static constexpr int kStreakCorners = 8;
    static constexpr float kRoadY = 0.14f;      // just above the asphalt and its markings
    static constexpr float kMaxDistance = 520;  // farther reflections are lost in the rain and fog

    // The lights a road piece carries, in its coordinates; they move with the piece.
    void addPieceLights(Transform& piece, const std::vector<SceneryLayers::MirroredLight>& lights);
    // A lamp that moves on its own (a car's), mirrored while its object is active.
    void addLamp(Transform& lamp, const Color& color, float width);

    // Where a light at `light` is mirrored on the road plane y = 0 as seen from `eye`: the point
    // of the road on the line from the eye to the light's mirror image below the road.
    static Vec3 mirrorPoint(const Vec3& eye, const Vec3& light);

    void awake() override;
    void start() override;
    void lateUpdate() override;

    int streakCount() const { return streaks_; }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    struct PieceLight {
        Transform* piece;
        Vec3 local;
        Color color;
    };
    struct Lamp {
        Transform* lamp;
        Color color;
        float width;
    };
    void addTrafficLamps();
    void addStreak(const Vec3& eye, const Vec3& light, const Color& color, float width);
    void finish();

    std::vector<PieceLight> pieceLights_;
    std::vector<Lamp> lamps_;
    std::shared_ptr<Mesh> mesh_;
    Transform* camera_ = nullptr;
    int streaks_ = 0;
    bool trafficLampsAdded_ = false;  // the traffic pool is made when the race starts
};

}  // namespace cc
