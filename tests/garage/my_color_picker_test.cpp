// The custom-colour picker: the thumb follows a touch or the mouse within the spectrum and the
// value is the spectrum colour under it, sampled bilinearly, corners and centre included.

#include "garage/my_color_picker.h"

#include <gtest/gtest.h>

#include "content/paint/color_spectrum_texture.h"
#include "garage/car_palette.h"
#include "garage/color_spectrum.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_texture.h"

namespace cc::test {
namespace {

Color texel(const Texture& t, int x, int y) {
    const uint8_t* p = t.at(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void expectNear(const Color& a, const Color& b, const char* what) {
    EXPECT_NEAR(a.r, b.r, 1e-4f) << what;
    EXPECT_NEAR(a.g, b.g, 1e-4f) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4f) << what;
}

class ColorPicker : public UiFixture {
protected:
    void SetUp() override {
        spectrum = paintColorSpectrum();
        // the custom colour panel: the picker off-centre, as in the garage layout
        UiTexture* image = make<UiTexture>("colorSpectrum", kAt, {kSpectrumWidth, kSpectrumHeight});
        image->setMainTexture(spectrum);
        picker = image->gameObject().addComponent<MyColorPicker>();
        picker->colorSpectrum = image;
        picker->thumb = world.createObject("multiColorThumb", &image->transform());
        picker->thumbTrans = &picker->thumb->transform();
        picker->onMultiColorChange = [this] { ++changes; };
        tw.frames(1);
    }
    static constexpr Vec2 kAt{-200, 100};
    std::shared_ptr<Texture> spectrum;
    MyColorPicker* picker = nullptr;
    int changes = 0;
};

TEST_F(ColorPicker, CornersAndCentreReadTheSpectrum) {
    const int w = spectrum->width, h = spectrum->height;
    const float hw = kSpectrumWidth / 2, hh = kSpectrumHeight / 2;
    // the widget shows the image's top row at its top edge
    const struct { Vec3 thumb; Color expected; const char* where; } cases[] = {
        {{-hw, hh, 0}, texel(*spectrum, 0, 0), "top left"},
        {{hw, hh, 0}, texel(*spectrum, w - 1, 0), "top right"},
        {{-hw, -hh, 0}, texel(*spectrum, 0, h - 1), "bottom left"},
        {{hw, -hh, 0}, texel(*spectrum, w - 1, h - 1), "bottom right"},
        {{0, 0, 0},
         lerp(lerp(texel(*spectrum, w / 2 - 1, h / 2 - 1), texel(*spectrum, w / 2, h / 2 - 1), 0.5f),
              lerp(texel(*spectrum, w / 2 - 1, h / 2), texel(*spectrum, w / 2, h / 2), 0.5f), 0.5f),
         "centre, between its four middle pixels"},
    };
    for (const auto& c : cases) {
        picker->SetThumbPosition(c.thumb);
        expectNear(picker->GetValue(), c.expected, c.where);
        expectNear(spectrumColorAt(*spectrum, {c.thumb.x, c.thumb.y}), c.expected, c.where);
    }
    // the spectrum itself: white above, black below, red at the left of the middle row
    picker->SetThumbPosition({-hw, 0, 0});
    EXPECT_GT(picker->GetValue().r, 0.95f);
    EXPECT_LT(picker->GetValue().g, 0.05f);
}

// The paint the garage's copy, the menu car and the race put on the car for a stored thumb position
// is the colour the picker showed there (opaque).
TEST_F(ColorPicker, TheCarsPaintIsThePickedColour) {
    const Vec3 stored[] = {{30, -20, 0}, {-56.1f, -0.5f, 0}, {83.9f, 54.9f, 0}, {-84, -55, 0}, {12.3f, 40.7f, 0}};
    for (const Vec3& at : stored) {
        picker->SetThumbPosition(at);
        const Color paint = CarPalette::spectrumColor(spectrum.get(), at);
        expectNear(paint, picker->GetValue(), "paint at the stored position");
        EXPECT_EQ(paint.a, 1);
    }
    const Color none = CarPalette::spectrumColor(nullptr, {0, 0, 0});
    EXPECT_EQ(none.r + none.g + none.b + none.a, 4) << "white without a spectrum";
}

TEST_F(ColorPicker, TouchAndDragMoveTheThumbWithinTheSpectrum) {
    down(kAt + Vec2(30, -20));
    EXPECT_NEAR(picker->GetThumbPosition().x, 30, 0.01f);
    EXPECT_NEAR(picker->GetThumbPosition().y, -20, 0.01f);
    expectNear(picker->GetValue(), spectrumColorAt(*spectrum, {30, -20}), "under the touch");
    const int afterPress = changes;
    EXPECT_GE(afterPress, 1);
    move(kAt + Vec2(400, 300));  // dragged far off the top right
    EXPECT_FLOAT_EQ(picker->GetThumbPosition().x, kSpectrumWidth / 2);
    EXPECT_FLOAT_EQ(picker->GetThumbPosition().y, kSpectrumHeight / 2);
    EXPECT_EQ(picker->GetThumbPosition().z, 0);
    expectNear(picker->GetValue(), texel(*spectrum, spectrum->width - 1, 0), "clamped to the corner");
    EXPECT_GT(changes, afterPress) << "the garage hears of every new colour";
    up(kAt + Vec2(400, 300));
    const Vec3 kept = picker->GetThumbPosition();
    move(kAt);  // moving without a touch held changes nothing
    EXPECT_EQ(picker->GetThumbPosition(), kept);
}

TEST_F(ColorPicker, AStoredPositionOutsideTheSpectrumIsClamped) {
    picker->SetThumbPosition({-1e9f, std::numeric_limits<float>::quiet_NaN(), 7});
    EXPECT_FLOAT_EQ(picker->GetThumbPosition().x, -kSpectrumWidth / 2);
    EXPECT_FLOAT_EQ(picker->GetThumbPosition().y, 0);
    EXPECT_EQ(picker->GetThumbPosition().z, 0);
    EXPECT_EQ(MyColorPicker::GetInstance(), picker);
}

}  // namespace
}  // namespace cc::test
