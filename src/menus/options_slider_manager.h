#pragma once
// The volume controls of an options panel, shared by the race's options and the main menu's
// settings page: a slider and an on/off toggle for the sound effects and for the music. The slider
// moves the volume at once (SoundManager::setSoundVolume / setMusicVolume); switching a toggle off
// hides its slider and silences the channel, switching it on brings back the volume it had (0.75
// when it had none). Nothing is stored here: the screen that closes the panel stores the volumes.
//
// Put the component on an object inside the panel; the widgets are found by name under that
// object's parent, active or not: "Slider_Sound" (a UiSlider, its foreground "Slider_Sound_Foreground"),
// "Checkbox_Sound" (a UiToggle), and the same for "Music". The builder binds the widgets to the
// handlers below on the component's object. For a second after the panel opens every handler
// ignores changes, so the widgets' own start-up events never change a volume.

#include "platform/engine/component.h"

namespace cc {

class SoundManager;
class UiSlider;
class UiToggle;
class Widget;

class OptionsSliderManager : public Component {
public:
    UiSlider* soundSlider = nullptr;
    Widget* soundSliderForeground = nullptr;  // its red is 1 - the value
    UiToggle* soundCheckBox = nullptr;
    UiSlider* musicSlider = nullptr;
    Widget* musicSliderForeground = nullptr;
    UiToggle* musicCheckBox = nullptr;
    float lastSoundVolume = 0;  // [0..1], the volume before the toggle switched the channel off
    float lastMusicVolume = 0;
    bool musicInitialized = false;  // set one second (real time) after the panel opens
    SoundManager* soundManager = nullptr;

    static constexpr float kVolumeAfterSilence = 0.75f;  // a channel switched on from volume 0

    void awake() override;  // finds the widgets, binds the handlers
    void onEnable() override;  // the panel opened: inert for a second
    void start() override;     // sets the widgets from the current volumes

    // Each slider shown only while its volume is above 0 (the race calls it when the panel opens).
    void initSliders();
    void SfxActivated();        // the sound toggle changed
    void MusicActivated();      // the music toggle changed
    void SoundSliderChanged();  // the sound slider moved
    void MusicSliderChanged();  // the music slider moved

private:
    // One volume's widgets and where its volume lives.
    struct Channel {
        UiSlider* slider;
        Widget* foreground;
        UiToggle* toggle;
        float& last;
        float& volume;
        void (SoundManager::*set)(float);
    };
    Channel soundChannel();
    Channel musicChannel();
    void apply(const Channel& c, float volume);
    void sliderChanged(const Channel& c);
    void toggleChanged(const Channel& c);
    Routine armAfterASecond();
};

}  // namespace cc
