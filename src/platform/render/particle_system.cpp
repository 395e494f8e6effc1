/*
 * Simulates particles in one of two forms, chosen by unseen(): full particles that move and fade,
 * or cohorts holding just an age, a lifetime and a count. Each update ages and removes first, then
 * emits, and pauses itself once stopped and empty. Both forms must take the same number of random
 * draws in the same order, so a change to the draws in emit() or prewarm() has to be made in both
 * branches.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/engine/host.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace cc {

void ParticleSystem::awake() {
    // A negative maximum would turn into a huge size_t, so it counts as zero.
    particles_.reserve(size_t(std::max(maxParticles, 0)));
    if (playOnAwake) play();
}

bool ParticleSystem::unseen() const { return !world().host().drawsPictures(); }

void ParticleSystem::onEnable() { registration_.join(world(), &RenderRegistry::particleSystems, this); }
void ParticleSystem::onDisable() { registration_.leave(&RenderRegistry::particleSystems, this); }

void ParticleSystem::play() {
    playing_ = true;
    // update() may have taken the system off the world's list, and only resuming brings it back.
    resumeUpdates();
}
// Updates go on, since the live particles still have to age and die.
void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() {
    particles_.clear();
    cohorts_.clear();
    firstCohort_ = 0;
    mixedLifetimes_ = false;
    unseenCount_ = 0;
}

void ParticleSystem::addCohort(const Cohort& c) {
    // Ages only grow, so a newborn cohort joins at the young end.
    if (firstCohort_ < cohorts_.size() && cohorts_.back().lifetime != c.lifetime) mixedLifetimes_ = true;
    cohorts_.push_back(c);
}

void ParticleSystem::ageCohorts(float dt) {
    for (size_t i = firstCohort_; i < cohorts_.size(); ++i) cohorts_[i].age += dt;
    if (mixedLifetimes_) {
        // These were subtracted from unseenCount_ when they died, so they must go before the
        // search below or they would be subtracted twice.
        cohorts_.erase(cohorts_.begin(), cohorts_.begin() + std::ptrdiff_t(firstCohort_));  // counted off already
        std::erase_if(cohorts_, [this](const Cohort& c) {
            if (c.age < c.lifetime) return false;
            unseenCount_ -= size_t(c.count);
            return true;
        });
        firstCohort_ = 0;
        // The full search stays on until the list is empty; clear() also resets it.
        mixedLifetimes_ = !cohorts_.empty();
        return;
    }
    while (firstCohort_ < cohorts_.size() && !(cohorts_[firstCohort_].age < cohorts_[firstCohort_].lifetime))
        unseenCount_ -= size_t(cohorts_[firstCohort_++].count);
    if (firstCohort_ == cohorts_.size()) {
        cohorts_.clear();
        firstCohort_ = 0;
    } else if (firstCohort_ >= 64 && firstCohort_ * 2 >= cohorts_.size()) {
        // Moving the live cohorts only when at least half the list is dead keeps the cost per
        // cohort small: 64 dead of 128 moves 64 once.
        cohorts_.erase(cohorts_.begin(), cohorts_.begin() + std::ptrdiff_t(firstCohort_));
        firstCohort_ = 0;
    }
}

void ParticleSystem::emit(int count) {
    // A burst from a stopped system needs updates too, or its particles would never age.
    if (count > 0) resumeUpdates();
    if (unseen()) {
        // The draws a pictured particle takes for its place and direction, and one cohort.
        const int n = std::clamp(maxParticles - int(unseenCount_), 0, std::max(count, 0));
        if (n == 0) return;
        // Six draws per particle: three for the place in the box, three for the jitter.
        random().discard(6 * n);
        addCohort({0, lifetime, n});
        unseenCount_ += size_t(n);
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
    clear();
    emitCarry_ = 0;
    // A full lifetime's worth, capped: 10 per second for 1 second gives 10 particles.
    const int n = std::min(maxParticles, int(emissionRate * lifetime));
    emit(n);
    Random& rnd = random();
    if (unseen()) {
        cohorts_.clear();
        firstCohort_ = 0;
        mixedLifetimes_ = false;
        // Splits the single cohort emit() made into one per particle, with one age draw each as in
        // the pictured branch.
        for (int i = 0; i < int(unseenCount_); ++i) cohorts_.push_back({rnd.range(0.0f, lifetime), lifetime, 1});
        // ageCohorts() counts deaths off the front, so the oldest must come first.
        std::sort(cohorts_.begin(), cohorts_.end(), [](const Cohort& a, const Cohort& b) { return a.age > b.age; });
        return;
    }
    for (Particle& p : particles_) {
        const float age = rnd.range(0.0f, lifetime);
        p.age = age;
        // Uses the starting velocity, so it must run before gravity is added to the velocity
        // below.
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
        // With sizeOverLife 3, a particle halfway through its life has size factor 1 + 2 * 0.5 = 2
        // and half its starting alpha.
        p.size = startSize * (1.0f + (sizeOverLife - 1.0f) * t);
        p.color.a = startColor.a * (1.0f - t);
    }
}

void ParticleSystem::update() {
    const float dt = time().deltaTime;
    if (unseen()) {
        ageCohorts(dt);
    } else {
        move(dt);
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    if (playing_ && emissionEnabled && emissionRate > 0) {
        emitCarry_ += emissionRate * dt;
        const int n = int(emitCarry_);
        // The fraction carries over: 10 per second at dt 0.25 emits 2 and keeps 0.5, so the next
        // step emits 3.
        emitCarry_ -= float(n);
        emit(n);
    }
    // Stopped and empty, it has nothing to do until it plays or emits again: off the world's list.
    if (!playing_ && count() == 0) pauseUpdates();
}

}  // namespace cc
