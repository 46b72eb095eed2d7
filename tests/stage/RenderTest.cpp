/*
 * Draws small scenes with the engine and compares chosen pixels of a screenshot with colours
 * worked out by hand. The tests put display objects on the fixture's stage, 200 by 200 by default,
 * and `expectPixels` takes a new screenshot at each call. Setters add up within a test, so an
 * expectation rests on the calls before it. Draw calls are read right after the picture they
 * belong to.
 */
#include "stage/display/Image.h"
#include "stage/display/Shape.h"
#include "stage/display/SolidRect.h"
#include "stage/display/TextureBoxes.h"
#include "stage/render/Filters.h"
#include "stage/render/Page.h"
#include "stage/render/Painter.h"
#include "support/StageTest.h"

namespace stage {
namespace {

using render::Pixel;
using tests::IsColor;

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255};

class Render : public tests::StageTest {
protected:
    /// 30 by 30: green, within a red border 10 wide.
    static Ref<Texture> framed() {
        Bitmap pixels(30, 30, RED);
        // Walks the 10 by 10 middle row by row: `i` = 37 lands on column 17, row 13.
        for (int i = 0; i < 100; ++i)
            pixels.at(10 + i % 10, 10 + i / 10) = GREEN;
        return Texture::fromBitmap(pixels);
    }

    struct Probe {
        int x, y;
        uint32_t color;
    };

    void expectPixels(std::initializer_list<Probe> probes) {
        const Bitmap picture = engine.screenshot();
        for (const auto& [x, y, color] : probes)
            EXPECT_THAT(tests::colorAt(picture, x, y), IsColor(color)) << x << "," << y;
    }
};

TEST_F(Render, BlendsTintsAndGreys) {
    engine.setBackground(0x404040);
    Container& group = stage.emplace<Container>();
    Image& image = group.emplace<Image>(Texture::fromBitmap({10, 10, {100, 50, 0, 255}}));
    expectPixels({{5, 5, 0x643200}, {15, 5, 0x404040}});
    image.setColorTransform({2.5, 1, 1, 1});
    image.setColor(0xFF00FF);
    // Red is 100 * 2.5 = 250, or 0xFA; the tint has no green, so the 50 there drops to 0.
    expectPixels({{5, 5, 0xFA0000}});
    group.setSaturated(false);
    // The group's setting reaches its child: red weighs about 0.3 in the grey, and 0.3 * 250 = 75,
    // or 0x4B.
    expectPixels({{5, 5, 0x4B4B4B}});
    group.setSaturated(true);
    group.setAlpha(0.5);
    // Half of 250 and half of the background's 64 make 157, or 0x9D; the other channels keep 32,
    // or 0x20.
    expectPixels({{5, 5, 0x9D2020}});
    group.setBlendMode(BlendMode::Add);
    // Adding leaves the background whole: 125 + 64 = 189, or 0xBD.
    expectPixels({{5, 5, 0xBD4040}});
}

TEST_F(Render, SlicesKeepTheirBorders) {
    auto& nine =
        stage.emplace<NineSliceImage>(make<display::SlicedTexture>(framed(), Rect{1. / 3, 1. / 3, 1. / 3, 1. / 3}));
    nine.setSize(100, 100);
    nine.setTextureScale(2);
    auto& three = stage.emplace<ThreeSliceImage>(make<display::SlicedTexture>(framed(), Rect{1. / 3, 0, 1. / 3, 1}));
    three.setPosition(0, 150);
    three.setSize(200, 15);
    // At texture scale 2 the borders are 20 wide, so x = 18 is still red, where an unscaled border
    // would have ended at 10.
    expectPixels({{18, 50, 0xFF0000}, {25, 25, 0x00FF00}, {75, 75, 0x00FF00}, {50, 82, 0xFF0000}, {101, 50, 0}});
    // Row 157 crosses the middle third of the strip. A plainly stretched image would have red ends
    // 66 wide and fail at 20 and 180.
    expectPixels({{3, 157, 0xFF0000}, {20, 157, 0x00FF00}, {180, 157, 0x00FF00}, {197, 157, 0xFF0000}});
}

TEST_F(Render, BoxesFitZoomAndTile) {
    ImageBox& box = stage.emplace<ImageBox>(framed());
    box.setSize(90, 30);
    box.setHAlign(Align::Right);
    TileImage& tiles = stage.emplace<TileImage>(framed());
    tiles.setY(100);
    tiles.setSize(75, 30);
    // The picture keeps its shape and fills 60 to 90, with green from 70 to 80. The third tile
    // starts at 60 and is cut at 75, inside its green.
    expectPixels({{50, 15, 0}, {75, 15, 0x00FF00}, {45, 115, 0x00FF00}, {73, 115, 0x00FF00}, {76, 115, 0}});
    box.setMode(ImageBox::Mode::Zoom);
    // Zoom enlarges three times to 90 by 90 and shows the middle 30 rows, which hold the green
    // square from 30 to 60. Row 35 lies below the box.
    expectPixels({{5, 15, 0xFF0000}, {45, 5, 0x00FF00}, {45, 35, 0}});
}

TEST_F(Render, TrimmedFramesKeepTheirPlace) {
    stage.emplace<Image>(framed()->region({10, 10, 10, 10}, {40, 20, 100, 100}));
    EXPECT_EQ(stage.getChildAt(0).width(), 100);
    // The 10 by 10 piece sits at (40, 20) in a frame of 100 by 100, and the frame gives the width.
    expectPixels({{45, 25, 0x00FF00}, {5, 5, 0}});
}

TEST_F(Render, ClipsAndMasksNest) {
    Container& clipped = stage.emplace<Container>();
    clipped.setPosition(20, 20);
    clipped.setClipRect(Rect{0, 0, 100, 60});
    Shape& mask = clipped.emplace<Shape>();
    SolidRect& rect = clipped.emplace<SolidRect>(1, 1, 0x0000FF);
    rect.setScale(150);
    rect.setMask(&mask);
    // An L.
    mask.fillPolygon({{0, 0}, {150, 0}, {150, 20}, {20, 20}, {20, 150}, {0, 150}}, 0xFFFFFF);
    stage.emplace<SolidRect>(10, 10, 0x00FF00);
    // On the stage the clip spans 20 to 120 across and 20 to 80 down. (60, 60) fails the mask
    // alone, (130, 30) and (30, 90) the clip alone; the last probe shows that neither affects the
    // next sibling.
    expectPixels({{110, 30, 0xFF}, {30, 70, 0xFF}, {60, 60, 0}, {130, 30, 0}, {30, 90, 0}, {5, 5, 0x00FF00}});

    mask.clear();
    // Black on purpose: what the mask covers counts, not its colour.
    mask.fillPolygon(Shape::ellipse({40, 40}, 10, 10), 0);
    expectPixels({{110, 30, 0}, {60, 60, 0xFF}});
}

TEST_F(Render, ShadowsShareOneShadeAndGlowSpreads) {
    engine.setBackground(0x808080);
    Container& shadows = stage.emplace<Container>();
    shadows.setFilter(make<ShadeFilter>());
    shadows.emplace<SolidRect>(20, 20);
    shadows.emplace<SolidRect>(20, 20).setX(10);
    SolidRect& button = stage.emplace<SolidRect>(40, 40, 0x0000FF);
    button.setPosition(100, 120);
    button.setFilter(make<GlowFilter>(0xFF0000));
    // The rectangles overlap from x = 10 to 20. Shaded one by one, they would darken 0x80 twice
    // there, to 0x20 instead of 0x40.
    expectPixels({{5, 5, 0x404040}, {15, 5, 0x404040}, {5, 30, 0x808080}, {120, 140, 0xFF}, {120, 100, 0x808080}});
    const Bitmap picture = engine.screenshot();
    // Just outside the button's left and lower edges, red must rise clearly above the background's
    // 0x80.
    EXPECT_GT(picture.at(98, 140).red, 0x98);
    EXPECT_GT(picture.at(120, 161).red, 0x98);
}

TEST_F(Render, APageLoadsOnceUntilReleasedAndThenOnlyWhenDrawnAgain) {
    engine.setBackground(0x404040);
    int loads = 0;
    const auto page = make<Page>("green", render::PixelSize{8, 8}, [&] { return ++loads, Bitmap(8, 8, GREEN); });
    page->loadAhead(host.workers());
    host.step();
    EXPECT_EQ(loads, 1);
    Image& image = stage.emplace<Image>(make<Texture>(page));
    expectPixels({{4, 4, 0x00FF00}});
    EXPECT_EQ(loads, 1);

    image.setVisible(false);
    page->release();
    // A hidden image must not bring the released page back, so the count stays at 1.
    expectPixels({{4, 4, 0x404040}});
    EXPECT_EQ(loads, 1);
    image.setVisible(true);
    expectPixels({{4, 4, 0x00FF00}});
    EXPECT_EQ(loads, 2);
}

TEST_F(Render, RegroupingSavesDrawCallsAndChangesNoPixel) {
    struct Crowd : Container {
        void drawContent(Painter& painter) override {
            regroup ? painter.regrouped([&] { Container::drawContent(painter); }) : Container::drawContent(painter);
        }
        bool regroup = false;
    };
    // The third page is half transparent, so a wrong order among overlapping images shows in the
    // colours.
    const Ref<Texture> pages[] = {framed(), framed(), Texture::fromBitmap(Bitmap(20, 20, {0, 0, 128, 128}))};
    auto& crowd = stage.emplace<Crowd>();
    for (int i = 0; i < 90; ++i) {
        auto& image = crowd.emplace<Image>(pages[i % 3]);
        image.setPosition(host.random() * 220 - 25, host.random() * 220 - 25);
        image.setScale(i % 10 ? 0.7 : 2);
    }
    // A masked child in the middle of the list must survive the regrouping too.
    crowd.getChildAt(40).setMask(make<SolidRect>(15, 15, 0));

    const Bitmap plain = engine.screenshot();
    // Read before the second screenshot, which replaces the count.
    const int plainCalls = engine.drawCalls();
    crowd.regroup = true;
    const Bitmap regrouped = engine.screenshot();
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            ASSERT_THAT(tests::colorAt(regrouped, x, y), IsColor(tests::colorAt(plain, x, y))) << x << "," << y;
    EXPECT_LT(engine.drawCalls(), plainCalls / 3);
}

TEST_F(Render, OnePageIsOneDrawCallAndSurvivesALostContext) {
    const Ref<Texture> texture = framed();
    // The blend mode changes with each image, yet must not split the batch. The last one, 49, is
    // Normal and opaque, so the result is pure green.
    for (int i = 0; i < 50; ++i)
        stage.emplace<Image>(texture).setBlendMode(i % 2 ? BlendMode::Normal : BlendMode::Add);
    expectPixels({{15, 15, 0x00FF00}});
    EXPECT_EQ(engine.drawCalls(), 1);
    host.window().loseContext();
    expectPixels({{15, 15, 0x00FF00}});
}

}
}
