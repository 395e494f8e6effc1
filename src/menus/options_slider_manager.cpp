/*
 * Connects two volume channels, sound and music, to their widgets and to SoundManager's static
 * volumes. Both channels run through the same code: each public handler builds a Channel, a
 * short-lived bundle of widget pointers and references to the remembered and current volume, and
 * passes it to sliderChanged or toggleChanged, which end in apply. awake must find the widgets
 * before start can fill them, and musicInitialized holds back the handlers of both channels until
 * the panel has been open for a second.
 */
#include "menus/options_slider_manager.h"

#include "audio/sound_manager.h"
#include "core/object_lookup.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/widget.h"

namespace cc {

namespace {

// Returns null both when the object is missing and when it lacks the component, so users of the
// widget pointers check them first.
template <class T>
T* findUnder(GameObject& panel, const char* name) {
    GameObject* o = findNamed(panel, name);
    return o ? o->getComponent<T>() : nullptr;
}

// The foreground's red shows how far the slider is from full: red at 0, the scene's colour at 1.
void tintForeground(Widget* fg, float value) {
    if (!fg) return;
    Color c = fg->color();
    // At 0.75 the red component becomes 0.25; green, blue and alpha keep what they had.
    c.r = 1 - value;
    fg->setColor(c);
}

void setSliderShown(UiSlider* s, bool shown) {
    if (s) s->gameObject().setActive(shown);
}

}  // namespace

void OptionsSliderManager::awake() {
    Transform* parent = transform().parent();
    // The search starts at the parent because the widgets are siblings of this object or lie below
    // them; an object without a parent searches itself.
    GameObject& panel = parent ? parent->gameObject() : gameObject();
    soundSlider = findUnder<UiSlider>(panel, "Slider_Sound");
    soundSliderForeground = findUnder<Widget>(panel, "Slider_Sound_Foreground");
    soundCheckBox = findUnder<UiToggle>(panel, "Checkbox_Sound");
    musicSlider = findUnder<UiSlider>(panel, "Slider_Music");
    musicSliderForeground = findUnder<Widget>(panel, "Slider_Music_Foreground");
    musicCheckBox = findUnder<UiToggle>(panel, "Checkbox_Music");
    bindHandler("initSliders", [this] { initSliders(); });
    bindHandler("SfxActivated", [this] { SfxActivated(); });
    bindHandler("MusicActivated", [this] { MusicActivated(); });
    bindHandler("SoundSliderChanged", [this] { SoundSliderChanged(); });
    bindHandler("MusicSliderChanged", [this] { MusicSliderChanged(); });
}

void OptionsSliderManager::start() {
    if (GameObject* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
    // Copied before the widgets are touched, so the slider, tint, remembered volume and checkbox
    // of a channel all start from one value.
    const float sound = SoundManager::soundVolume, music = SoundManager::musicVolume;
    if (soundSlider) soundSlider->setValue(sound);
    if (musicSlider) musicSlider->setValue(music);
    tintForeground(soundSliderForeground, sound);
    tintForeground(musicSliderForeground, music);
    initSliders();
    lastSoundVolume = sound;
    lastMusicVolume = music;
    if (soundCheckBox) soundCheckBox->setValue(sound > 0);
    if (musicCheckBox) musicCheckBox->setValue(music > 0);
}

// Every time the panel opens (it is activated), its controls are inert for a second.
void OptionsSliderManager::onEnable() {
    // Cleared on every opening, since the flag is still true from the previous one.
    musicInitialized = false;
    startRoutine(armAfterASecond());
}

Routine OptionsSliderManager::armAfterASecond() {
    co_await waitRealSeconds(1);
    musicInitialized = true;
}

void OptionsSliderManager::initSliders() {
    setSliderShown(soundSlider, SoundManager::soundVolume > 0);
    setSliderShown(musicSlider, SoundManager::musicVolume > 0);
}

void OptionsSliderManager::SoundSliderChanged() { sliderChanged(soundChannel()); }
void OptionsSliderManager::MusicSliderChanged() { sliderChanged(musicChannel()); }
void OptionsSliderManager::SfxActivated() { toggleChanged(soundChannel()); }
void OptionsSliderManager::MusicActivated() { toggleChanged(musicChannel()); }

OptionsSliderManager::Channel OptionsSliderManager::soundChannel() {
    // The last and volume members are references, so writing through a Channel, even a const one,
    // changes this component's field and SoundManager's static.
    return {soundSlider, soundSliderForeground, soundCheckBox, lastSoundVolume, SoundManager::soundVolume,
            &SoundManager::setSoundVolume};
}

OptionsSliderManager::Channel OptionsSliderManager::musicChannel() {
    return {musicSlider, musicSliderForeground, musicCheckBox, lastMusicVolume, SoundManager::musicVolume,
            &SoundManager::setMusicVolume};
}

void OptionsSliderManager::apply(const Channel& c, float v) {
    if (soundManager) (soundManager->*c.set)(v);  // sets the static and the playing sources
    else c.volume = v;
}

void OptionsSliderManager::sliderChanged(const Channel& c) {
    if (!musicInitialized || !c.slider) return;
    apply(c, c.slider->value());
    tintForeground(c.foreground, c.slider->value());
}

void OptionsSliderManager::toggleChanged(const Channel& c) {
    if (!musicInitialized || !c.toggle) return;
    setSliderShown(c.slider, c.toggle->value());
    if (c.toggle->value()) {
        // A volume of 0.4 switched off and on returns as 0.4; a slider dragged to 0 first leaves 0
        // to remember, so kVolumeAfterSilence is used.
        const float v = c.last <= 0 ? kVolumeAfterSilence : c.last;
        if (c.slider) c.slider->setValue(v);
        apply(c, v);
        tintForeground(c.foreground, v);
    } else {
        // Remember the volume before apply overwrites it with 0, or there would be nothing to
        // bring back.
        c.last = c.volume;
        apply(c, 0);
    }
}

}  // namespace cc
