/*
 * Compiles single layout elements to JSON in memory, and bakes a small interface in a scratch
 * folder to see what comes out and what is done again. The layout tests go through one helper with
 * a fixed picture catalogue, so the expected positions and ratios follow from its sizes. The bake
 * tests share a fixture that writes a list of two atlases; they edit that folder and bake it
 * against a cache kept inside it.
 */
#include "bake/core/Baker.h"
#include "bake/interface/InterfaceJobs.h"
#include "bake/interface/Layout.h"

#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// For panel, 100 by 200 with slice margins of 10, 20, 30 and 40 from left to bottom, the ratios
// are 10/100, 20/200, (100-10-30)/100 and (200-20-40)/200, that is 0.1, 0.1, 0.6 and 0.7.
std::string compile(const std::string& element) {
    const PictureCatalogue pictures{{"icon", {100, 50}}, {"panel", {100, 200, {{10, 20, 30, 40}}}}};
    pugi::xml_document document;
    document.load_string(("<layout>" + element + "</layout>").c_str());
    return compileLayout(document.document_element(), pictures);
}

TEST(Layout, ElementsShowWhereTheSourceSays) {
    // The 100 by 50 icon centred at 300 300 with size 200 100 gets scale 2 and its corner at
    // 300-100 and 300-50. With a centre pivot, at 10 10 and scale 2, the position shifts by the
    // scaled pivot to 10+50*2 and 10+25*2. A mirrored icon shifts right by its width, to 10+100,
    // because scaleX is -1.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<image texture="icon" center="300 300" size="200 100"/>)", R"({"scaleX":2,"scaleY":2,"x":200,"y":250})"},
        {R"(<image texture="icon" at="10 10" scale="2" pivot="center"/>)",
         R"({"pivotX":50,"pivotY":25,"scaleX":2,"scaleY":2,"x":110,"y":60})"},
        {R"(<image texture="icon" at="10 0" mirror="true"/>)", R"({"scaleX":-1,"scaleY":1,"x":110,"y":0})"},
        {R"(<rect size="100 25" color="cream"/>)", R"({"color":16772291,"scaleX":2,"scaleY":0.5,"x":0,"y":0})"},
        {R"(<slice texture="panel" size="300 300"/>)", R"("scaleRatio":[0.1,0.1,0.6,0.7])"},
        {R"(<strip texture="panel" size="300 300" direction="vertical"/>)", R"("scaleRatio":[0.1,0.7,"vertical"])"},
        {R"(<text size="9 9" fontSize="70">"Ahoy"</text>)",
         R"("fontName":"GameFont72Stroke","fontSize":70,"height":9,"text":"\"Ahoy\"")"},
        {R"(<text size="9 9" fontSize="30" font="plain"/>)",
         R"("constructorParams":[{"value":200},{"value":100},{"value":""},{"value":"default"},{"value":46},)"
         R"({"value":16777215}])"},
        {R"(<flow size="9 9" gap="4"/>)", R"("params":{"gap":4,"horizontalAlign":"left"})"},
        {"", R"("setting":{"canvasColor":3037804,"canvasSize":{"x":1536,"y":2048}})"},
    };
    for (const auto& [source, json] : cases)
        EXPECT_THAT(compile(source), HasSubstr(json));
}

TEST(Layout, MistakesNameTheElement) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<buton name="ok"/>)", "no such element"},
        {R"(<box name="ok" visble="false"/>)", "visble"},
        {R"(<text name="ok"/>)", "size"},
        {R"(<slice name="ok" texture="icon" size="9 9"/>)", "slices"},
        {R"(<rect name="ok" size="9 9" color="#12"/>)", "not a colour"},
        {R"(<image name="ok" texture="icon"><box/></image>)", "cannot hold"},
        {R"(<flow name="ok" gap="4" align="center"/>)", "align"},
        {R"(<text name="ok" size="9 9" paddingX="9"/>)", "paddingX"},
    };
    // The quoted element name must stand in the message beside the reason, so that the faulty
    // element can be found.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { compile(fault.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("\"ok\""), HasSubstr(fault.second))));
}

class InterfaceBake : public testing::Test {
protected:
    InterfaceBake() {
        // The typeface comes from the real interface.xml, so these tests need the source tree at
        // hand.
        const pugi::xml_document real = loadXml(GULLHAVEN_SOURCE_DIR "/content/interface/interface.xml");
        content.write("interface/interface.xml", "<interface typeface=\"" +
                                                     required(real.document_element(), "typeface") +
                                                     R"(" typefaceCopy="f.ttf">
            <atlas output="one.tex" folder="one"/><atlas output="two.tex" folder="two"/>
            <paint name="red" light="#ff8080" base="#ff0000" dark="#800000"/></interface>)");
        draw("one", "red");
        content.write("interface/two/plain.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><circle r="3"/></svg>)");
    }

    // Rewrites the one sheet of atlas one, so a later call replaces the earlier picture instead of
    // adding to it.
    void draw(const std::string& name, const std::string& paint) const {
        content.write("interface/one/sheet.svg", "<pictures><picture name=\"" + name +
                                                     R"(" size="40 40"><circle cx="20" cy="20" r="15" paint=")" +
                                                     paint + "\"/></picture></pictures>");
    }

    // Jobs are built anew for each bake so that edits are seen; the cache name decides whether an
    // earlier bake's results can be reused.
    BakeResult bake(const char* cache = "cache") const {
        Jobs jobs;
        addInterfaceJobs(jobs, content.path());
        return runJobs(jobs, Cache(content.path() / cache));
    }

    tests::ScratchFolder content;
};

TEST_F(InterfaceBake, IsRepeatableAndRedoesOnlyWhatHoldsAChange) {
    const Outputs first = bake().outputs;
    // A second, empty cache rules out reuse, so equal outputs mean that the baking itself is
    // repeatable.
    EXPECT_TRUE(first == bake("another cache").outputs);
    EXPECT_THAT(first.at("two.xml"), HasSubstr("name=\"plain\""));

    draw("renamed", "red");
    // This bake shares the first one's cache, so atlas two, which was not edited, is not baked
    // again.
    EXPECT_THAT(bake().baked, ElementsAre("one.tex", "pictures.txt"));
}

TEST_F(InterfaceBake, ABadPictureNamesItsSheet) {
    draw("ball", "mauve");
    EXPECT_THAT([&] { bake(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("sheet.svg: ball"), HasSubstr("mauve"))));
    // Atlas two already holds plain, from plain.svg: a picture name must be unique across the
    // atlases, not just within one.
    draw("plain", "red");
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another picture named plain")));
}

TEST_F(InterfaceBake, AFolderThatTheListNamesAndIsMissingStopsTheBakeByName) {
    std::filesystem::remove_all(content.path() / "interface/two");
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(
                                     AllOf(HasSubstr("interface.xml: "), HasSubstr("there is no folder two"))));
}

}
}
