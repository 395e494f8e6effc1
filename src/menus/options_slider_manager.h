#pragma once
// The volume controls of an options panel (the main menu's settings page, the race's options):
// a slider, its foreground and an on/off toggle for the sound effects and for the music, found by
// name when the component is created. Moving a slider sets that volume at once (the foreground
// reddens as the volume falls); switching a toggle off silences the channel and remembers its
// volume, switching it on brings that volume back (0.75 when it was 0). Every handler is inert for
// the first second of real time after the panel starts, so the widgets' own start-up changes never
// touch the volumes. Storing the volumes is the panel owner's job when the panel closes.

#include "platform/engine/component.h"

namespace cc {

class SoundManager;
class UiSlider;
class UiToggle;
class Widget;

class OptionsSliderManager : public Component {
public:
    static constexpr float kRestoredVolume = 0.75f;  // a channel switched on from silence

    UiSlider* soundSlider = nullptr;
    Widget* soundSliderForeground = nullptr;
    UiToggle* soundCheckBox = nullptr;
    UiSlider* musicSlider = nullptr;
    Widget* musicSliderForeground = nullptr;
    UiToggle* musicCheckBox = nullptr;
    float lastSoundVolume = 0;
    float lastMusicVolume = 0;
    bool musicInitialized = false;
    SoundManager* soundManager = nullptr;

    void awake() override;  // finds the widgets and binds the four handlers by name
    void start() override;
    // Each slider shown only while its volume is above 0.
    void initSliders();
    void SfxActivated();
    void MusicActivated();
    void SoundSliderChanged();
    void MusicSliderChanged();

private:
    void setSound(float v);
    void setMusic(float v);
    static void tint(Widget* foreground, float value);
};

}  // namespace cc
