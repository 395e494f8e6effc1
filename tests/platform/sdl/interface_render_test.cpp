// Pixels of the interface layer drawn over an empty scene: Chinese text from the glyph atlas,
// clipping by a scroll panel, widget alpha, batches that merge without changing what covers what.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/missing_facility.h"

#include "content/hud/hud_art.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/engine/world.h"
#include "platform/sdl/gl_test_host.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/ui_renderer.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"

namespace cc {
namespace {

using test::brightness;
using test::pixelAt;

constexpr int kUiW = 320, kUiH = 240;  // 768 interface units tall: 3.2 units per pixel

class InterfaceRenderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        host = test::makeGlTestHost(kUiW, kUiH, error);
        if (!host) CC_MISSING("gl", "no OpenGL ES 3 context: " << error);
        world = std::make_unique<World>(*host, 1);
    }
    void TearDown() override {
        world.reset();
        host.reset();
    }
    // Pixel of an interface point (units, origin at the screen centre, y up).
    test::Rgb at(Vec2 units) const {
        const float perPixel = 768.0f / float(kUiH);
        return pixelAt(*host, int(float(kUiW) / 2 + units.x / perPixel), int(float(kUiH) / 2 - units.y / perPixel));
    }
    // Inked pixels in a box of units.
    int inkIn(Vec2 lo, Vec2 hi) const {
        const float perPixel = 768.0f / float(kUiH);
        int n = 0;
        for (float y = lo.y; y <= hi.y; y += perPixel)
            for (float x = lo.x; x <= hi.x; x += perPixel)
                if (brightness(at({x, y})) > 300) ++n;
        return n;
    }
    void frame() { world->frame(1.0 / 60.0); }

    std::unique_ptr<SdlHost> host;
    std::unique_ptr<World> world;
};

TEST_F(InterfaceRenderTest, ChineseLabelInksWhereItIs) {
    GameObject* o = world->createObject("label");
    o->transform().setLocalPosition({-150, 100, 0});
    auto* label = o->addComponent<UiLabel>();
    if (!UiSystem::ensure(*world).font()) CC_MISSING("font", "no CJK font installed");
    label->setText("极速超车");
    label->setFontSize(80);
    label->setColor(Color::white());
    frame();
    const int ink = inkIn({-320, 40}, {20, 160});
    EXPECT_GT(ink, 150) << "four ideographs at 25 pixels each leave plenty of ink";
    EXPECT_EQ(inkIn({60, -300}, {500, -100}), 0) << "nothing drawn away from the label";
    EXPECT_GT(host->interfaceDrawCalls(), 0);
}

TEST_F(InterfaceRenderTest, ClippedPanelHidesItsOverflow) {
    GameObject* panelObj = world->createObject("panel");
    auto* panel = panelObj->addComponent<UiScrollPanel>();
    panel->setSize({200, 200});
    panel->setClipRegion({0, 0, 200, 200});
    panel->setMovement(UiScrollPanel::Movement::None);
    GameObject* strip = world->createObject("strip", &panelObj->transform());
    auto* sprite = strip->addComponent<UiSprite>();
    sprite->setSize({700, 80});
    sprite->setColor(Color(1, 0, 0));
    frame();
    EXPECT_GT(at({0, 0}).r, 240) << "inside the clip region the strip shows";
    EXPECT_GT(at({90, 0}).r, 240);
    EXPECT_LT(brightness(at({200, 0})), 10) << "the strip's overflow is cut off";
    EXPECT_LT(brightness(at({-250, 0})), 10);
}

TEST_F(InterfaceRenderTest, AlphaBlendsOverWhatIsBelow) {
    GameObject* back = world->createObject("back");
    auto* white = back->addComponent<UiSprite>();
    white->setSize({400, 400});
    white->setColor(Color(1, 1, 1));
    GameObject* front = world->createObject("front");
    auto* half = front->addComponent<UiSprite>();
    half->setSize({100, 100});
    half->setColor(Color(0, 0, 0, 0.5f));
    half->setDepth(5);
    frame();
    EXPECT_NEAR(at({0, 0}).r, 128, 3);
    EXPECT_GT(at({150, 0}).r, 250);
}

// Two cards, each a textured frame with a solid panel inside it and a textured badge over the
// panel's middle: frames and badges of one texture, panels of one colour. The second card's pieces
// join the first card's draws (three in all instead of six), and every badge still lies over its
// panel, every panel over its frame.
TEST_F(InterfaceRenderTest, LikeItemsShareDrawsAndOverlapsKeepTheirOrder) {
    auto checker = std::make_shared<Texture>("two_tone", 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            uint8_t* t = checker->at(x, y);
            t[0] = 255, t[1] = uint8_t(x == y ? 255 : 0), t[2] = 0, t[3] = 255;  // yellow and red texels
        }
    checker->filtered = false;
    checker->mipmaps = false;
    auto sheet = std::make_shared<Sprite>();
    sheet->texture = checker;
    sheet->pixelSize = {2, 2};
    int depth = 0;
    const auto widget = [&](const char* name, Vec2 at, Vec2 size, bool textured, Color c) {
        GameObject* o = world->createObject(name);
        o->transform().setLocalPosition({at.x, at.y, 0});
        auto* s = o->addComponent<UiSprite>();
        if (textured) s->setSprite(sheet);
        s->setSize(size);
        s->setColor(c);
        s->setDepth(depth++);
    };
    for (float x : {-260.0f, 260.0f}) {
        widget("frame", {x, 0}, {300, 300}, true, Color::white());
        widget("panel", {x, 0}, {200, 200}, false, Color(0, 0, 1));
        widget("badge", {x, 0}, {60, 60}, true, Color(1, 1, 1));
    }
    frame();
    EXPECT_EQ(host->interfaceDrawCalls(), 3) << "frames and badges, panels";
    for (float x : {-260.0f, 260.0f}) {
        EXPECT_GT(at({x, 0}).r, 240) << "the badge over the panel at " << x;
        EXPECT_LT(at({x, 0}).b, 20);
        EXPECT_GT(at({x, 80}).b, 240) << "the panel over the frame at " << x;
        EXPECT_LT(at({x, 80}).r, 20);
        EXPECT_GT(at({x + 130, 130}).r, 240) << "the frame around the panel at " << x;
    }
}

// A 9-sliced frame whose edges are a thin rim and a wide inside, its middle drawn without the
// texture: the rim, the edges' inside and the middle meet with no gap.
TEST_F(InterfaceRenderTest, ASlicedFramesFlatMiddleMeetsItsRimWithoutAGap) {
    auto tex = std::make_shared<Texture>("rimmed", 16, 16);
    tex->repeat = false;
    tex->mipmaps = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = tex->at(x, y);
            const bool rim = x == 0 || y == 0 || x == 15 || y == 15;
            p[0] = 255, p[1] = p[2] = rim ? 0 : 255, p[3] = 255;
        }
    auto sheet = std::make_shared<Sprite>();
    sheet->texture = tex;
    sheet->pixelSize = {16, 16};
    sheet->border = {5, 5, 5, 5};
    auto* s = world->createObject("frame")->addComponent<UiSprite>();
    s->setSprite(sheet);
    s->setType(UiSprite::Type::Sliced);
    s->borderScale = 6;  // 30 units of border: about ten pixels
    s->setSize({400, 400});
    s->setColor(Color::white());
    frame();
    const float perPixel = 768.0f / float(kUiH);
    // Down from above the frame's top edge to its middle, and in from its right edge.
    for (bool down : {true, false}) {
        int red = 0, white = 0;
        for (float d = -20; d < 200; d += perPixel) {
            const test::Rgb p = down ? at({30, 200 - d}) : at({200 - d, 30});
            if (d < -2) {
                EXPECT_LT(brightness(p), 10) << "outside the frame at " << d;
                continue;
            }
            if (d > 12) {
                EXPECT_GT(p.g, 240) << (down ? "down " : "in ") << d << ": white inside the rim, no gap";
            }
            red += p.r > 240 && p.g < 60;
            white += p.r > 240 && p.g > 240;
        }
        EXPECT_GT(red, 0) << "the rim shows";
        EXPECT_GT(white, 50);
    }
}

// Quads cut where their texture is flat draw the pixels the whole quads drew: the race's glass
// buttons, 9-sliced at a size that magnifies their texture and at one that shrinks it, and rounded
// panels, drawn once as laid out (cut) and once with a corner of every quad moved a thousandth of
// a pixel (not a parallelogram any more, so drawn whole).
TEST_F(InterfaceRenderTest, CutQuadsDrawThePixelsWholeOnesDrew) {
    registerHudArt(*world);
    const auto widget = [&](Vec2 at, Vec2 size, float borderScale, float corner, Color c) {
        GameObject* o = world->createObject("w");
        o->transform().setLocalPosition({at.x, at.y, 0});
        auto* s = o->addComponent<UiSprite>();
        if (borderScale > 0) {
            s->setSpriteName("hud/control_button");
            s->setType(UiSprite::Type::Sliced);
            s->borderScale = borderScale;
        }
        s->setCornerRadius(corner);
        s->setSize(size);
        s->setColor(c);
    };
    widget({-250, 150}, {420, 300}, 3.5f, 0, Color(0.25f, 0.85f, 0.35f, 0.55f));  // border about 37 pixels
    widget({-250, -200}, {150, 150}, 0.7f, 0, Color(0.55f, 0.62f, 0.78f, 0.42f)); // about 7
    widget({250, 150}, {400, 250}, 0, 60, Color(0.04f, 0.05f, 0.1f, 0.7f));
    widget({250, -200}, {300, 120}, 0, 14, Color(0.9f, 0.8f, 0.2f, 0.9f));
    UiDrawList cut;
    UiSystem::ensure(*world).buildDrawList(cut);
    ASSERT_GE(cut.items.size(), 20u);
    UiDrawList whole = cut;
    for (UiDrawItem& it : whole.items) it.corners[2] += Vec2(0.001f, 0.0007f);

    GlTextureCache textures;
    std::string error;
    UiRenderer ui(textures, error);
    ASSERT_TRUE(ui.ok()) << error;
    const auto draw = [&](const UiDrawList& list, double& textured) {
        glClearColor(0.3f, 0.2f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui.render(list, kUiW, kUiH);
        textured = ui.texturedPixels();
        std::vector<uint8_t> px(size_t(kUiW) * kUiH * 4);
        glReadPixels(0, 0, kUiW, kUiH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    };
    double texturedCut = 0, texturedWhole = 0;
    const std::vector<uint8_t> a = draw(cut, texturedCut), b = draw(whole, texturedWhole);
    EXPECT_LT(texturedCut, texturedWhole * 0.5) << "most of the textured area is drawn flat or not at all";
    int differ = 0, most = 0, drawn = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[i + c]) - int(b[i + c])));
        differ += d > 0;
        most = std::max(most, d);
        drawn += a[i] != 77 || a[i + 1] != 51 || a[i + 2] != 26;
    }
    EXPECT_GT(drawn, kUiW * kUiH / 4) << "the widgets are drawn";
    EXPECT_LE(most, 2) << differ << " pixels differ";
    EXPECT_LT(differ, drawn / 4);
}

TEST_F(InterfaceRenderTest, ItemsOffTheScreenAreNotDrawn) {
    GameObject* o = world->createObject("parked");
    o->transform().setLocalPosition({5000, 0, 0});  // a panel slid out of view
    o->addComponent<UiSprite>()->setSize({300, 300});
    frame();
    EXPECT_EQ(host->interfaceDrawCalls(), 0);
    EXPECT_EQ(host->renderTotals().interfaceFilledScreens, 0);
}

}  // namespace
}  // namespace cc
