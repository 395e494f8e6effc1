// Sliders and toggles report every change of value, whether a touch or the code made it.

#include <gtest/gtest.h>

#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

// Changes a slider and a toggle by code and by scripted touches, and checks who hears of it. A
// change goes out twice: to the onChange callback, which the fixture collects in values, and to a
// named handler on the Options object, which logs the name of the sending object. Setting the
// value a widget already has must reach neither.
struct Options : Component {
    std::vector<std::string> log;
    void awake() override {
        bindHandler("SoundSliderChanged", [this](const HandlerArg& a) {
            log.push_back("SoundSliderChanged from " + (*argAs<GameObject*>(a))->name());
        });
        bindHandler("SfxActivated", [this](const HandlerArg& a) {
            log.push_back("SfxActivated from " + (*argAs<GameObject*>(a))->name());
        });
    }
};

class SliderToggleTest : public UiFixture {
protected:
    void SetUp() override {
        // Centred on 0 and 400 wide, the track spans x -200 to 200, the range the touch positions
        // below are measured against.
        UiSprite* track = make<UiSprite>("Slider_Sound", {0, 0}, {400, 40});
        fg = make<UiSprite>("Slider_Sound_Foreground", {-200, 0}, {400, 40}, 1, &track->gameObject());
        // With its pivot on the left edge, the foreground grows rightwards from the start of the
        // track as its width follows the value.
        fg->setPivot({0, 0.5f});
        slider = track->gameObject().addComponent<UiSlider>();
        slider->setForeground(fg);
        slider->onChange = [this](float v) { values.push_back(v); };
        options = world.createObject("OptionsSliderManager")->addComponent<Options>();
        slider->setChangeHandler(&options->gameObject(), "SoundSliderChanged");

        UiSprite* box = make<UiSprite>("Checkbox_Sound", {0, 200}, {60, 60});
        check = make<UiSprite>("Checkmark", {0, 200}, {50, 50}, 1);
        toggle = box->gameObject().addComponent<UiToggle>();
        toggle->setCheckmark(check);
        // Stored as 1 or 0 so that the toggle can share one list with the slider.
        toggle->onChange = [this](bool on) { values.push_back(on ? 1.0f : 0.0f); };
        toggle->setChangeHandler(&options->gameObject(), "SfxActivated");
    }
    UiSprite* fg = nullptr;
    UiSprite* check = nullptr;
    UiSlider* slider = nullptr;
    UiToggle* toggle = nullptr;
    Options* options = nullptr;
    std::vector<float> values;
};

TEST_F(SliderToggleTest, SettingTheSliderInCodeFiresOnlyOnChange) {
    slider->setValue(0.25f);
    slider->setValue(0.25f);
    slider->setValue(7);  // clamped
    // Three calls leave two entries: the repeated 0.25 is silent and 7 arrives as 1.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(options->log, (std::vector<std::string>{"SoundSliderChanged from Slider_Sound",
                                                      "SoundSliderChanged from Slider_Sound"}));
    slider->setValue(0.75f);
    // 0.75 of the 400 units of track.
    EXPECT_FLOAT_EQ(fg->width(), 300);
}

TEST_F(SliderToggleTest, TouchingAndDraggingTheTrackSetsTheValue) {
    // (-100 + 200) / 400 = 0.25, and the press alone sets it, before any movement.
    down({-100, 0});  // a quarter along
    move({100, 5});
    move({500, 0});   // past the end
    up({500, 0});
    // The release repeats the last position, so it adds no fourth report.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4);
    EXPECT_NEAR(values[1], 0.75f, 1e-4);
    EXPECT_NEAR(values[2], 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(fg->width(), 400);
}

TEST_F(SliderToggleTest, ToggleFlipsOnClickAndFiresWhenSetInCode) {
    // The toggle starts switched on, so the first tap turns it off and records 0.
    tap({0, 200});
    EXPECT_FALSE(toggle->value());
    EXPECT_EQ(check->alpha(), 0);
    toggle->setValue(false);  // no change
    toggle->setValue(true);
    EXPECT_EQ(check->alpha(), 1);
    EXPECT_EQ(values, (std::vector<float>{0, 1}));
    EXPECT_EQ(options->log, (std::vector<std::string>{"SfxActivated from Checkbox_Sound",
                                                      "SfxActivated from Checkbox_Sound"}));
}

TEST_F(SliderToggleTest, ReleasingTheToggleElsewhereChangesNothing) {
    down({0, 200});
    // This point is the middle of the slider's track. Since values stays empty, the slider does
    // not take over a touch that began on the toggle.
    move({0, 0});
    up({0, 0});
    EXPECT_TRUE(toggle->value());
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace cc::test
