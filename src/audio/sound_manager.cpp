/*
 * Start-up reads the two stored volumes, writes them to the sources, then starts the menu music or
 * the race music and rain, depending on the scene's name. After that, calls from the game play,
 * pause, stop or fade single sources, and the group calls at the end are built from those.
 * soundVolume and musicVolume are static, so all instances share them, and target volumes are
 * worked out from them at the moment of the call. Sources are fetched through their refs at each
 * use, and an empty ref is skipped.
 */
#include "audio/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_links.h"
#include "platform/engine/world.h"

namespace cc {

namespace {
// clamp would let a NaN through, so non-finite values are caught first and become silence;
// infinity gives 0 too, not 1.
float unitVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

void setVol(const AudioSourceRef& s, float v) {
    if (AudioSource* a = s.get()) a->setVolume(v);
}

// Plays a paused source on from where it held, or a stopped one from the start.
void resume(AudioSource* s) {
    if (s->isPaused()) s->unpause();
    else if (!s->isPlaying()) s->play();
}

bool isMenuScene(const std::string& name) { return name == "menu" || name == "carselect_new" || name == "gamemode"; }
}  // namespace

// ---- creation -------------------------------------------------------------------------------

void SoundManager::awake() {
    // On a first launch the defaults must be stored before the reads below, which then pick them
    // up.
    if (!SoundLinks::getPlayedOnce()) {
        SoundLinks::saveMusicVolume(0.75f);
        SoundLinks::saveSoundVolume(0.75f);
        SoundLinks::savePlayedOnce(true);
    }
    // Both statics are filled before either setter runs, because the blow-off volume depends on
    // the two together.
    musicVolume = unitVolume(SoundLinks::getMusicVolume());
    soundVolume = unitVolume(SoundLinks::getSoundVolume());
    setSoundVolume(soundVolume);
    setMusicVolume(musicVolume);

    // Menu scenes leave here, so they start neither race music nor rain.
    if (isMenuScene(world().scenes().currentSceneName())) {
        setupMenuMusic();
        return;
    }
    startInGameMusic();
    if (SoundLinks::rainyLevel(world())) startRain();
}

void SoundManager::setupMenuMusic() {
    // The object survives scene changes, so a later menu scene takes over the source that is
    // already there. Creating another would play the music twice.
    if (GameObject* existing = world().find("MenuMusic")) {
        audioSourceMainMenuMusic = existing->getComponent<AudioSource>();
        return;
    }
    GameObject* obj = world().createObject("MenuMusic");
    world().keepOnLoad(obj);
    auto* src = obj->addComponent<AudioSource>();
    src->clip = world().resources().clip("music/menu1");
    src->loop = true;
    audioSourceMainMenuMusic = src;
    // The call in awake() came before this source was created, so the volume is applied again
    // before playback starts.
    setMusicVolume(musicVolume);
    startMenuMusic();
}

// ---- settings -------------------------------------------------------------------------------

void SoundManager::setSoundVolume(float v) {
    soundVolume = unitVolume(v);
    applySoundVolumes();
}

void SoundManager::setMusicVolume(float v) {
    musicVolume = unitVolume(v);
    applyMusicVolumes();
}

void SoundManager::applySoundVolumes() {
    const float V = soundVolume;
    // With soundVolume 0.75 and a base of 0.5 this is 0.75 × 0.5 × 1.1 = 0.4125.
    setVol(audioCarEngine, carEngineVolume(baseEngineVolume));
    // Weights above 1 reach the ceiling early: a source holds at most 1, so the suspect's engine
    // is at full volume from V = 0.8 upwards.
    setVol(audioAICarEngine, V * AI_ENGINE_VOLUME_KATYASISI);
    setVol(audioCarHorn, V * HORN_VOLUME_KATYASISI);
    setVol(audioOurAmbulanceSiren, V * OUR_SIREN_VOLUME_KATSAYISI);
    setVol(audioAmbulanceSiren, V * SIREN_VOLUME_KATSAYISI);
    setVol(audioThunder, V * THUNDER_VOLUME_KATSAYISI);
    for (const AudioSourceRef* s : {&audioCrash, &audioGUICoin, &audioTrafficPass, &audioPoliceRadio, &audioRain})
        setVol(*s, V);
    setVol(audioHorns, V * TRAFFIC_HORNS_WEIGHT);
    setVol(audioSkid, V * SKID_WEIGHT);
    setVol(audioHits, V * HITS_WEIGHT);
    setVol(audioBackFire, V * BACKFIRE_WEIGHT);
    setVol(audioPurchaseSuccess, V * PURCHASE_WEIGHT);
    setVol(audioGUIFuuyt, V * GUI_FUUYT_WEIGHT);
    // Depends on both settings, so applyMusicVolumes() sets it as well. At 0.75 each it is 0.75 ×
    // (0.12 + 0.12) = 0.18.
    setVol(audioBlowOff, blowOffVolume());
}

void SoundManager::applyMusicVolumes() {
    // A setting chosen while the race music still fades in wins over the fade's old target.
    if (raceMusicFadeIn_ && isRoutineRunning(raceMusicFadeIn_)) {
        stopRoutine(raceMusicFadeIn_);
        // A stopped routine never reaches its own last line, so the flag has to be cleared here.
        fadingIn = false;
    }
    raceMusicFadeIn_ = 0;
    // At musicVolume 0.75 the menu music gets 0.5625 and the race music 0.2625.
    setVol(audioSourceMainMenuMusic, menuMusicVolume());
    setVol(audioSourceInGameMusic, inGameMusicVolume());
    setVol(audioBlowOff, blowOffVolume());
}

// ---- engines --------------------------------------------------------------------------------

float SoundManager::engineVolume(bool isAI) const {
    return isAI ? soundVolume * AI_ENGINE_VOLUME_KATYASISI : carEngineVolume(baseEngineVolume);
}

// Changes the clip and turns looping on but does not start playback; that takes playCarEngine() or
// one of the resuming calls.
void SoundManager::setCarEngineSound(std::shared_ptr<const AudioClip> clip, bool isAI) {
    if (AudioSource* s = engine(isAI).get()) {
        s->clip = std::move(clip);
        s->loop = true;
    }
}

void SoundManager::setCarEngineVolume(float vol, bool isAI) {
    // For the suspect vol is ignored. The player's value is kept unscaled, so a later change of
    // soundVolume can be applied to it; negative or non-finite input becomes 0.
    if (!isAI) baseEngineVolume = std::isfinite(vol) ? std::max(vol, 0.0f) : 0.0f;
    setVol(engine(isAI), engineVolume(isAI));
}

void SoundManager::setCarEnginePitch(float pitch, bool isAI) {
    if (AudioSource* s = engine(isAI).get()) s->setPitch(pitch);
}

void SoundManager::playCarEngine(bool isAI) {
    if (AudioSource* s = engine(isAI).get()) s->play();
}

void SoundManager::setAudioAICarEngine(AudioSource* source) {
    audioAICarEngine = source;
    // The source was unknown when the volumes were last applied, so it gets its own now.
    setVol(audioAICarEngine, engineVolume(true));
}

void SoundManager::resetCarEngineSound(bool isAI) {
    AudioSource* s = engine(isAI).get();
    if (!s) return;
    // A fade-out still running would otherwise pull the volume down again and pause the engine.
    stopTween(s);
    s->setVolume(engineVolume(isAI));
    resume(s);
}

void SoundManager::pauseMotor(bool isAI) {
    if (AudioSource* s = engine(isAI).get()) s->pause();
}

void SoundManager::resumeMotor(bool isAI) {
    if (AudioSource* s = engine(isAI).get()) resume(s);
}

// The volume stays at 0 afterwards, so playCarEngine() alone is silent; resetCarEngineSound(),
// setCarEngineVolume() or a fade-in brings it back.
void SoundManager::stopMotor(bool isAI) {
    if (AudioSource* s = engine(isAI).get()) {
        stopTween(s);
        s->stop();
        s->setVolume(0);
    }
}

// Ends in a pause rather than a stop, so that fadeInCarEngine() goes on from the same place in the
// loop.
void SoundManager::fadeOutCarEngine(float time, bool isAI) { tweenVolume(engine(isAI), 0, time, false, TweenEnd::PAUSE); }

void SoundManager::fadeInCarEngine(float time, bool isAI) {
    AudioSource* s = engine(isAI).get();
    if (!s) return;
    // A held or stopped engine starts from 0. One that is still playing, for example halfway
    // through a fade-out, keeps its present volume and rises from there; the new tween replaces
    // the old one, so the pending pause never happens.
    if (!s->isPlaying()) {
        s->setVolume(0);
        resume(s);
    }
    tweenVolume(engine(isAI), engineVolume(isAI), time, false, TweenEnd::NONE);
}

// ---- the player's horn ----------------------------------------------------------------------

void SoundManager::setCarHornSound(std::shared_ptr<const AudioClip> clip) {
    if (AudioSource* s = audioCarHorn.get()) {
        s->clip = std::move(clip);
        s->loop = true;  // sounds while the button is held
    }
}

void SoundManager::setCarHornPitch(float p) {
    if (AudioSource* s = audioCarHorn.get()) s->setPitch(p);
}

void SoundManager::playCarHorn() {
    // A horn that is already sounding is not started over, so repeated calls while the button is
    // held do no harm.
    if (AudioSource* s = audioCarHorn.get(); s && !s->isPlaying()) s->play();
}

void SoundManager::stopCarHorn() {
    if (AudioSource* s = audioCarHorn.get()) s->stop();
}

// Restores the volume only; whether the horn is playing, paused or stopped does not change.
void SoundManager::resetCarHornSound() {
    if (AudioSource* s = audioCarHorn.get()) {
        stopTween(s);
        s->setVolume(soundVolume * HORN_VOLUME_KATYASISI);
    }
}

void SoundManager::fadeOutHorn(float time) { tweenVolume(audioCarHorn, 0, time, false, TweenEnd::PAUSE); }

// Brings back a horn the fade-out held; a horn that was not sounding stays silent.
void SoundManager::fadeInCarHorn(float time) {
    AudioSource* s = audioCarHorn.get();
    if (!s) return;
    // This also catches a horn still in the middle of its fade-out: it is playing, not paused, so
    // the tween is dropped and the full volume returns at once.
    if (!s->isPaused()) {
        stopTween(s);
        s->setVolume(soundVolume * HORN_VOLUME_KATYASISI);
        return;
    }
    s->unpause();
    tweenVolume(audioCarHorn, soundVolume * HORN_VOLUME_KATYASISI, time, false, TweenEnd::NONE);
}

// ---- sirens ---------------------------------------------------------------------------------

void SoundManager::setSirenOn(bool on) { isSirenOn = on; }

void SoundManager::playOurAmbulanceSiren() {
    if (AudioSource* s = audioOurAmbulanceSiren.get()) {
        // Cancels a fade-out first, since its end would pause the siren just started.
        stopTween(s);
        s->loop = true;
        s->setVolume(soundVolume * OUR_SIREN_VOLUME_KATSAYISI);
        if (!s->isPlaying()) s->play();
    }
}

// isSirenOn is left alone, so a later reset or fade-in starts the siren again unless
// setSirenOn(false) is called too.
void SoundManager::stopOurAmbulanceSiren() {
    if (AudioSource* s = audioOurAmbulanceSiren.get()) s->stop();
}

void SoundManager::pauseOurAmbulanceSiren() {
    if (AudioSource* s = audioOurAmbulanceSiren.get()) s->pause();
}

void SoundManager::resetOurAmbulanceSiren() {
    if (isSirenOn) playOurAmbulanceSiren();
}

void SoundManager::fadeOutOurAmbulanceSiren(float time) {
    tweenVolume(audioOurAmbulanceSiren, 0, time, false, TweenEnd::PAUSE);
}

void SoundManager::fadeInOurAmbulanceSiren(float time) {
    AudioSource* s = audioOurAmbulanceSiren.get();
    // A siren switched off during the silence stays off, even if the fade-out left it paused.
    if (!s || !isSirenOn) return;
    if (!s->isPlaying()) {
        s->setVolume(0);
        resume(s);
    }
    tweenVolume(audioOurAmbulanceSiren, soundVolume * OUR_SIREN_VOLUME_KATSAYISI, time, false, TweenEnd::NONE);
}

// Called when the source changes, so the new one gets the weighted volume without waiting for the
// next settings change.
void SoundManager::setAudioAmbulanceSiren(AudioSource* source) {
    audioAmbulanceSiren = source;
    setVol(audioAmbulanceSiren, soundVolume * SIREN_VOLUME_KATSAYISI);
}

void SoundManager::fadeOutAmbulanceSiren(float time) {
    tweenVolume(audioAmbulanceSiren, 0, time, false, TweenEnd::PAUSE);
}

// The ambulance switches its siren off by disabling the source; only a siren that is on comes back.
void SoundManager::fadeInAmbulanceSiren(float time) {
    AudioSource* s = audioAmbulanceSiren.get();
    if (!s || !s->isActiveAndEnabled()) return;
    if (!s->isPlaying()) {
        s->setVolume(0);
        resume(s);
    }
    tweenVolume(audioAmbulanceSiren, soundVolume * SIREN_VOLUME_KATSAYISI, time, false, TweenEnd::NONE);
}

void SoundManager::pauseAmbulanceSiren() {
    if (AudioSource* s = audioAmbulanceSiren.get()) s->pause();
}

void SoundManager::stopAmbulanceSiren() {
    if (AudioSource* s = audioAmbulanceSiren.get()) s->stop();
}

// ---- effects --------------------------------------------------------------------------------

void SoundManager::playRandom(const AudioSourceRef& source, const AudioClipList& list, int count) {
    AudioSource* s = source.get();
    // A positive count limits the draw to the front of the list: count 2 with five clips picks
    // index 0 or 1, and min() protects a shorter list. Zero means the whole list. An empty list
    // gives n = 0 and returns before a range ending at -1 is asked for.
    const int n = count > 0 ? std::min(count, int(list.size())) : int(list.size());
    if (!s || n <= 0) return;
    s->playOneShot(list[size_t(random().range(0, n - 1))]);
}

void SoundManager::playCrashAudio(float) { playRandom(audioCrash, crashSounds); }
void SoundManager::playRandomHit() { playRandom(audioHits, hitSounds); }
void SoundManager::playBlowOff() { playRandom(audioBlowOff, blowOffSounds); }
void SoundManager::playBackFire() { playRandom(audioBackFire, backfireSounds); }
void SoundManager::playSkidAudio() { playRandom(audioSkid, skidSounds); }
void SoundManager::playLaunchSkidAudio() { playRandom(audioSkid, skidSounds, 2); }
void SoundManager::playTrafficPass() { playRandom(audioTrafficPass, trafficPassSounds); }
void SoundManager::playRandomPoliceRadio() { playRandom(audioPoliceRadio, policeRadioSounds); }
void SoundManager::playRandomThunder() { playRandom(audioThunder, thunderSounds); }

void SoundManager::stopSkidAudio() {
    AudioSource* s = audioSkid.get();
    // fadeout() restores the old volume once the source has stopped, so the next skid is heard at
    // its usual level.
    if (s && s->isPlaying() && !fadingOut) fadeout(1.5f, audioSkid);
}

void SoundManager::playRandomHornType(int type) {
    switch (type) {
        case 1: playRandom(audioHorns, carHornSounds); break;
        case 2: playRandom(audioHorns, minibusHornSounds); break;
        case 3: playRandom(audioHorns, truckHornSounds); break;
        default: break;
    }
}

// ---- interface sounds -----------------------------------------------------------------------

void SoundManager::playGUIPurchaseSuccess() {
    if (AudioSource* s = audioPurchaseSuccess.get()) s->play();
}

void SoundManager::playGUIFuuyt() {
    if (AudioSource* s = audioGUIFuuyt.get()) s->play();
}

void SoundManager::playGUICoin() {
    // A coin sound in progress runs on, so quick repeated calls do not restart it.
    if (AudioSource* s = audioGUICoin.get(); s && !s->isPlaying()) s->play();
}

void SoundManager::stopGUICoin() {
    if (AudioSource* s = audioGUICoin.get()) s->stop();
}

// ---- music ----------------------------------------------------------------------------------

void SoundManager::startMenuMusic() {
    if (AudioSource* s = audioSourceMainMenuMusic.get(); s && !s->isPlaying()) s->play();
}

// With a floor above zero and no end action the music keeps running, and fadeInMenuMusic() only
// has to raise the volume.
void SoundManager::fadeOutMenuMusic() { tweenVolume(audioSourceMainMenuMusic, MENU_MUSIC_FLOOR, 0.5f, false, TweenEnd::NONE); }

void SoundManager::fadeInMenuMusic() { tweenVolume(audioSourceMainMenuMusic, menuMusicVolume(), 0.5f, false, TweenEnd::NONE); }

void SoundManager::startInGameMusic() {
    AudioSource* s = audioSourceInGameMusic.get();
    if (!s || s->isPlaying()) return;
    // A reference, so the assignment below is remembered for the next race.
    int& last = SoundLinks::lastPlayedMusicNo();
    // Draws again until the track differs from the last one. Before the first race last is 0,
    // which matches no track, so the first draw stands. RACE_TRACK_COUNT must stay above 1: a
    // single track equal to last would loop here for ever.
    int n = random().range(1, RACE_TRACK_COUNT);
    while (n == last) n = random().range(1, RACE_TRACK_COUNT);
    s->clip = world().resources().clip("music/" + std::to_string(n));
    s->loop = true;
    last = n;
    // fadein() also starts playback. The id is kept so that applyMusicVolumes() can cancel the
    // fade. At musicVolume 0.75 the target 0.2625 is reached after about 0.2625 × 1.5 = 0.39 s.
    raceMusicFadeIn_ = fadein(inGameMusicVolume(), 1.5f, audioSourceInGameMusic);
}

void SoundManager::pauseMusic() {
    if (AudioSource* s = audioSourceInGameMusic.get()) s->pause();
}

void SoundManager::resumeMusic() {
    if (AudioSource* s = audioSourceInGameMusic.get()) resume(s);
}

void SoundManager::stopMusic() {
    if (AudioSource* s = audioSourceInGameMusic.get()) s->stop();
}

void SoundManager::fadeOutMusic(float time) { tweenVolume(audioSourceInGameMusic, 0, time, true, TweenEnd::PAUSE); }

// The music resumes as the fade begins, so the fade is heard.
void SoundManager::fadeInMusic(float time) {
    AudioSource* s = audioSourceInGameMusic.get();
    if (!s) return;
    if (!s->isPlaying()) {
        // Paused music continues from the volume it was held at; only stopped music is forced to
        // begin at 0.
        if (!s->isPaused()) s->setVolume(0);
        resume(s);
    }
    tweenVolume(audioSourceInGameMusic, inGameMusicVolume(), time, true, TweenEnd::NONE);
}

// ---- rain -----------------------------------------------------------------------------------

void SoundManager::startRain() { fadeInRain(1.5f); }

void SoundManager::fadeInRain(float time) {
    AudioSource* s = audioRain.get();
    if (!s) return;
    // Rain that is still fading out is neither silenced nor restarted; the new tween lifts it from
    // its present volume.
    if (!s->isPlaying()) {
        s->setVolume(0);
        s->loop = true;
        resume(s);
    }
    tweenVolume(audioRain, soundVolume, time, false, TweenEnd::NONE);
}

// Unlike the engines and sirens, the rain is stopped at the end, so the next fade-in begins the
// loop afresh.
void SoundManager::fadeOutRain(float time) { tweenVolume(audioRain, 0, time, false, TweenEnd::STOP); }

void SoundManager::stopRain() {
    if (AudioSource* s = audioRain.get()) {
        // Without this a running tween would go on changing the volume of the stopped source.
        stopTween(s);
        s->stop();
    }
}

// ---- groups ---------------------------------------------------------------------------------

bool SoundManager::isPoliceChase() const { return audioAICarEngine && SoundLinks::policeChase(world()); }

void SoundManager::fadeOutCarSounds(float time) {
    fadeOutCarEngine(time, false);
    // Outside a police chase the suspect's engine is left out, here and in the matching fade-in.
    if (isPoliceChase()) fadeOutCarEngine(time, true);
    fadeOutHorn(time);
    fadeOutOurAmbulanceSiren(time);
}

void SoundManager::fadeOutAllSounds(float time) {
    fadeOutCarSounds(time);
    fadeOutAmbulanceSiren(time);
    fadeOutRain(time);
}

// Each call decides for itself whether its source may return: the horn only if it was paused, the
// player's siren only while isSirenOn, the ambulance's only while its source is enabled. The
// engine and rain fades start their sources even if these had been stopped before.
void SoundManager::fadeInAllSounds(float time) {
    fadeInCarEngine(time, false);
    if (isPoliceChase()) fadeInCarEngine(time, true);
    fadeInCarHorn(time);
    fadeInOurAmbulanceSiren(time);
    fadeInAmbulanceSiren(time);
    fadeInRain(time);
}

void SoundManager::fadeOutAll(float time) {
    fadeOutAllSounds(time);
    fadeOutMusic(time);
}

void SoundManager::fadeInAll(float time) {
    fadeInMusic(time);
    fadeInAllSounds(time);
}

// Takes effect at once, without fades. The horn and the music are not touched, and isSirenOn keeps
// its value, so resetOurAmbulanceSiren() can still bring the siren back. The engines are left at
// volume 0 by stopMotor().
void SoundManager::stopAllSounds() {
    if (isPoliceChase()) stopMotor(true);
    stopMotor(false);
    stopOurAmbulanceSiren();
    stopAmbulanceSiren();
    stopRain();
}

}  // namespace cc
