/*
 * Checks the shipped tables and texts against each other, against deliberately broken copies and
 * against the client's grid files. The first test asks a running server for both and looks for
 * keys without a text. The second breaks one file at a time in the scratch folder and expects the
 * server's start to fail with a message naming the place. The last compares the board functions
 * with the grids cell by cell.
 */
#include "server/Client.h"
#include "server/core/Lists.h"
#include "server/core/Text.h"

#include <fstream>
#include <set>

namespace server::test {
namespace {

using namespace ::testing;
using Content = ServerTest;

/// Every "name" and "description" in it is the key of a text.
void collectKeys(const Json& json, std::set<std::string>& keys) {
    // Array items carry no key of their own, so they are only searched further; other plain values
    // end the recursion.
    if (const JsonArray* list = json.if_array()) {
        for (const Json& item : *list)
            collectKeys(item, keys);
    } else if (const JsonObject* object = json.if_object()) {
        for (const auto& entry : *object) {
            if (entry.key() == "name" || entry.key() == "description") keys.emplace(entry.value().as_string());
            collectKeys(entry.value(), keys);
        }
    }
}

TEST_F(Content, EveryKeyThatTheTablesNameHasATextInBothLanguages) {
    Client& client = player();
    std::set<std::string> needed;
    collectKeys(client.ask("baseInfo")["initialization"], needed);
    // Guards against a search that found nothing, which would let the checks below pass on an
    // empty set.
    ASSERT_THAT(needed, Contains("achievement_wins_goal_2"));

    const JsonArray languages = client.ask("localizationInfo")["languages"]["languages"].as_array();
    ASSERT_EQ(languages.size(), 2u);
    for (const Json& language : languages) {
        std::set<std::string> missing = needed;
        for (const Json& text : language.at("texts").as_array()) {
            const std::string value(text.at("value").as_string());
            // A text that merely repeats its key, or still holds a brace, does not count, so its
            // key stays among the missing.
            if (value != text.at("id").as_string() && value.find('{') == value.npos)
                missing.erase(std::string(text.at("id").as_string()));
        }
        EXPECT_THAT(missing, IsEmpty()) << language.at("language");
    }
}

TEST_F(Content, AFaultyTableOrTextIsNamedWithItsPlace) {
    struct Fault {
        const char *file, *good, *bad, *message;
    };
    const Fault faults[] = {
        {"tables/cards.json", "\"mass\"", "\"mas\"", "cards.json: 0: unknown key mas"},
        {"tables/cards.json", "\"rare\"", "\"rear\"", "cards.json: 3: rarity: unknown name rear"},
        {"tables/cards.json", "\"spawns\": 3", "\"spawns\": 77", "no card 77"},
        {"tables/progress.json", "[1, 2, 3,", "[1, 2,", "start: deck: expected a list of 8"},
        {"texts/arenas.txt", " | Арена", "", "arenas.txt:1: expected key | English | Russian"},
        {"texts/arenas.txt", "your_arena", "arena", "arenas.txt:2: arena is given twice"},
    };
    // The folder has to be switched before anything starts the server; shipped keeps the old path
    // to copy from.
    const std::filesystem::path shipped = std::exchange(options.contentDir, scratch());
    for (const Fault& fault : faults) {
        // Copying everything afresh undoes the fault before.
        copy(shipped, scratch(),
             std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The file is read before the stream opens, since opening empties it. If the good text is
        // not found, replace throws, so an outdated fault cannot pass unnoticed.
        std::string text = readFile(scratch() / fault.file);
        std::ofstream(scratch() / fault.file)
            << text.replace(text.find(fault.good), std::strlen(fault.good), fault.bad);
        EXPECT_THAT([&] { server(); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.message)));
    }
}

std::vector<int> clientGrid(const std::string& name) {
    std::ifstream file(GULLHAVEN_SOURCE_DIR "/content/tables/" + name);
    std::string heading;
    // Skips two heading lines.
    std::getline(std::getline(file, heading), heading);
    std::vector<int> cells;
    // ignore drops the one separator after each number, be it a comma or a line end.
    for (int cell = 0; file >> cell; file.ignore())
        cells.push_back(cell);
    return cells;
}

TEST_F(Content, TheBoardAgreesWithTheClientsGrids) {
    const std::vector<int> map = clientGrid("map.csv");
    const std::vector<int> zones = clientGrid("mapTower.csv");
    for (int cell = 0; cell < board::COLUMNS * board::ROWS; ++cell) {
        const int column = cell % board::COLUMNS;
        const int row = cell / board::COLUMNS;
        ASSERT_EQ(board::isBlocked(column, row), map.at(cell) > 0) << column << ", " << row;
        if (map[cell]) continue;
        for (const bool left : {false, true}) {
            for (const bool right : {false, true}) {
                // The zone number is the index: 0 is never guarded, 1 always, 2 follows left and 3
                // follows right. Any other number makes at() throw.
                const std::array guarded = {false, true, left, right};
                ASSERT_EQ(board::isGuarded(column, row, {left, right}), guarded.at(zones.at(cell)))
                    << column << ", " << row;
            }
        }
    }
}

}
}
