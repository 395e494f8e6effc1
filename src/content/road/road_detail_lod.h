#pragma once
// The small props of the road pieces (leaves, scrub, small rocks, posts, hay bales) are a mesh of
// their own per piece, drawn only while the piece is near the camera: further ahead they cover a
// pixel or two in the haze, but their vertices would still be shaded every frame. Trees,
// buildings and the road itself stay in the piece's main mesh at every distance.

#include <vector>

#include "platform/engine/component.h"

namespace cc {

class MeshRenderer;
class Transform;

class RoadDetailLod : public Component {
public:
    // A piece's small props show while its middle is at most this far ahead of the camera or
    // this far behind it (world units along the road).
    static constexpr float kReachAhead = 420;
    static constexpr float kReachBehind = 260;

    // The piece (its origin at its near end) and the renderer of its small props.
    void add(Transform& piece, MeshRenderer& detail, float pieceLength);

    void start() override;
    void lateUpdate() override;

private:
    struct Entry {
        Transform* piece;
        MeshRenderer* detail;
        float halfLength;
    };
    std::vector<Entry> entries_;
    Transform* camera_ = nullptr;
};

}  // namespace cc
