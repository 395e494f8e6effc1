#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/engine/host.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace cc {

void ParticleSystem::awake() {
    particles_.reserve(size_t(std::max(maxParticles, 0)));
    if (playOnAwake) play();
}

void ParticleSystem::onEnable() { registration_.join(world(), &RenderRegistry::particleSystems, this); }
void ParticleSystem::onDisable() { registration_.leave(&RenderRegistry::particleSystems, this); }

void ParticleSystem::play() { playing_ = true; }
void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    if (!world().host().drawsPictures()) {
        // Nobody sees them: only their number and ages are kept (they bound later emission), and
        // the random draws are the same, so the game runs as it does with a picture.
        Random& rnd = random();
        for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
            rnd.discard(6);
            Particle& p = particles_.emplace_back();
            p.lifetime = lifetime;
        }
        return;
    }
    const Vec3 origin = transform().position();
    const Vec3 fwd = transform().forward();
    Random& rnd = random();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin + Vec3(rnd.range(-0.5f, 0.5f) * boxSize.x, rnd.range(-0.5f, 0.5f) * boxSize.y,
                                   rnd.range(-0.5f, 0.5f) * boxSize.z);
        const Vec3 jitter(rnd.range(-spread, spread), rnd.range(-spread, spread), rnd.range(-spread, spread));
        p.velocity = (fwd + jitter) * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = lifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::prewarm() {
    particles_.clear();
    emitCarry_ = 0;
    const int n = std::min(maxParticles, int(emissionRate * lifetime));
    emit(n);
    Random& rnd = random();
    for (Particle& p : particles_) {
        const float age = rnd.range(0.0f, lifetime);
        p.age = age;
        p.position += p.velocity * age + gravity * (0.5f * age * age);
        p.velocity += gravity * age;
        const float t = lifetime > 0 ? age / lifetime : 1.0f;
        p.size = startSize * (1.0f + (sizeOverLife - 1.0f) * t);
        p.color.a = startColor.a * (1.0f - t);
    }
}

void ParticleSystem::move(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        p.size = startSize * (1.0f + (sizeOverLife - 1.0f) * t);
        p.color.a = startColor.a * (1.0f - t);
    }
}

void ParticleSystem::update() {
    const float dt = time().deltaTime;
    if (world().host().drawsPictures()) move(dt);
    else
        for (Particle& p : particles_) p.age += dt;  // unseen: only the ages count (see emit)
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && emissionEnabled && emissionRate > 0) {
        emitCarry_ += emissionRate * dt;
        const int n = int(emitCarry_);
        emitCarry_ -= float(n);
        emit(n);
    }
}

}  // namespace cc
