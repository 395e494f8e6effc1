#pragma once
// One road set: the pieces of a stretch of road (plain road, a junction stretch, ...), in the order
// they are laid end to end along +z.

#include <vector>

#include "platform/engine/component.h"

namespace cc {

class YolSet : public Component {
public:
    std::vector<Transform*> yolParcalari;  // the pieces, rearmost first; set by the scene

    const std::vector<Transform*>& getYolParcalari() const { return yolParcalari; }
};

}  // namespace cc
