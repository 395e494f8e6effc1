#pragma once
// Trigger detection: a sort along z and a sweep, so a hundred volumes cost little. Overlaps are
// kept between steps to tell enter, stay and exit apart.

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

class Collider;

class Physics {
public:
    // Finds this step's overlaps and delivers enter/stay/exit.
    void step();
    size_t colliderCount() const { return colliders_.size(); }
    size_t overlapCount() const { return previous_.size(); }
    void clear();

private:
    friend class Collider;
    struct Entry {
        Collider* c;
        Vec3 min, max;
        const void* root;
    };
    struct Pair {
        Collider* a;  // lower id first
        Collider* b;
        uint64_t key() const;
    };
    void add(Collider* c);
    void remove(Collider* c);
    // A volume takes part only while active and enabled: the step looks at those alone, not at
    // every pooled car's.
    void activate(Collider* c);
    void deactivate(Collider* c);
    static void deliver(Collider& self, Collider& other, int kind);

    std::vector<Collider*> colliders_;
    std::vector<Collider*> active_;  // those between their onEnable and onDisable
    std::vector<Entry> entries_;
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    uint32_t nextId_ = 1;
};

}  // namespace cc
