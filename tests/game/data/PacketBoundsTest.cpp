/*
 * Holds each entry of LIST_BOUNDS against the client: a list far beyond its bound must be refused
 * with one warning and leave all state alone, and a list of exactly the permitted length must get
 * through. Payloads are built from the path in the entry, so a new bound is covered without a new
 * test.
 */
#include "game/net/PacketBounds.h"
#include "game/data/GameData.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/ServerConnection.h"
#include "support/TestLog.h"

using namespace game;

namespace {

// Has to stay above the most of each bound, or that packet would be taken instead of refused.
constexpr std::size_t HOSTILE = 100'000;

/// A payload whose list at the path holds that many entries, and each list on the way one.
Value payloadWith(std::string_view path, std::size_t entries) {
    // Each step before a point becomes a list with one record in it. For decks.cards and 2 entries
    // the result is {"decks":[{"cards":[0,0]}]}.
    const std::size_t point = path.find('.');
    if (point == path.npos) return Value::map({{std::string(path), Value::array(Value::Array(entries, 0))}});
    return Value::map(
        {{std::string(path.substr(0, point)), Value::array({payloadWith(path.substr(point + 1), entries)})}});
}

// Must match the client's warning word for word, as the test searches the log for it.
std::string refusal(const ListBound& bound, std::size_t entries) {
    return "a \"" + std::string(bound.packet) + "\" packet is refused: its list " + std::string(bound.list) +
           " holds " + std::to_string(entries) + " entries";
}

struct PacketBounds : tests::GameData {
    using GameData::receive;

    void receive(const ListBound& bound, std::size_t entries) {
        GameData::receive(bound.packet, toJson(payloadWith(bound.list, entries)));
    }
};

TEST_F(PacketBounds, AListBeyondItsBoundIsRefusedWithOneWarningAndTheGameGoesOn) {
    // Gives the managers something to lose: the checks after the loop expect these same decks and
    // prices.
    receive("combatDeck", R"({"decks":[{"cards":[1,2]},{"cards":[3]},{"cards":[]}]})");
    receive("shop", R"({"chests":[1],"golds":[1],"gems":[7]})");
    forget();

    for (const ListBound& bound : LIST_BOUNDS) {
        SCOPED_TRACE(std::string(bound.packet) + " " + std::string(bound.list));
        // The log is shared by all rounds, so only lines added after this point are counted.
        const std::size_t before = tests::logLines().size();
        receive(bound, HOSTILE);
        const std::vector<std::string> lines(tests::logLines().begin() + before, tests::logLines().end());
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(refusal(bound, HOSTILE)) != line.npos; }),
            1);
        EXPECT_EQ(takeEvents(), "");
        EXPECT_EQ(takeSent(), "");
        // The network log keeps a note, not the payload.
        EXPECT_EQ(NetLog::Logs().back().key, bound.packet);
        EXPECT_THAT(NetLog::Logs().back().value.toString(), StartsWith("refused: its list"));
    }

    EXPECT_EQ(get<DeckManager>().decks().size(), 3u);
    EXPECT_THAT(get<DeckManager>().decks().at(0)->cards, ElementsAre(1, 2));
    EXPECT_THAT(get<ShopManager>().golds(), ElementsAre(1));
    receive("rating", R"({"quantity":321})");
    EXPECT_EQ(get<UserManager>().rating(), 321);
    EXPECT_TRUE(get<ISocketConnection>().connected());
}

TEST_F(PacketBounds, AListAtItsBoundReachesItsHandler) {
    for (const ListBound& bound : LIST_BOUNDS) {
        SCOPED_TRACE(std::string(bound.packet) + " " + std::string(bound.list));
        // Each pack that leads nowhere is reported.
        std::optional<tests::ExpectedError> nowhere;
        if (bound.packet == "resources") nowhere.emplace("Could not extract name");
        receive(bound, bound.most);
        EXPECT_FALSE(tests::logged(std::string(bound.packet) + "\" packet is refused"));
    }
    // A full deck shows that the entries really arrive, beyond the mere lack of a warning.
    receive("combatDeck", toJson(payloadWith("decks.cards", 8)));
    EXPECT_THAT(get<DeckManager>().decks().at(0)->cards, SizeIs(8));
    EXPECT_TRUE(get<ISocketConnection>().connected());
}

}
