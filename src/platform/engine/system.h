#pragma once
// An engine facility that hooks into the frame without being a component (the tweens, the
// interface layer). Systems run in the order they were added.

namespace cc {

class World;

class System {
public:
    virtual ~System() = default;
    virtual void fixedStep(World&) {}    // after each physics step's triggers and routines
    virtual void frame(World&) {}        // after update, routines and lateUpdate (the tweens' slot)
    virtual void beforeRender(World&) {} // last chance to lay out before drawing
};

}  // namespace cc
