/*
 * Reads the baked atlases into a map of regions and the animation descriptions into a map of XML
 * documents, then queries both with the names that tables, cards and the tests themselves list.
 * Most checks are XPath counts, compared with an exact number, so a missing element and a surplus
 * one both fail. The last two tests go further, to the pixels of the arenas and the size of the
 * textures.
 */
#include "bake/core/Image.h"
#include "bake/core/Xml.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <sstream>

// Checks the baked battle art against what the game, its tables and the server's cards ask of it.

namespace bake {
namespace {

const Path DATA = GULLHAVEN_DATA_DIR;
using Row = std::vector<std::string>;

// Splits the lines at semicolons. An empty cell at the very end of a line is not returned, so a
// row may be shorter than its table is wide.
std::vector<Row> tableRows(const std::string& name) {
    std::vector<Row> rows;
    std::istringstream lines(readFile(DATA / "embeds/tables" / (name + ".csv")));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        rows.emplace_back();
        for (std::string cell; std::getline(cells, cell, ';');)
            rows.back().push_back(cell);
    }
    // Drops the first two lines, which the file must have; index 0 is its third line.
    return {rows.begin() + 2, rows.end()};
}

class BattleArtTest : public testing::Test {
protected:
    struct Region {
        Path texture;
        Box box;
        int offsetY = 0;
    };

    // The fixture is built anew for each test, so all files are read again each time.
    BattleArtTest() {
        for (const Path& file : listFiles(DATA / "assets", ".xml"))
            addAtlas(file);
        addAtlas(DATA / "embeds/ui/arenas.xml");
        // Keyed by the file's name without folder or extension, which is how the tests ask for an
        // animation.
        for (const Path& file : listFiles(DATA / "embeds/animations"))
            animations[file.stem()] = loadXml(file);
    }

    void addAtlas(const Path& file) {
        const pugi::xml_document atlas = loadXml(file);
        // The image is named relative to the folder of its atlas.
        const Path texture = file.parent_path() / atlas.first_child().attribute("image").value();
        for (const pugi::xml_node node : atlas.first_child()) {
            const auto get = [&](const char* name) { return node.attribute(name).as_int(); };
            const Region region{texture, {get("x"), get("y"), get("width"), get("height")}, get("offsetY")};
            // Region names share one map across all atlases, so a name must be unique among them
            // all. A missing `offsetY` reads as 0.
            EXPECT_TRUE(regions.emplace(node.attribute("name").value(), region).second) << "twice in " << file;
        }
    }

    /// A prefix must select one run of frames, numbered from 01, and nothing else.
    void expectRun(const std::string& prefix) const {
        // The map is sorted, so names with the same prefix lie together. After "x_01" only "x_02"
        // will do: a gap, or another name such as "x_glow", fails. A run can have 99 frames at
        // most, since "100" sorts before "11".
        int count = 0;
        for (auto it = regions.lower_bound(prefix); it != regions.end() && it->first.starts_with(prefix); ++it)
            EXPECT_EQ(it->first, fmt::format("{}{:02}", prefix, ++count));
        EXPECT_GT(count, 0) << prefix;
    }

    // An unknown animation counts 0 and does not throw, so a check that expects 0 means something
    // only for a name that is known to exist.
    std::size_t count(const std::string& animation, const std::string& path) const {
        const auto found = animations.find(animation);
        return found == animations.end() ? 0 : found->second.select_nodes(path.c_str()).size();
    }

    std::map<std::string, Region> regions;
    std::map<std::string, pugi::xml_document> animations;
};

TEST_F(BattleArtTest, EverythingThatADescriptionNamesExists) {
    // Adding or removing a description means changing its number here.
    const std::map<Path, std::size_t> catalogues{
        {"bullets", 13}, {"units", 52}, {"buildings", 28}, {"spells", 11}, {"effects", 16}};
    for (const auto& [folder, size] : catalogues)
        EXPECT_EQ(listFiles(DATA / "embeds/animations" / folder).size(), size) << folder;

    for (const auto& [name, description] : animations) {
        SCOPED_TRACE(name);
        for (const auto& found : description.select_nodes("//layer/*/frames | //state/frames"))
            expectRun(found.node().text().get());
        for (const auto& found : description.select_nodes("//image | //particle | //sparticle"))
            EXPECT_TRUE(regions.contains(found.node().text().get())) << found.node().text().get();
        for (const auto& found : description.select_nodes("//particle/@name | //sparticle/@name"))
            EXPECT_TRUE(exists(DATA / fmt::format("embeds/particles/{}.xml", found.attribute().value())));
        // The two counts agree only if each layer has one of these four names.
        EXPECT_EQ(count(name, "//layer[@name='shadow' or @name='bottom' or @name='objects' or @name='air']"),
                  count(name, "//layer"));
        // An effect is removed only when its clip ends, and so is an attack. Rays are hidden by their towers.
        if (name == "tesla" || name == "inferno") continue;
        // `not(@loop='false')` also matches an element without the attribute, so an effect has to
        // say outright that it does not loop.
        EXPECT_EQ(count(name, "/data[@type='effect']/layer/frames[not(@loop='false')]"), 0u);
        EXPECT_EQ(count(name, "//layer[not(@id)]//state[starts-with(@name,'a') and not(@loop='false')]"), 0u);
    }
}

TEST_F(BattleArtTest, EveryCardHasItsPortraitAndTheStatesThatItNeeds) {
    const std::string cards = readFile(Path(GULLHAVEN_SOURCE_DIR) / "server/data/tables/cards.json");
    // Captures the source and the fields after it, up to the next closing brace. A field that
    // stands before "source" in its card is not seen, so `has` would miss it.
    const std::regex entry(R"re("source": "(\w+)"([^}]*))re");
    int seen = 0;
    for (std::sregex_iterator card(cards.begin(), cards.end(), entry), end; card != end; ++card, ++seen) {
        const std::string source = card->str(1), fields = card->str(2);
        const auto has = [&](const char* text) { return fields.find(text) != fields.npos; };
        SCOPED_TRACE(source);
        EXPECT_TRUE(regions.contains("portrait_" + source));
        if (has(R"("kind": "spell")")) {
            // A spell needs a single animation without a side, and the mirror needs none.
            EXPECT_TRUE(animations.contains(source) || source == "mirror");
            continue;
        }
        // First letters of the states that are required. Buildings need none here, and only units
        // with a `rushDistance` need the r.
        const std::string letters = has(R"("kind": "building")") ? "" : has("rushDistance") ? "iwar" : "iwa";
        for (const std::string side : {"b_", "r_"}) {
            EXPECT_TRUE(animations.contains(side + source));
            // Each letter needs 32 states, so a unit with all four has at least 128 on each side.
            for (const char letter : letters)
                EXPECT_EQ(count(side + source, fmt::format("//state[starts-with(@name,'{}')]", letter)), 2u * 16);
        }
    }
    // Guards the pattern: if it stopped matching the file, the loop would check nothing and pass.
    EXPECT_GE(seen, 50);
}

TEST_F(BattleArtTest, TheTablesNameOnlyWhatIsDrawn) {
    // Columns count from 0. A cell may be "null", the name of an animation, or a name that exists
    // with "b_" in front.
    const std::pair<const char*, std::vector<int>> columns[] = {
        {"bullets", {0, 4}}, {"spells", {1, 5}}, {"cards", {2}}};
    for (const auto& [table, indices] : columns) {
        for (const Row& row : tableRows(table)) {
            for (const int i : indices)
                EXPECT_TRUE(row[i] == "null" || animations.contains(row[i]) || animations.contains("b_" + row[i]))
                    << row[i];
        }
    }
    for (const Row& arrow : tableRows("arrows")) {
        // The coordinates are not quoted, so XPath compares them as numbers and not as text.
        const std::string landed =
            fmt::format("//frames[@name='{}' and @x={} and @y={}]", arrow[0], arrow[1], arrow[2]);
        EXPECT_EQ(count("r_arrows_effect", landed), 1u) << landed;
        EXPECT_EQ(count("r_spell_arrow", fmt::format("//image[@name='{}']", arrow[0])), 2u);
    }
}

TEST_F(BattleArtTest, TheElementsThatTheGameLooksUpAreThere) {
    const std::tuple<const char*, const char*, std::size_t> wanted[] = {
        {"b_cannon", "//layer[@id='top']/states[@name='top']/state", 32},
        {"r_pvo", "//layer[@id='top']/states[@name='top']/state", 32},
        {"b_tower", "//state", 32},
        {"b_side_tower", "//states/state[1][@name='i8']", 1},
        {"r_main_tower", "//states/state[1][@name='i0']", 1},
        {"r_elixir", "//state[@name>=0 and @name<=39]", 40},
        {"tesla", "//layer[@name='air']/frames[@alignPivot='left,center']", 1},
        {"spell_lightning", "//state[@name>=1 and @name<=3 and @loop='false']", 3},
        {"spell_rage", "//layer[@name='bottom']/image[starts-with(@name,'spell_rage_')]", 3},
        {"spell_poison", "//layer[@flags='noScale']/particle[@name='spell_freeze_particle']", 1},
        {"spell_bomb", "//frames[@name='spell_bomb' or @name='bomb' or @name='spark']", 3},
        {"spell_goblins_barrel", "//frames[@name='barrel']", 2},
        {"spell_fire_ball", "//sparticle[@name='spell_fire_ball_project']", 2},
        {"dragon_bullet", "//particle[@name='dragon_bullet']", 2},
    };
    for (const auto& [animation, path, size] : wanted)
        EXPECT_EQ(count(animation, path), size) << animation;
}

TEST_F(BattleArtTest, RiversAndBridgesLieOnTheGrid) {
    // Row 16 after the two dropped lines; the 16.5 below is the middle of that row.
    const Row river = tableRows("map").at(16);
    for (int arena = 0; arena < 10; ++arena) {
        EXPECT_TRUE(regions.contains(fmt::format("arena_{}", arena)));
        const Region& region = regions.at(fmt::format("location_{:02}", arena));
        const Image page = Image::fromTex(readFile(region.texture));
        for (int column = 0; column < 18; ++column) {
            // The picture's corner is at (-1050, -170) of the canvas, and the board's at (286, 170).
            constexpr double SCALE = 0.46875;
            // Takes the middle of a cell to the picture's pixels: 1336 is 1050 + 286, and 340 is
            // 170 + 170. Column 0 gives x 638, and y is 497 before `offsetY`, the rows by which
            // the region starts lower than the picture, is taken off.
            const int x = static_cast<int>((1336 + (column + 0.5) * 970 / 18) * SCALE);
            const int y = static_cast<int>((340 + 16.5 * 43.75) * SCALE) - region.offsetY;
            const Pixel pixel = page.at(region.box.x + x, region.box.y + y);
            // Works both ways: a river cell must be more blue than red, and any other cell must
            // not be.
            EXPECT_EQ(pixel.b > pixel.r, river[column] == "1") << "arena " << arena << ", column " << column;
        }
    }
}

TEST_F(BattleArtTest, TheTexturesFitASmallPhone) {
    std::map<Path, Box> pages;
    for (const auto& [name, region] : regions) {
        Box& page = pages[region.texture];
        // A page is taken to reach as far as its outermost region and one pixel more, so a region
        // at x 100 with a width of 50 needs 151. The texture files need not be decoded for this.
        page.width = std::max(page.width, region.box.x + region.box.width + 1);
        page.height = std::max(page.height, region.box.y + region.box.height + 1);
    }
    long bytes = 0;
    for (const auto& [texture, page] : pages) {
        EXPECT_LE(std::max(page.width, page.height), 2048) << texture;
        // Four bytes a pixel make 16,777,216 for a full page of 2048 by 2048, so the limit below
        // has room for 13 of them.
        bytes += 4L * page.width * page.height;
    }
    EXPECT_LE(bytes, 220'000'000);
}

}
}
