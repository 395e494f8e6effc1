#include "menus/options_slider_manager.h"

#include "audio/sound_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"

namespace cc {

namespace {
template <class T>
T* widgetNamed(World& w, const char* name) {
    GameObject* o = w.find(name);
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void OptionsSliderManager::awake() {
    World& w = world();
    soundSlider = widgetNamed<UiSlider>(w, "Slider_Sound");
    soundSliderForeground = widgetNamed<Widget>(w, "Slider_Sound_Foreground");
    soundCheckBox = widgetNamed<UiToggle>(w, "Checkbox_Sound");
    musicSlider = widgetNamed<UiSlider>(w, "Slider_Music");
    musicSliderForeground = widgetNamed<Widget>(w, "Slider_Music_Foreground");
    musicCheckBox = widgetNamed<UiToggle>(w, "Checkbox_Music");
    bindHandler("SfxActivated", [this] { SfxActivated(); });
    bindHandler("MusicActivated", [this] { MusicActivated(); });
    bindHandler("SoundSliderChanged", [this] { SoundSliderChanged(); });
    bindHandler("MusicSliderChanged", [this] { MusicSliderChanged(); });
}

void OptionsSliderManager::tint(Widget* foreground, float value) {
    if (!foreground) return;
    Color c = foreground->color();
    c.r = 1 - value;
    foreground->setColor(c);
}

void OptionsSliderManager::start() {
    if (GameObject* s = world().find("SoundManager")) soundManager = s->getComponent<SoundManager>();
    if (soundSlider) soundSlider->setValue(SoundManager::soundVolume);
    if (musicSlider) musicSlider->setValue(SoundManager::musicVolume);
    tint(soundSliderForeground, SoundManager::soundVolume);
    tint(musicSliderForeground, SoundManager::musicVolume);
    initSliders();
    lastSoundVolume = SoundManager::soundVolume;
    lastMusicVolume = SoundManager::musicVolume;
    if (soundCheckBox) soundCheckBox->setValue(SoundManager::soundVolume > 0);
    if (musicCheckBox) musicCheckBox->setValue(SoundManager::musicVolume > 0);
    musicInitialized = false;
    invoke([this] { musicInitialized = true; }, 1.0, true);  // real time: a paused race's panel too
}

void OptionsSliderManager::initSliders() {
    if (soundSlider) soundSlider->gameObject().setActive(SoundManager::soundVolume > 0);
    if (musicSlider) musicSlider->gameObject().setActive(SoundManager::musicVolume > 0);
}

void OptionsSliderManager::setSound(float v) {
    if (soundManager) soundManager->setSoundVolume(v);
    else SoundManager::soundVolume = v;
}

void OptionsSliderManager::setMusic(float v) {
    if (soundManager) soundManager->setMusicVolume(v);
    else SoundManager::musicVolume = v;
}

void OptionsSliderManager::SoundSliderChanged() {
    if (!musicInitialized || !soundSlider) return;
    setSound(soundSlider->value());
    tint(soundSliderForeground, soundSlider->value());
}

void OptionsSliderManager::MusicSliderChanged() {
    if (!musicInitialized || !musicSlider) return;
    setMusic(musicSlider->value());
    tint(musicSliderForeground, musicSlider->value());
}

void OptionsSliderManager::SfxActivated() {
    if (!musicInitialized || !soundCheckBox) return;
    if (soundCheckBox->value()) {
        const float v = lastSoundVolume <= 0 ? kRestoredVolume : lastSoundVolume;
        if (soundSlider) {
            soundSlider->gameObject().setActive(true);
            soundSlider->setValue(v);
        }
        setSound(v);
        tint(soundSliderForeground, v);
    } else {
        if (soundSlider) soundSlider->gameObject().setActive(false);
        lastSoundVolume = SoundManager::soundVolume;
        setSound(0);
    }
}

void OptionsSliderManager::MusicActivated() {
    if (!musicInitialized || !musicCheckBox) return;
    if (musicCheckBox->value()) {
        const float v = lastMusicVolume <= 0 ? kRestoredVolume : lastMusicVolume;
        if (musicSlider) {
            musicSlider->gameObject().setActive(true);
            musicSlider->setValue(v);
        }
        setMusic(v);
        tint(musicSliderForeground, v);
    } else {
        if (musicSlider) musicSlider->gameObject().setActive(false);
        lastMusicVolume = SoundManager::musicVolume;
        setMusic(0);
    }
}

}  // namespace cc
