#pragma once
// The one audio controller of every scene (object "SoundManager"). It owns the scene's sources, sets
// their volumes from the player's two settings with a fixed weight per source, plays random picks
// from clip lists, chooses the race music and fades groups of sounds for pause, crash, game over and
// the menus. The menu music lives on the object "MenuMusic", which outlives menu scene changes.
//
// The scene builder sets the sources and clip lists before the component wakes (inside the scene's
// construction); missing sources and empty lists are skipped.

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"

namespace cc {

using AudioClipList = std::vector<std::shared_ptr<const AudioClip>>;

class SoundManager : public Component {
public:
    // The player's settings, [0..1]; kStartUpVolume at start-up, loaded from storage when a
    // SoundManager wakes.
    static constexpr float kStartUpVolume = 1;
    static inline float soundVolume = kStartUpVolume;
    static inline float musicVolume = kStartUpVolume;

    // Weights of the volume table (V = soundVolume, M = musicVolume).
    static constexpr float ENGINE_VOLUME_KATYASISI = 1.1f;       // player's engine: V × base × 1.1
    static constexpr float AI_ENGINE_VOLUME_KATYASISI = 1.25f;   // suspect's engine: V × 1.25
    static constexpr float HORN_VOLUME_KATYASISI = 0.78f;
    static constexpr float OUR_SIREN_VOLUME_KATSAYISI = 0.7f;    // the player's siren
    static constexpr float SIREN_VOLUME_KATSAYISI = 1.28f;       // a traffic ambulance's siren
    static constexpr float THUNDER_VOLUME_KATSAYISI = 1.25f;
    static constexpr float MENU_MUSIC_VOLUME_KATSAYISI = 0.75f;  // × M
    static constexpr float MUSIC_VOLUME_KATSAYISI = 0.35f;       // race music, × M
    static constexpr float TRAFFIC_HORNS_WEIGHT = 0.9f;
    static constexpr float SKID_WEIGHT = 0.9f;
    static constexpr float HITS_WEIGHT = 0.7f;
    static constexpr float BACKFIRE_WEIGHT = 0.5f;
    static constexpr float PURCHASE_WEIGHT = 0.35f;
    static constexpr float GUI_FUUYT_WEIGHT = 0.2f;
    static constexpr float BLOW_OFF_MUSIC_WEIGHT = 0.16f;        // blow-off: V × (M × 0.16 + 0.12)
    static constexpr float BLOW_OFF_BASE_WEIGHT = 0.12f;
    static constexpr float MENU_MUSIC_FLOOR = 0.005f;            // fadeOutMenuMusic leaves it this loud
    static constexpr int RACE_TRACK_COUNT = 7;                   // "music/1" .. "music/7"

    // Sources set on the scene's object (null = the scene has none).
    AudioSourceRef audioCarEngine, audioCarHorn, audioOurAmbulanceSiren, audioCrash, audioHorns, audioHits,
        audioSkid, audioGUIFuuyt, audioGUICoin, audioPurchaseSuccess, audioSourceMainMenuMusic,
        audioSourceInGameMusic, audioTrafficPass, audioBackFire, audioBlowOff, audioPoliceRadio, audioThunder,
        audioRain;
    // Handed over at run time: the active suspect's engine and a traffic ambulance's siren.
    AudioSourceRef audioAICarEngine, audioAmbulanceSiren;

    // One clip of a list is drawn uniformly at random per play.
    AudioClipList crashSounds, blowOffSounds, backfireSounds, skidSounds, hitSounds, carHornSounds,
        minibusHornSounds, truckHornSounds, trafficPassSounds, policeRadioSounds, thunderSounds;

    float baseEngineVolume = 0.5f;  // the player's car model's engineVolume
    bool isSirenOn = false;         // the player's siren is switched on
    bool fadingIn = false;          // a frame-stepped fade-in is running
    bool fadingOut = false;         // a frame-stepped fade-out is running

    void awake() override;

    // Settings: store the value and apply the volume table to every existing source.
    void setSoundVolume(float v);
    void setMusicVolume(float v);

    // Engines: the player's (isAI false) or the suspect's.
    void setCarEngineSound(std::shared_ptr<const AudioClip> clip, bool isAI);
    void setCarEngineVolume(float vol, bool isAI);  // player: baseEngineVolume = vol; suspect: V × 1.25
    void setCarEnginePitch(float pitch, bool isAI);
    void playCarEngine(bool isAI);
    void setAudioAICarEngine(AudioSource* source);
    void resetCarEngineSound(bool isAI);
    void pauseMotor(bool isAI);
    void resumeMotor(bool isAI);
    void stopMotor(bool isAI);                      // also volume 0
    void fadeOutCarEngine(float time, bool isAI);   // tween to 0, then pause
    void fadeInCarEngine(float time, bool isAI);    // play, tween to the engine's volume

    // The player's horn.
    void setCarHornSound(std::shared_ptr<const AudioClip> clip);
    void setCarHornPitch(float p);
    void playCarHorn();
    void stopCarHorn();
    void resetCarHornSound();
    void fadeOutHorn(float time);
    void fadeInCarHorn(float time);

    // The player's siren; reset and fade-in restart it only while isSirenOn.
    void setSirenOn(bool on);
    bool getSirenOn() const { return isSirenOn; }
    void playOurAmbulanceSiren();
    void stopOurAmbulanceSiren();
    void pauseOurAmbulanceSiren();
    void resetOurAmbulanceSiren();
    void fadeOutOurAmbulanceSiren(float time);
    void fadeInOurAmbulanceSiren(float time);

    // A traffic ambulance's siren.
    void setAudioAmbulanceSiren(AudioSource* source);
    void fadeOutAmbulanceSiren(float time);
    void fadeInAmbulanceSiren(float time);
    void pauseAmbulanceSiren();
    void stopAmbulanceSiren();

    // Effects: one random clip of the matching list as a one-shot on its source.
    void playCrashAudio(float speedDiff);  // the speed difference does not change the sound
    void playRandomHit();
    void playBlowOff();
    void playBackFire();
    void playSkidAudio();
    void playLaunchSkidAudio();            // one of the first two skid clips
    void stopSkidAudio();                  // fades the skid out over 1.5 s unless a fade-out runs
    void playTrafficPass();
    void playRandomPoliceRadio();
    void playRandomThunder();
    void playRandomHornType(int type);     // 1 car, 2 minibus, 3 truck; anything else is silent

    // Interface sounds.
    void playGUIPurchaseSuccess();
    void playGUIFuuyt();
    void playGUICoin();
    void stopGUICoin();

    // Menu music: fade-out to 0.005 in 0.5 s (still playing), fade-in to M × 0.75 in 0.5 s.
    void startMenuMusic();
    void fadeOutMenuMusic();
    void fadeInMenuMusic();

    // Race music; its fades run on real time, unaffected by a paused game.
    void startInGameMusic();
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void fadeOutMusic(float time);  // to 0, then pause
    void fadeInMusic(float time);   // resume, up to M × 0.35

    // The rain loop (if the scene has one).
    void startRain();               // fade in over 1.5 s
    void fadeInRain(float time);    // play, up to V
    void fadeOutRain(float time);   // to 0, then stop
    void stopRain();

    // Groups.
    void fadeOutCarSounds(float time);  // engines (the suspect's in the police chase), horn, own siren
    void fadeOutAllSounds(float time);  // car sounds plus the ambulance siren and the rain
    void fadeInAllSounds(float time);   // engines, horn, both sirens, rain
    void fadeOutAll(float time);        // fadeOutAllSounds and fadeOutMusic
    void fadeInAll(float time);         // fadeInMusic and fadeInAllSounds
    void stopAllSounds();               // engines, both sirens, rain

    // Frame-stepped fades on game time, at a full volume unit per fadeTime: a fade to 0.26 ends after
    // 0.26 × fadeTime. fadeout stops the source and restores its volume; fadeoutAndDestroy destroys
    // the source's object instead.
    RoutineId fadein(float toVolume, float fadeTime, AudioSourceRef source);
    RoutineId fadeout(float fadeTime, AudioSourceRef source);
    RoutineId fadeoutAndDestroy(float fadeTime, AudioSourceRef source);

    // Volume of each source by the table, for the current settings.
    static float carEngineVolume(float baseEngineVolume) { return soundVolume * baseEngineVolume * ENGINE_VOLUME_KATYASISI; }
    static float blowOffVolume() { return soundVolume * (musicVolume * BLOW_OFF_MUSIC_WEIGHT + BLOW_OFF_BASE_WEIGHT); }
    static float menuMusicVolume() { return musicVolume * MENU_MUSIC_VOLUME_KATSAYISI; }
    static float inGameMusicVolume() { return musicVolume * MUSIC_VOLUME_KATSAYISI; }

private:
    enum class TweenEnd { NONE, PAUSE, STOP };
    struct Tween {
        AudioSource* source = nullptr;
        RoutineId routine = 0;
    };
    void applySoundVolumes();
    void applyMusicVolumes();
    void setupMenuMusic();
    AudioSourceRef& engine(bool isAI) { return isAI ? audioAICarEngine : audioCarEngine; }
    float engineVolume(bool isAI) const;
    void playRandom(const AudioSourceRef& source, const AudioClipList& list, int count = 0);
    // Tweens the source's volume to `to` over `time` seconds (real time when realTime), replacing a
    // tween already running on it, then pauses or stops it.
    void tweenVolume(const AudioSourceRef& source, float to, float time, bool realTime, TweenEnd end);
    void stopTween(const AudioSource* source);
    Routine tweenRoutine(AudioSourceRef source, float to, float time, bool realTime, TweenEnd end);
    Routine fadeinRoutine(float toVolume, float fadeTime, AudioSourceRef source);
    Routine fadeoutRoutine(float fadeTime, AudioSourceRef source, bool destroy);
    bool isPoliceChase() const;

    std::array<Tween, 12> tweens_{};
    RoutineId raceMusicFadeIn_ = 0;  // the race music's opening fade, cut short by a new music setting
};

}  // namespace cc
