#pragma once
// Keeps its object at a screen edge or corner: each frame (and when enabled) the object's position
// becomes the anchor point of the screen plus offset, in interface units. Disable the component to
// switch the anchor off (a panel that slides away from its edge); enabling it snaps it back.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

struct UiScreen;

class UiAnchor : public Component {
public:
    enum class Side : uint8_t { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;
    Vec2 offset{0, 0};  // units from the anchor point

    // The anchor point of a side on a screen, interface units.
    static Vec2 anchorPoint(Side side, const UiScreen& screen);

    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
    // Places the object; nothing to do while the screen, the side, the offset and the object's
    // pose (its own and its parents') are what they were at the last placing.
    void apply();

private:
    struct Placed {
        uint64_t pose = ~uint64_t(0);  // Transform::poseStamp right after placing
        int width = 0, height = 0;
        Side side = Side::Center;
        Vec2 offset{0, 0};
    };
    Placed placed_;
};

}  // namespace cc
