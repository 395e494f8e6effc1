// The two kinds of fade of SoundManager: volume tweens (by time, with an action at the end) and the
// frame-stepped fades (a fixed rate of one volume unit per fadeTime).

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "platform/engine/world.h"

namespace cc {

// Sources are compared by address only, so a pointer to one that no longer exists is never
// followed.
void SoundManager::stopTween(const AudioSource* source) {
    for (Tween& t : tweens_)
        if (t.source == source && t.routine) {
            stopRoutine(t.routine);
            t = {};
        }
}

void SoundManager::tweenVolume(const AudioSourceRef& source, float to, float time, bool realTime, TweenEnd end) {
    AudioSource* s = source.get();
    if (!s) return;
    // One tween per source: two would overwrite each other's volume every frame.
    stopTween(s);
    to = std::isfinite(to) ? std::clamp(to, 0.0f, 1.0f) : 0.0f;
    Tween* slot = nullptr;
    // A slot is also free when its routine has ended without clearing it, as happens when the
    // source disappears during a fade.
    for (Tween& t : tweens_)
        if (!t.routine || !isRoutineRunning(t.routine)) {
            slot = &t;
            break;
        }
    if (!slot) {  // more fades at once than sources: the oldest gives way
        slot = &tweens_[0];
        stopRoutine(slot->routine);
    }
    slot->source = s;
    slot->routine = startRoutine(tweenRoutine(source, to, time, realTime, end));
    // An id of 0 means no routine is running, so the slot is given back.
    if (!slot->routine) *slot = {};
}

Routine SoundManager::tweenRoutine(AudioSourceRef source, float to, float time, bool realTime, TweenEnd end) {
    // Starts from the present volume, so a tween that replaces another continues without a jump.
    const float from = source->volume();
    if (std::isfinite(time) && time > 0) {
        double elapsed = 0;
        for (;;) {
            co_await nextFrame();
            // The source may have gone during the wait, so it is fetched again each frame.
            AudioSource* s = source.get();
            if (!s) co_return;
            elapsed += realTime ? this->time().unscaledDeltaTime : this->time().deltaTime;
            // Fading from 0.4 to 0 over 0.5 s, after 0.125 s k is 0.25 and the volume 0.3.
            const float k = float(std::min(1.0, elapsed / time));
            s->setVolume(from + (to - from) * k);
            if (k >= 1) break;
        }
    }
    // A zero, negative or non-finite time skips the loop and arrives here directly: the target and
    // the end action apply without a fade.
    AudioSource* s = source.get();
    if (!s) co_return;
    s->setVolume(to);
    if (end == TweenEnd::PAUSE) s->pause();
    else if (end == TweenEnd::STOP) s->stop();
    for (Tween& t : tweens_)
        if (t.source == s) t = {};
}

RoutineId SoundManager::fadein(float toVolume, float fadeTime, AudioSourceRef source) {
    if (!source) return 0;
    return startRoutine(fadeinRoutine(toVolume, fadeTime, std::move(source)));
}

RoutineId SoundManager::fadeout(float fadeTime, AudioSourceRef source) {
    if (!source) return 0;
    return startRoutine(fadeoutRoutine(fadeTime, std::move(source), false));
}

RoutineId SoundManager::fadeoutAndDestroy(float fadeTime, AudioSourceRef source) {
    if (!source) return 0;
    return startRoutine(fadeoutRoutine(fadeTime, std::move(source), true));
}

// A source's volume never exceeds 1, so the target is held to that (a higher one would never be
// reached); a fade with no time jumps.
Routine SoundManager::fadeinRoutine(float toVolume, float fadeTime, AudioSourceRef source) {
    toVolume = std::isfinite(toVolume) ? std::clamp(toVolume, 0.0f, 1.0f) : 0.0f;
    const float rate = std::isfinite(fadeTime) && fadeTime > 0 ? 1.0f / fadeTime : 1e9f;
    source->setVolume(0);
    source->play();
    fadingIn = true;
    while (AudioSource* s = source.get()) {
        if (s->volume() >= toVolume) break;
        // With fadeTime 1.5 a frame of 0.03 s adds 0.02. min() keeps the last step from
        // overshooting the target.
        s->setVolume(std::min(toVolume, s->volume() + time().deltaTime * rate));
        co_await nextFrame();
    }
    fadingIn = false;
}

Routine SoundManager::fadeoutRoutine(float fadeTime, AudioSourceRef source, bool destroy) {
    const float rate = std::isfinite(fadeTime) && fadeTime > 0 ? 1.0f / fadeTime : 1e9f;
    // Kept because the fade ends at 0, and later plays on this source would otherwise be silent.
    const float remembered = source->volume();
    fadingOut = true;
    while (AudioSource* s = source.get()) {
        if (s->volume() <= 0) break;
        s->setVolume(s->volume() - time().deltaTime * rate);
        co_await nextFrame();
    }
    // Cleared before the source is checked, so a source that vanished during the fade does not
    // leave the flag set.
    fadingOut = false;
    AudioSource* s = source.get();
    if (!s) co_return;
    if (destroy) {
        world().destroy(&s->gameObject());
        co_return;
    }
    // Stopped before the volume returns, or the sound would flare up again.
    s->stop();
    s->setVolume(remembered);
}

}  // namespace cc
