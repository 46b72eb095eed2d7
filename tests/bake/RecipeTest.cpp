/*
 * Runs recipe sources from a scratch folder through the interpreter, the studio and the battle
 * jobs. Language tests collect what a say command receives, drawing tests look at single pixels of
 * the delivered sprites, and the last test bakes twice with one cache to see which atlases are
 * redone. The fixture's helpers overwrite main.recipe on each call, while other recipes that a
 * test writes stay in the folder and can be used by it.
 */
#include "bake/battle/BattleJobs.h"
#include "bake/battle/Studio.h"
#include "bake/battle/recipe/Cookbook.h"
#include "bake/core/Baker.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace bake::battle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::ScratchFolder;

class RecipeTest : public testing::Test {
protected:
    /// What the recipe's `say` statements gave.
    std::string said(const std::string& source) {
        folder.write("main.recipe", source);
        const Cookbook cookbook(folder.path());
        Interpreter interpreter(cookbook);
        std::string words;
        // The command is added before the run and gathers the words by reference, with a space
        // after each, which is why the expected texts end in one.
        interpreter.addCommand("say", [&](Call& call) { words += call[0].string() + ' '; });
        interpreter.run(cookbook.recipe("main"));
        return words;
    }

    Delivery delivered(const std::string& source, const std::string& kind = "sprites") {
        folder.write("main.recipe", source);
        const Cookbook cookbook(folder.path());
        return Studio(cookbook, {kind, 1}).run(cookbook.recipe("main"));
    }

    /// The pixel that lies so far from the middle of a sprite's full frame.
    static Pixel fromPivot(const Sprite& sprite, int x, int y) {
        // A sprite's image covers just part of its frame, so it is first drawn back at its offset;
        // then a distance from the frame's middle means the same place in each sprite.
        Image full(sprite.frame.width, sprite.frame.height);
        full.draw(sprite.image, sprite.frame.x, sprite.frame.y);
        return full.at(full.width() / 2 + x, full.height() / 2 + y);
    }

    ScratchFolder folder;
};

TEST_F(RecipeTest, RunsTheLanguage) {
    // Using a library brings in its values but not its statements' output, so the say in it must
    // not show up in the result.
    folder.write("library.recipe", "let shared=7\nsay \"only when run itself\"");
    // The remainder of -7%4 is 1, not -3. For keys, 0.75 lies halfway between the 10 at 0.5 and
    // the 30 at 1, giving 20, and pick(-1) wraps round to the last choice. A default may use an
    // earlier parameter: f 2 has y=3 and z=1, so 2*3+1 is 7. A body inside a body belongs to the
    // outer call, hence 1 2 1 2.
    const std::pair<const char*, const char*> cases[] = {
        {"say 1+2*3; say -7%4; say (1<2)+!1", "7 1 1 "},
        {"say ((1,2,3)*2).z; say #ff0000.x; say keys(0.75, 0, 10, 30); say pick(-1, 4, 5, 6)", "6 1 20 6 "},
        {"for i 2 { say \"n{padded(i)}\" } // a remark", "n00 n01 "},
        {"let a=1; if 1 { let a=2; say a }; say a", "2 1 "},
        {"define f x y=x+1 { say x*y+z }; let z=1; f 2; f 2 y=5", "7 11 "},
        {"define twice { body; body }; define outer { twice { say 1; body } }; outer { say 2 }", "1 2 1 2 "},
        {"use \"library\"; say shared", "7 "},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(said(source), expected) << source;
}

TEST_F(RecipeTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"image \"a\" { ball #ffffff 0 5 shyne=1 }", "ball takes no shyne"},
        {"image \"a\" { ball #ffffff 0 }", "ball needs more values"},
        {"ball #ffffff 0 5", "a shape must be inside a picture"},
        {"let a=missing", "missing has no value"},
        {"let a=1/0", "a result is no finite number"},
        {"let a=#fff", "a colour needs six digits"},
        {"let a=\"open", "a text is not closed"},
        {"define f { f }; f", "f calls itself without end"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string source = std::string("animation \"a\" {\n") + line + "\n}";
        EXPECT_THAT([&] { delivered(source); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(std::string("main.recipe:2: ") + reason)));
    }
}

TEST_F(RecipeTest, AFigureTurnsClockwiseAboutItsPivotAndTheRightHalfIsMirrored) {
    const std::string source = R"(
        let pitch=90 glow=1 prefix="b_"
        define model { facing "fish" "w" count=2 { ball #00ff00 0 4; ball #ff0000 0,20+frame*10,0 4 } }
        animation "fish" { layer "shadow" { states { model } }; layer "objects" { states { model } } })";
    const Delivery delivery = delivered(source);
    // Nine facings of two frames are drawn, w0 to w8, and the shadow layer adds nothing to this
    // kind of delivery.
    ASSERT_EQ(delivery.sprites.size(), 9u * 2);

    constexpr Pixel BODY{0, 255, 0, 255}, NOSE{255, 0, 0, 255};
    for (const Sprite& sprite : delivery.sprites)
        EXPECT_EQ(fromPivot(sprite, 0, 0), BODY) << sprite.name;
    // The first sprite is w0 with frame 0, so the nose is 20 straight below the middle. Index 9 is
    // facing 4, second frame: the nose is 20+1*10 away and has turned a quarter, to the left,
    // which is clockwise on the screen.
    EXPECT_EQ(fromPivot(delivery.sprites[0], 0, 20), NOSE);
    EXPECT_EQ(delivery.sprites[9].name, "b_fish_w4_02");
    EXPECT_EQ(fromPivot(delivery.sprites[9], -30, 0), NOSE);
    // The two frames share one frame size although the nose reaches further in the second, so the
    // figure does not jump while it plays.
    EXPECT_EQ(delivery.sprites[8].frame.width, delivery.sprites[9].frame.width);

    pugi::xml_document description;
    description.load_string(delivery.descriptions.at("embeds/animations/fish.xml").c_str());
    // Four facings make a quarter turn, so a full turn has sixteen; w12 is the mirror of w4 (16-4)
    // and reuses its frames with a negative scaleX.
    const pugi::xml_node right = description.select_node("//layer[@name='objects']//state[@name='w12']").node();
    EXPECT_STREQ(right.child_value("frames"), "b_fish_w4_");
    EXPECT_STREQ(right.attribute("scaleX").value(), "-1");

    // The same source delivered as shadows gets its own prefix, is drawn in black and brings no
    // descriptions, which belong to the sprites.
    const Delivery shadows = delivered(source, "shadows");
    EXPECT_EQ(shadows.sprites.at(0).name, "s_fish_w0_01");
    EXPECT_EQ(fromPivot(shadows.sprites[0], 0, 20), (Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(shadows.descriptions.empty());
}

TEST_F(RecipeTest, MistShowsOverNothingAndBehindWhatIsSolid) {
    const Delivery delivery = delivered(R"(
        let pitch=90
        animation "a" { image "a" { haze #0000ff 0,0,-30 40; ball #ff0000 0 6 glow=1 } })");
    // The ball of radius 6 hides the haze completely in the middle, while 14 pixels aside just the
    // haze is left.
    EXPECT_EQ(fromPivot(delivery.sprites.at(0), 0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_GT(fromPivot(delivery.sprites[0], 14, 0).b, 128);
}

TEST_F(RecipeTest, AnEditRebakesOnlyTheAtlasesThatUseIt) {
    const ScratchFolder cacheFolder;
    const auto bake = [&] {
        Jobs jobs;
        addBattleJobs(jobs, folder.path());
        return runJobs(jobs, Cache(cacheFolder.path())).baked;
    };
    folder.write("atlases.recipe", R"(atlas "a.tex" "sprites" 1 "a"; atlas "b.tex" "sprites" 1 "b")");
    // Recipe a reaches paints through middle, so the later edit has to be noticed two steps away;
    // b uses neither.
    folder.write("a.recipe", R"(use "middle"; picture "a" 8,8 { ball paint 0 3 })");
    folder.write("b.recipe", R"(picture "b" 8,8 { ball #ffffff 0 3 })");
    folder.write("middle.recipe", R"(use "paints")");
    folder.write("paints.recipe", "let paint=#ff0000");
    EXPECT_THAT(bake(), ElementsAre("a.tex", "b.tex"));
    folder.write("paints.recipe", "let paint=#00ff00");
    EXPECT_THAT(bake(), ElementsAre("a.tex"));
}

}
}
