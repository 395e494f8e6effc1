#pragma once
// Billboard particles simulated in world space: smoke, snow, rain, sparks, speed streaks. The
// component simulates in update(); the renderer draws the live particles. Where no picture is
// ever made (Host::drawsPictures), only their number and ages are kept, with the same random
// draws, so the game goes on exactly as it would with a picture.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/render/particle_fringe.h"
#include "platform/render/render_registry.h"

namespace cc {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    MaterialPtr material;
    Color startColor = Color::white();
    float startSize = 1;        // world units
    float startSpeed = 5;       // world units per second, along the emitter's forward
    float lifetime = 1;         // seconds
    float emissionRate = 10;    // particles per second while emitting
    Vec3 boxSize{1, 1, 1};      // emission volume around the object
    Vec3 gravity{0, 0, 0};      // world units per second squared
    float sizeOverLife = 1;     // size factor reached at the end of life
    float spread = 0.2f;        // random direction spread, 0..1
    bool streak = false;        // stretched along the velocity (rain, speed lines)
    bool playOnAwake = true;
    int maxParticles = 256;
    // Where the material's texture fades out: the renderer draws only the part of each quad
    // that shows at the particle's alpha. Unset: whole quads.
    std::shared_ptr<const ParticleFringe> fringe;

    void play();
    void stop();                 // stops emitting; live particles fade out
    void clear();
    void emit(int count);
    // Clears and refills the system as if it had been emitting for a whole lifetime: the particles
    // of every age at once (weather volumes moved ahead of the camera start full, not empty).
    void prewarm();
    bool isPlaying() const { return playing_; }
    bool emissionEnabled = true; // the game switches emission without stopping the system
    // The live particles (none where no picture is made: see count).
    const std::vector<Particle>& particles() const { return particles_; }
    // How many particles are alive, pictured or not.
    size_t count() const { return unseen() ? unseenCount_ : particles_.size(); }

    void awake() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void move(float dt);  // ages, moves, grows and fades every particle
    bool unseen() const;  // no picture is ever made of this world

    // Unseen particles born in one emission share their age to the last bit and die together:
    // they are kept as one cohort (a prewarmed particle is a cohort of its own).
    struct Cohort {
        float age;
        float lifetime;
        int count;
    };
    void addCohort(const Cohort& c);
    void ageCohorts(float dt);

    RenderRegistration<ParticleSystem> registration_;
    std::vector<Particle> particles_;
    // The live cohorts are those from firstCohort_ on, oldest first. Every step adds the same dt
    // to every age and a float sum never overtakes a larger one, so while they share one lifetime
    // the ones that die are always the oldest: they are counted off the front instead of searched.
    std::vector<Cohort> cohorts_;
    size_t firstCohort_ = 0;
    bool mixedLifetimes_ = false;  // the lifetime changed while some lived: every one is checked
    size_t unseenCount_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
};

}  // namespace cc
