/*
 * Checks that references to textures, fonts and sounds lead to something that was baked. The first
 * test feeds checkNames a small set of outputs held in memory and compares its whole message. The
 * second collects the names in the real data folder and searches the game's sources and server
 * data for names that are not among them, so it needs the content to be baked beforehand.
 */
#include "bake/review/Names.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::ThrowsMessage;

TEST(Names, LayoutsAndTablesMayNameOnlyWhatWasBaked) {
    // Texture names come from the atlas regions, fonts from the page attribute and sounds from the
    // file's stem, so the sound needs no bytes. The value after TextureList is a beginning: coin_
    // is accepted because coin_01 starts with it.
    Outputs outputs{{"ui.xml", R"(<atlas><region name="coin_01"/></atlas>)"},
                    {"Big.xml", R"(<font page="Big"/>)"},
                    {"sounds/sound_pop.mp3", ""},
                    {"good.json", R"("textureName":"coin_01" "fontName":"Big" "TextureList","value":"coin_")"},
                    {"good.csv", "1;sound_pop;;\n"}};
    EXPECT_NO_THROW(checkNames(outputs));

    // Here coin is refused although coin_01 exists, since a textureName must match in full;
    // sound_po fails against sound_pop in the same way.
    outputs["bad.json"] = R"("textureName":"coin" "fontName":"Small" "TextureList","value":"gem_")";
    outputs["bad.csv"] = "1;sound_po\n";
    // Faults are gathered into one message with a line for each, in sorted order, instead of
    // stopping at the first.
    EXPECT_THAT([&] { checkNames(outputs); },
                ThrowsMessage<std::runtime_error>(testing::StrEq("bad.csv: there is no sound sound_po\n"
                                                                 "bad.json: there is no font Small\n"
                                                                 "bad.json: there is no texture beginning gem_\n"
                                                                 "bad.json: there is no texture coin")));

    // The bad files are still among the outputs, yet the message holds the clash alone: a name in
    // two atlases is reported before references are looked at.
    outputs["ui2.xml"] = outputs["ui.xml"];
    EXPECT_THAT([&] { checkNames(outputs); },
                ThrowsMessage<std::runtime_error>(testing::StrEq("ui2.xml: another atlas also holds coin_01")));
}

Names bakedNames() {
    Outputs outputs;
    // The contents of the XML files are read because they list regions and fonts; for other files
    // the path is enough.
    for (const Path& file : listFiles(GULLHAVEN_DATA_DIR))
        outputs[file] = file.extension() == ".xml" ? readFile(file) : "";
    return Names(outputs);
}

TEST(Names, TheCodeNamesOnlyWhatWasBaked) {
    // The table below keeps references to the sets in this object, so it must outlive the loops.
    const Names names = bakedNames();
    // Without this stop, an empty data folder would produce a failure for each name in the
    // sources.
    ASSERT_FALSE(names.textures.empty()) << "bake the content first";

    // An empty file stem stands for every source.
    const std::tuple<std::string, const char*, const std::set<std::string>&> places[] = {
        {"", "getTexture(\"", names.textures}, {"", "\"icon\": \"", names.textures},
        {"Textures", "= \"", names.textures},  {"Fonts", "= \"", names.fonts},
        {"Sounds", "= \"", names.sounds},
    };
    for (const char* folder : {GULLHAVEN_SOURCE_DIR "/src", GULLHAVEN_SOURCE_DIR "/server/data"}) {
        for (const Path& file : listFiles(folder)) {
            const std::string text = readFile(file);
            for (const auto& [stem, opening, known] : places) {
                // A bare opening such as = " would match ordinary assignments, so it is searched
                // for just in the files with that stem.
                if (!stem.empty() && file.stem() != stem) continue;
                for (const std::string& name : wordsAfter(text, opening)) {
                    // The code completes a name that ends in "_".
                    if (name.empty() || name.ends_with('_')) continue;
                    EXPECT_TRUE(known.contains(name)) << file << " names " << name;
                }
            }
        }
    }
}

}
}
