/*
 * Checks the layout of labels and rich text by numbers, and then by the pixels drawn. Most tests
 * use a made-up font in which each character advances 10 and a line is 20 high, so expected bounds
 * can be worked out by hand. The tests of rich text and of damaged files need the real typeface
 * instead. Labels centre their text unless told otherwise.
 */
#include "stage/assets/XmlDocument.h"
#include "stage/render/Texture.h"
#include "stage/text/BitmapFont.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/RichText.h"
#include "stage/text/TextLabel.h"
#include "support/Printers.h"
#include "support/StageTest.h"

namespace stage {
namespace {

using tests::colorAt;

class Text : public tests::StageTest {
protected:
    /// A font of white blocks, 10 wide and 20 high at size 20, and a label in it.
    TextLabel& addLabel(double width, double height, const std::string& text) {
        // The letters have no glyphs of their own and take the block of character 63, the question
        // mark. Kerning still goes by the real characters: "AV" is 10 + 10 - 4 = 16 wide.
        const XmlDocument description(R"(<font size="20" lineHeight="20"><glyph id="32" advance="10"/>
            <glyph id="63" width="10" height="20" advance="10"/><kerning first="65" second="86" amount="-4"/></font>)");
        engine.fonts().add(
            "blocks", make<text::BitmapFont>(description.root(), *Texture::fromBitmap({10, 20, {255, 255, 255, 255}})));
        return stage.emplace<TextLabel>(width, height, text, "blocks", 20, 0xFF8000);
    }
};

TEST_F(Text, LabelsWrapAlignAndGrow) {
    const struct {
        const char* text;
        AutoSize autoSize;
        Rect lines;
        Point size;
    } cases[] = {
        {"abcd", AutoSize::None, {30, 40, 40, 20}, {100, 100}},
        {"AV", AutoSize::None, {42, 40, 16, 20}, {100, 100}},
        {"abcdef ghij k", AutoSize::None, {20, 30, 60, 40}, {100, 100}},
        {"abcdefghijkl", AutoSize::Vertical, {0, 0, 100, 40}, {100, 40}},
        {"abcdef ghij k", AutoSize::Horizontal, {0, 40, 130, 20}, {130, 100}},
        {"чайка\n", AutoSize::BothDirections, {0, 0, 50, 40}, {50, 40}},
    };
    // One label serves all the cases, so the horizontal case also shows that the given height of
    // 100 returns after the vertical case has shrunk it to 40.
    TextLabel& label = addLabel(100, 100, "");
    for (const auto& [text, autoSize, lines, size] : cases) {
        label.setAutoSize(autoSize);
        label.setText(text);
        // "abcdef ghij k" would be 130 wide, so it breaks into two lines of 60, centred at (100 -
        // 60) / 2 = 20. The Cyrillic word counts five characters, not ten bytes, and its final
        // newline adds a line.
        EXPECT_EQ(label.textBounds(), lines) << text;
        EXPECT_EQ((Point{label.width(), label.height()}), size) << text;
    }
}

TEST_F(Text, PaddingWidensOnlyALabelThatGrowsWithItsText) {
    TextLabel& label = addLabel(100, 100, "abcd");
    label.setPaddingX(6);
    EXPECT_EQ(label.textBounds(), (Rect{30, 40, 40, 20})) << "a fixed box keeps its width";
    label.setAutoSize(AutoSize::Horizontal);
    EXPECT_EQ(label.textBounds(), (Rect{6, 40, 40, 20}));
    // The text's 40 and a padding of 6 on both sides.
    EXPECT_EQ(label.width(), 52);
}

TEST_F(Text, AutoScaleShrinksRatherThanBreakAWord) {
    TextLabel& label = addLabel(100, 100, "abcdefghijklmnopqrst");
    label.setAutoScale(true);
    // Unscaled, the 20 letters would fit as two broken lines. Kept whole, the word is 200 wide and
    // must shrink by half, to a height of 10.
    EXPECT_NEAR(label.textBounds().width, 98, 2);
    EXPECT_NEAR(label.textBounds().height, 10, 0.5);
}

TEST_F(Text, GlyphsAreDrawnWhereTheyWereMeasured) {
    TextLabel& label = addLabel(100, 100, "a b");
    label.setHAlign(Align::Right);
    label.setVAlign(Align::Top);
    const Bitmap picture = engine.screenshot();
    // Aligned right, "a b" starts at 70: a block to 80, the space to 90, a block to 100.
    for (const auto& [x, color] : {std::pair{69, 0}, {71, 0xFF8000}, {85, 0}, {99, 0xFF8000}})
        EXPECT_THAT(colorAt(picture, x, 10), tests::IsColor(color)) << x;
}

TEST_F(Text, RichTextWrapsAndColoursTrueType) {
    loadDefaultFont();
    RichText& rich = stage.emplace<RichText>(200, TextFormat{.size = 40, .color = 0x00FF00});
    rich.setHtml("<p><b>Ш</b> &amp;<br><font color=\"#ff0000\">Щит моряка</font></p>");
    // The text holds the break from the markup but not the one from wrapping, though the height
    // below is that of three lines.
    EXPECT_EQ(rich.text(), "Ш &\nЩит моряка");
    EXPECT_LE(rich.width(), 200);
    EXPECT_NEAR(rich.height(), 3 * 46, 3);

    const Bitmap picture = engine.screenshot();
    EXPECT_THAT(colorAt(picture, 5, 25), tests::IsColor(0x00FF00));
    // One line of 46 below the probe before, at the left stem of the second line's first letter.
    EXPECT_THAT(colorAt(picture, 5, 71), tests::IsColor(0xFF0000));
    EXPECT_THROW(rich.setHtml("1 < 2"), SyntaxError);
    EXPECT_THROW(engine.fonts().addTrueType("broken", "no font"), Error);
}

TEST_F(Text, AFontFileCutShortIsRefusedByName) {
    const std::string whole = defaultFontFile();
    // Shows that the whole file loads, so the failures below come from the cutting.
    EXPECT_NO_THROW(engine.fonts().addTrueType("whole", whole));
    for (const std::size_t kept : {whole.size() / 2, std::size_t{20}})
        EXPECT_ERROR(engine.fonts().addTrueType("cut.ttf", whole.substr(0, kept)), Error,
                     StartsWith("Cannot load cut.ttf"))
            << kept;
}

}
}
