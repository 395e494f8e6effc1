/*
 * Keeps road ahead of the camera by using the active set's pieces as a ring, with activeYol at its
 * rear and sonYol at its front. awake() lines up set 0 and places the weather, start() finds the
 * sound and HUD managers, and fixedUpdate() compares the camera's z with the rear piece and the
 * rear weather volume. The set pointers lead into vectors owned by the YolSet components, so a set
 * must stay alive and keep its piece count while it is in use.
 */
#include "road/yol_manager2.h"

#include <algorithm>
#include <string>

#include "audio/sound_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"
#include "race/hud_manager.h"
#include "road/yol_set.h"

namespace cc {

namespace {
constexpr float kWeatherHeight = 47;    // world y of the snow and rain volumes
constexpr float kParkedAway = -10000;   // local z that hides a parked car
constexpr float kThunderDelay = 0.75f;  // seconds from the flash to the sound

float zOf(const Transform* t) { return t->position().z; }
void setZ(Transform* t, float z) {
    Vec3 p = t->position();
    p.z = z;
    t->setPosition(p);
}
void setXZ(Transform* t, float x, float z) {
    Vec3 p = t->position();
    p.x = x;
    p.z = z;
    t->setPosition(p);
}
}  // namespace

int YolManager2::repeatsOf(int setNo) const {
    if (setNo < 0 || size_t(setNo) >= yolRepeats.size()) return 1;
    return yolRepeats[size_t(setNo)] < 1 ? 1 : yolRepeats[size_t(setNo)];
}

// A non-null result has at least one piece and no null entries; callers index its first and last
// elements without testing again.
const std::vector<Transform*>* YolManager2::piecesOf(int setNo) const {
    if (setNo < 0 || size_t(setNo) >= yolSetleri.size() || !yolSetleri[size_t(setNo)]) return nullptr;
    const std::vector<Transform*>& p = yolSetleri[size_t(setNo)]->getYolParcalari();
    for (const Transform* t : p)
        if (!t) return nullptr;  // a set with a hole is not driven
    return p.empty() ? nullptr : &p;
}

// Piece 0 is the anchor and is not moved, so a caller has to place it first. With it at z 0 and a
// spacing of 200, the others go to 200, 400 and so on, at x 0 and their own height.
void YolManager2::initYol(const std::vector<Transform*>& pieces, float spacing) {
    for (size_t i = 1; i < pieces.size(); ++i) setXZ(pieces[i], 0, zOf(pieces[i - 1]) + spacing);
}

void YolManager2::awake() {
    if (GameObject* cam = world().findWithTag("MainCamera")) mainCamera_ = &cam->transform();
    activeYolSetNo = 0;
    activeYol = 0;
    curYolRepeat = 1;
    activefxNo = 0;
    activeYolSet = piecesOf(0);
    if (activeYolSet) {
        sonYol = int(activeYolSet->size()) - 1;
        initYol(*activeYolSet, yollarArasiFark);
    }
    // Snow wins if both flags are set, though the thunder still follows rainOn.
    if (snowOn) createWeatherVolumes("particles/snow_low_2", false);
    else if (rainOn) createWeatherVolumes("particles/my_rain", true);
    if (isNight) placeParkedCars();
}

void YolManager2::createWeatherVolumes(const char* resource, bool keepOwnRotation) {
    for (int i = 0; i < 2; ++i) {
        fxParticles[i] = world().instantiate(resource, Vec3(0, kWeatherHeight, 0));
        if (fxParticles[i] && !keepOwnRotation) fxParticles[i]->transform().setRotation(Quat(1, 0, 0, 0));
    }
    for (int i = 0; i < 2; ++i) {
        if (!fxParticles[i]) continue;
        int n = 0;
        // Depth first over the volume's hierarchy (once, when the volumes are made).
        std::vector<Transform*> stack{&fxParticles[i]->transform()};
        // The search stops at kSystemsPerVolume systems because fxSystems_ has no room for more;
        // further ones in the hierarchy are not prewarmed by refillWeather().
        while (!stack.empty() && n < kSystemsPerVolume) {
            Transform* t = stack.back();
            stack.pop_back();
            if (auto* p = t->gameObject().getComponent<ParticleSystem>()) fxSystems_[i][n++] = p;
            for (Transform* c : t->children()) stack.push_back(c);
        }
    }
    if (!activeYolSet) return;
    for (int i = 0; i < 2; ++i) {
        // Volume 0 goes over piece 0 and volume 1 over piece 1; with a one-piece set the index is
        // held at 0 for both.
        const Transform* piece = (*activeYolSet)[std::min(size_t(i), activeYolSet->size() - 1)];
        if (fxParticles[i]) setXZ(&fxParticles[i]->transform(), piece->position().x, zOf(piece));
        refillWeather(i);
    }
}

// A volume that has just moved ahead starts full, so the camera never drives into an empty stretch.
void YolManager2::refillWeather(int volume) {
    for (ParticleSystem* p : fxSystems_[volume])
        if (p) p->prewarm();
}

void YolManager2::start() {
    if (GameObject* s = world().find("SoundManager")) soundManager_ = s->getComponent<SoundManager>();
    // Only the thunder uses the HUD manager, so it is looked up for rain alone.
    if (rainOn)
        if (GameObject* h = world().find("HUDManager")) hudManager_ = h->getComponent<HUDManager>();
}

void YolManager2::fixedUpdate() {
    if (!mainCamera_) return;
    const float c = mainCamera_->position().z;
    if (activeYolSet) recyclePieces(c);
    if (snowOn || rainOn) moveWeather(c);
    if (rainOn) tickThunder();
}

// Handles at most one piece per physics step. With three pieces at 0, 200 and 400 and the default
// distances, the camera reaching 250 sends piece 0 to 600 and sonYol from 2 to 0; piece 1 follows
// at 450.
void YolManager2::recyclePieces(float c) {
    const std::vector<Transform*>& set = *activeYolSet;
    const int n = int(set.size());
    Transform* passed = set[size_t(activeYol)];
    if (c < zOf(passed) + yolFarkToPass) return;

    // With a single set the "next" set is the one being driven: it is recycled on every pass, as
    // laying it out ahead of itself would pull the road from under the camera.
    const bool lastPass = curYolRepeat >= repeatsOf(activeYolSetNo) && yolSetleri.size() > 1;
    // On the last pass the passed pieces stay behind and sonYol stands still. The next set is laid
    // out as soon as piece 0 is passed, which leaves the rest of the pass before the camera
    // reaches it.
    if (lastPass) {
        if (activeYol == 0) layOutNextSet();
        else if (isNight && activeYol == 1) placeParkedCars();
    } else {
        setZ(passed, zOf(set[size_t(sonYol)]) + yollarArasiFark);
        sonYol = (sonYol + 1) % n;
    }

    if (++activeYol < n) return;
    activeYol = 0;
    // With 2 repeats the first wrap raises the count to 2 and the road goes on; the second makes
    // it 3, which resets it to 1 and hands over to the next set.
    if (++curYolRepeat > repeatsOf(activeYolSetNo)) {
        curYolRepeat = 1;
        setActive((activeYolSetNo + 1) % int(yolSetleri.size()));
    }
}

void YolManager2::layOutNextSet() {
    nextActiveYolSetNo = (activeYolSetNo + 1) % int(yolSetleri.size());
    nextActiveYolSet = piecesOf(nextActiveYolSetNo);
    if (!nextActiveYolSet || nextActiveYolSet == activeYolSet) return;
    setXZ((*nextActiveYolSet)[0], 0, zOf((*activeYolSet)[size_t(sonYol)]) + yollarArasiFark);
    initYol(*nextActiveYolSet, yollarArasiFark);
}

void YolManager2::setActive(int setNo) {
    const std::vector<Transform*>* next = piecesOf(setNo);
    if (!next) {  // a broken set is skipped: keep driving the current one
        return;
    }
    // sonYol has not moved since layOutNextSet(), so this gives the same z again and the pieces
    // already in view do not jump. When the set follows itself, its piece 0 is already the
    // rearmost and stays put.
    if (next != activeYolSet) setXZ((*next)[0], 0, zOf((*activeYolSet)[size_t(sonYol)]) + yollarArasiFark);
    activeYolSetNo = setNo;
    activeYolSet = next;
    activeYol = 0;
    sonYol = int(next->size()) - 1;
    initYol(*next, yollarArasiFark);
}

void YolManager2::moveWeather(float c) {
    GameObject* rear = fxParticles[activefxNo];
    GameObject* front = fxParticles[1 - activefxNo];
    if (!rear || !front) return;
    // With volumes at 0 and 200, the camera reaching 250 sends the rear one to 400.
    if (c < zOf(&rear->transform()) + yolFarkToPass) return;
    setZ(&rear->transform(), zOf(&front->transform()) + yollarArasiFark);
    // Must come before the index flips, while activefxNo still names the volume that moved.
    refillWeather(activefxNo);
    activefxNo = 1 - activefxNo;
}

void YolManager2::tickThunder() {
    thunderTimer += time().deltaTime;
    if (thunderTimer <= thunderInterval) return;
    startRoutine(thunderSound());
    if (debugReportsEnabled())  // --verbose: when to listen for it in a capture
        debugReport("thunder: lightning at " + std::to_string(time().time) + " s of game time, the sound " +
                    std::to_string(kThunderDelay) + " s later");
    thunderTimer = 0;
    // The shortest interval, 4 s, is longer than kThunderDelay, so each sound is due before the
    // next flash.
    thunderInterval = float(random().range(4, 19));
    if (hudManager_) hudManager_->animateThunder();
}

Routine YolManager2::thunderSound() {
    co_await waitSeconds(kThunderDelay);
    if (soundManager_) soundManager_->playRandomThunder();
}

// Hides the cars on both sides before showing one per side, so the previous choice does not stay
// visible. The same car may be drawn again, and a null entry drawn leaves its side empty.
void YolManager2::placeParkedCars() {
    for (Transform* t : leftCars)
        if (t) t->setLocalPosition(Vec3(0, 0, kParkedAway));
    for (Transform* t : rightCars)
        if (t) t->setLocalPosition(Vec3(0, 0, kParkedAway));
    // The test for an empty list keeps range() from being given an upper bound of -1.
    if (!leftCars.empty())
        if (Transform* t = leftCars[size_t(random().range(0, int(leftCars.size()) - 1))]) t->setLocalPosition(leftCarPosition);
    if (!rightCars.empty())
        if (Transform* t = rightCars[size_t(random().range(0, int(rightCars.size()) - 1))]) t->setLocalPosition(rightCarPosition);
}

}  // namespace cc
