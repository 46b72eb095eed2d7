/*
 * Drives the clan chat of a simulated game client and checks its rows, buttons and outgoing
 * requests. The fixture founds a clan and opens its page. After that, a test either feeds the
 * client packets built as JSON, or logs in a second member and lets the two clients talk. Packets
 * take effect when the client steps, and animated parts need some played time, so each check
 * follows a step, a play or a wait. What the client wanted to send is read back as the last
 * request of a given name.
 */
#include "game/clans/ClanJourney.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/records/DesignationRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatView.h"
#include "game/view/screens/main/ui/clans/placeholders/ChatMessageFabric.h"
#include "stage/controls/ScrollPane.h"
#include "stage/controls/TextEntry.h"
#include "stage/text/TextLabel.h"

namespace tests {
namespace {

class ClanChat : public ClanJourney {
protected:
    // The clan is founded in the initialiser list, before the body opens the page, so the page
    // opens for a player who already has a clan.
    ClanChat() : clanId(foundClan(player)) { showClanPage(player); }

    // The list is reached as a sibling of the footer, through their common parent, and is looked
    // up anew on each call.
    ScrollPane& list() {
        return cast<ScrollPane>(*player.element("footerContainer").parent()->getChildByName("scrollContainer"));
    }

    // The age goes out as "time", in seconds before now: 0 is a message just written, 7500 one of
    // 2 h 5 min. The sender's id, 7, is the same whatever the name.
    static Value message(std::string_view name, std::string_view text, int age = 0) {
        const Value sender = Value::map().set("id", 7).set("name", name).set("status", 2);
        return Value::map().set("sender", sender).set("text", text).set("time", age);
    }

    // The result carries no "donates", so it stands for a request nobody has answered yet; a test
    // that needs earlier gifts adds that key itself.
    static Value request(int senderId, int cardId, int maxCards) {
        const Value sender = Value::map().set("id", senderId).set("name", "Winkle");
        return Value::map().set("sender", sender).set("cardId", cardId).set("maxCards", maxCards);
    }

    // Wraps the payload as {packet: payload} and steps once, so the client has handled it by the
    // time the caller looks at the screen.
    void receive(std::string_view packet, const Value& payload) {
        player.receive(toJson(Value::map().set(packet, payload)));
        player.step();
    }

    // Messages, notices and card requests come as three separate lists. The last two are sent
    // empty, which leaves the given messages as the one source of rows.
    void replaceChat(const Value::Array& messages) {
        receive("chatMessages", Value::map().set("items", Value::arrayOf(messages)));
        player.receive(R"({"chatSystemMessages": {"items": []}, "clanCardsRequests": {"items": []}})");
        player.step();
    }

    /// A card of that rarity, of which the player then holds so many copies.
    int hold(int cardType, int copies) {
        // A card's rarity is held by its record, not by the card, hence the lookup by id. The
        // first opened card of that rarity is taken, so the player must have opened at least one.
        // Zero copies is a valid count and leaves the card opened but with nothing to give.
        const auto& records = player.get<CardRecordMap>();
        const auto isOfType = [&](const Card& card) { return records.getById(card.id)->cardType == cardType; };
        const int id = player.get<CardManager>().opened().where(isOfType).at(0)->id;
        player.get<CardManager>().updateItemCount(id, copies);
        return id;
    }

    // The key is put into the player's current language first, so the check holds for whichever
    // language is set.
    bool shows(std::string_view key) { return player.findText(player.get<LocalizationManager>().localize(key)); }

    int clanId;
};

TEST_F(ClanChat, TwoMembersTalkAskAndDonate) {
    EXPECT_EQ(player.text("online"), "Online: 1/50");
    Player& mate = logIn();
    join(mate, clanId);
    showClanPage(mate);
    EXPECT_EQ(mate.text("online"), "Online: 2/50");

    mate.tap("chatMessage");
    mate.play(0.7);
    // Spaces alone must not go out. The count of one clanChatMessage further down proves it, as it
    // takes in both this Enter and the later tap on the send button.
    mate.type("   ");
    mate.pressKey(host::key::ENTER);
    mate.type("Привет, <b>crew</b>! ");
    look(mate, "chat-typing");
    mate.tap("sendMessage");
    waitForText(player, "scrollContainer", "Member | Привет, <b>crew</b>!");
    EXPECT_EQ(requests("clanChatMessage").size(), 1u);
    EXPECT_EQ(mate.text("scrollContainer/userName"), "You");

    // The clan has only just been founded, so the wait that runs from joining still holds the
    // request back.
    player.tap("requestContainer");
    EXPECT_TRUE(shows("chat_donate_error5"));
    // The argument is in milliseconds: 31 s pass, which is enough to end that wait, and the same
    // tap now opens the card window.
    step(31'000);
    player.tap("requestContainer");
    player.waitForWindow(WindowId::SELECT_CARD_DONATE);
    look(player, "request");
    player.tap(*player.findAll("selectCardDonate/scrollContainer/content").at(0));
    waitForText(mate, "donateValue", "0/");
    EXPECT_FALSE(player.isOpen(WindowId::SELECT_CARD_DONATE));
    EXPECT_THAT(player.text("timeValue"), Not(IsEmpty()));
    // The request just made starts the wait between two requests, so this refusal differs from the
    // first one.
    player.tap("requestContainer");
    EXPECT_TRUE(shows("chat_donate_error6"));

    // Read before the tap, since the gift lowers this same number by one.
    const int held = std::stoi(mate.text("haveValue"));
    mate.tap("donateContainer");
    waitForText(player, "donateValue", "1/");
    EXPECT_EQ(mate.text("haveValue"), std::to_string(held - 1));
    look(mate, "chat");
    look(player, "chat-asking");
}

TEST_F(ClanChat, KeepsTheLatestRowsAndTheNewestInSight) {
    // A single row takes a reader who stood at the end to the new end. One who stood higher is taken there only once
    // the end lay the list's height or more below its top.
    replaceChat({});
    // These two counters make sure the loop really met both a reader left in place and one taken
    // along while the list was still short. Without them the checks inside could pass with one of
    // the cases not tried.
    int stayed = 0, followedWhileShort = 0;
    for (int i = 1; i <= 30; ++i) {
        const double endBefore = list().maxVerticalScrollPosition();
        // Odd rows find the reader at the end, even rows 100 above it. Until the list can scroll
        // by 100 there is no such place, so the reader stays at the end.
        const bool atTheEnd = i % 2 == 1 || endBefore < 100;
        list().setVerticalScrollPosition(atTheEnd ? endBefore : endBefore - 100);
        const double before = list().verticalScrollPosition();
        receive("chatMessage", message("Sprat", std::to_string(i)));
        const bool follows = atTheEnd || endBefore >= ClanChatView::LIST_HEIGHT;
        EXPECT_EQ(list().verticalScrollPosition(), follows ? list().maxVerticalScrollPosition() : before) << i;
        stayed += !follows;
        followedWhileShort += atTheEnd && endBefore > 0 && endBefore < ClanChatView::LIST_HEIGHT;
    }
    EXPECT_GT(stayed, 0);
    EXPECT_GT(followedWhileShort, 0);

    // The edge of the arrow's range: 90 above the end still hides it, 91 shows it.
    for (const auto& [aboveTheEnd, shown] : {std::pair(91.0, true), {90.0, false}}) {
        list().setVerticalScrollPosition(list().maxVerticalScrollPosition() - aboveTheEnd);
        player.play(0.3);
        EXPECT_EQ(player.find("scrollDown") != nullptr, shown) << aboveTheEnd;
    }

    Value::Array batch;
    for (int i = 1; i <= 60; ++i)
        batch.push_back(message("Sprat", std::to_string(i), i < 60 ? 7500 : 0));
    replaceChat(batch);
    // Of the 60 messages the rows 10 to 60 remain, which makes 51. That is why "10" is looked for
    // at the top below.
    EXPECT_EQ(list().numChildren(), 51);
    EXPECT_EQ(player.text("scrollContainer/message"), "60");
    // The newest message has age 0 and shows no time, so there is one time label fewer than there
    // are messages.
    EXPECT_EQ(player.findAll("scrollContainer/time").size() + 1, player.findAll("scrollContainer/message").size());
    // 7500 s is 2 * 3600 + 5 * 60, hence 02 h 05 m.
    EXPECT_THAT(player.text("scrollContainer/time"), testing::MatchesRegex("02 ?h 05 ?m.* ago"));

    list().setVerticalScrollPosition(0);
    look(player, "chat-scrolled");
    EXPECT_TRUE(player.findText("10"));
    player.tap("scrollDownIcon");
    player.play(1.3);
    EXPECT_TRUE(player.findText("60"));
    EXPECT_FALSE(player.find("scrollDown"));
}

TEST_F(ClanChat, AMessageBetweenTheListsShowsOnceAndALongOneGoesOutCut) {
    // The first list clears the chat, a message comes on its own, and the last list holds that message too.
    receive("chatMessages", Value::map().set("items", Value::arrayOf(Value::Array{message("Sprat", "Listed", 5)})));
    // This message has to arrive after the first list and before the other two, so the lists are
    // sent by hand here: replaceChat leaves no gap between them.
    receive("chatMessage", message("Sprat", "Between"));
    player.receive(R"({"chatSystemMessages": {"items": []}, "clanCardsRequests": {"items": []}})");
    player.step();
    EXPECT_EQ(list().numChildren(), 2);

    // A message one character too long shows cut, and the store keeps it so.
    const int limit = player.get<ChatManager>().maxMessageLength();
    ASSERT_GT(limit, 0);
    // The last letter differs from the rest, so a text cut at the wrong place would show it.
    receive("chatMessage", message("Sprat", std::string(limit, 'w') + "W"));
    EXPECT_TRUE(player.findText(std::string(limit, 'w')));
    EXPECT_EQ(cast<ChatMessage>(*player.get<ChatManager>().getMessages().back()).text, std::string(limit, 'w'));

    player.tap("chatMessage");
    player.play(0.7);
    // The text is set on the control itself rather than typed, so the cut is tested on sending,
    // whatever the field does with single keys.
    cast<TextEntry>(player.element("enterMessage/textInput")).setText(std::string(limit, 'a') + "b");
    player.pressKey(host::key::ENTER);
    EXPECT_EQ(lastRequest("clanChatMessage"), R"({"text":")" + std::string(limit, 'a') + R"("})");
}

TEST_F(ClanChat, ShowsWhatOthersWroteAsPlainTextInsideItsBox) {
    replaceChat({message(std::string(40, 'W'), std::string(300, 'W')),
                 message("Чайка 🦀", "<i>{1}</i> 🦀 ago"), Value::map().set("text", "from nobody")});
    EXPECT_TRUE(player.findText(std::string(140, 'W')));
    EXPECT_TRUE(player.findText("<i>{1}</i> 🦀 ago"));
    // Types 0, 6 and 99 have no entry and give no row. With the message that has no sender left
    // out too, two messages and the notice of type 5 make the three rows counted below.
    for (const int type : {0, 6, 99, 5})
        receive("chatSystemMessage",
                Value::map().set("type", type).set("userName", "{1}").set("anotherUserName", "Bo"));
    // A name that looks like a placeholder must stay as it is. Were the names filled in one after
    // the other, "Bo" could land inside the first name.
    EXPECT_TRUE(player.findText("{1} was put ashore by Bo"));
    EXPECT_EQ(list().numChildren(), 3);
    look(player, "chat-odd");
}

TEST_F(ClanChat, EachNoticeHasItsEntryAndAMessageItsAgeAndSender) {
    const auto fabric = player.get<ViewContext>().getObject<ViewKit>()->create<ChatMessageFabric>();
    const std::tuple<int, const char*, const char*, bool> entries[] = {
        {1, "ChatJoinMediator", "chat_clan_join", false},
        {2, "ChatJoinByInviteMediator", "chat_clan_invite", true},
        {3, "ChatJoinAcceptMediator", "chat_clan_accept", true},
        {4, "ChatLeaveMediator", "chat_clan_exit", false},
        {5, "ChatKickMediator", "chat_clan_kick", true},
        {7, "ChatPromoteMediator", "chat_clan_promote", true},
        {8, "ChatDemotedMediator", "chat_clan_demote", true},
        {9, "ChatDemotedBySystemMediator", "chat_clan_autodemot", false},
        {10, "ChatPromotedToLeaderMediator", "chat_clan_autopromote", false},
    };
    // The last field tells whether the notice names a second member besides the one it is about.
    for (const auto& [type, mediator, key, namesAnother] : entries) {
        const ChatEntity* entry = fabric->entryOf(type);
        ASSERT_TRUE(entry) << type;
        EXPECT_EQ(entry->mediator, mediator);
        EXPECT_EQ(entry->textKey, key);
        EXPECT_EQ(entry->namesAnother, namesAnother) << type;
    }
    EXPECT_FALSE(fabric->entryOf(0) || fabric->entryOf(6));

    // Two minutes old or less shows no age; a moment later it does. The player's own name follows the language.
    const Value me = Value::map().set("id", idOf(player)).set("name", "Me").set("status", 4);
    // The sender's id, not the name "Me", makes this row read "You". At 119 s it shows no age; 1.5
    // s later it is 120.5 s old and does, while the other message is still far below two minutes.
    replaceChat({message("Sprat", "Theirs", 0), Value::map().set("sender", me).set("text", "Mine").set("time", 119)});
    EXPECT_EQ(player.findAll("scrollContainer/time").size(), 0u);
    player.play(1.5);
    EXPECT_EQ(player.findAll("scrollContainer/time").size(), 1u);
    const auto names = [&] {
        std::string shown;
        for (const DisplayObject* name : player.findAll("scrollContainer/userName"))
            shown += cast<TextLabel>(*name).text() + ";";
        return shown;
    };
    // Rows are ordered by age and not by arrival: "Mine" came second in the list but is the older
    // one.
    EXPECT_EQ(names(), "You;Sprat;") << "oldest first";
    player.get<LocalizationManager>().setLanguage("ru");
    player.step();
    EXPECT_EQ(names(), "Вы;Sprat;");
    player.get<LocalizationManager>().setLanguage("en");
}

TEST_F(ClanChat, ARequestHasOneRowForAsLongAsItIsOpen) {
    replaceChat({});
    const int card = hold(CardType::COMMON, 5);
    // Two cards asked for and two given by member 9, so this request is complete on arrival.
    const Value served = request(8, card, 2).set("donates", parseJson(R"([{"id": 9, "count": 2}])"));
    for (const Value& unfit : {request(8, 9999, 4), request(8, card, 0)})
        receive("clanCardsRequest", unfit);
    EXPECT_EQ(list().numChildren(), 0);
    // One served already asks to go before the chat listens, and stays until the next word on donations.
    receive("clanCardsRequest", served);
    EXPECT_EQ(list().numChildren(), 1);
    EXPECT_EQ(player.text("donateValue"), "2/2");

    receive("clanCardsRequest", request(8, card, 9));
    // The same member asking again for the same card takes over the open row. The "1/2" after the
    // first gift shows that the later limit of 2 counts, not 9, and that the gifts of the served
    // request are not carried over.
    receive("clanCardsRequest", request(8, card, 2));
    EXPECT_EQ(list().numChildren(), 1);
    const Value gift = Value::map().set("fromId", 9).set("toId", 8).set("cardId", card);
    receive("clanCardsDonate", gift);
    EXPECT_EQ(player.text("donateValue"), "1/2");
    // A freshly built layout gives the bar's full width, against which one card of two must come
    // to half.
    const double full = player.get<ViewContext>()
                            .getObject<ViewKit>()
                            ->build(LayoutEmbeds::CHAT_DONATE_PLACEHOLDER)["progress"]
                            .width();
    EXPECT_NEAR(player.element("progress").width(), full / 2, 0.5);
    // The second gift makes it 2 of 2, and this time the row goes at once.
    receive("clanCardsDonate", gift);
    EXPECT_EQ(list().numChildren(), 0);

    receive("clanCardsRequest", request(8, card, 2));
    // Here "fromId" is the member who asked, whereas in a gift it is the giver.
    receive("clanCardsRequestRemove", Value::map().set("fromId", 8));
    EXPECT_EQ(list().numChildren(), 0);
}

TEST_F(ClanChat, SaysWhyACardCannotBeGiven) {
    // The cases also fix the order of the checks. The player's own request is refused as such
    // although there are no copies either, and an epic card gets its own refusal although the
    // day's gifts are far over the limit.
    const struct {
        int senderId, cardType, copies, givenToday;
        const char* refusal;
    } cases[] = {
        {idOf(player), CardType::COMMON, 0, 0, "chat_donate_error3"},
        {8, CardType::COMMON, 0, 0, "chat_donate_error1"},
        {8, CardType::EPIC, 1, 9999, "chat_donate_error4"},
        {8, CardType::RARE, 1, 9999, "chat_donate_error2"},
    };
    for (const auto& one : cases) {
        // Clears the previous case's row, so the lookups by name below find the row of this case.
        replaceChat({});
        receive("clanCardsRequest", request(one.senderId, hold(one.cardType, one.copies), 4));
        player.get<UserManager>().setDonatedToday(one.givenToday);
        EXPECT_FALSE(player.element("donateContainer").saturated()) << one.refusal;
        EXPECT_EQ(player.text("haveValue"), std::to_string(one.copies));
        EXPECT_EQ(player.text("name"), one.senderId == idOf(player) ? "You" : "Winkle");
        player.tap("donateContainer");
        EXPECT_TRUE(shows(one.refusal)) << one.refusal;
    }
    EXPECT_EQ(lastRequest("clanCardsDonate"), "none");
    // The row left from the last case is a rare card with one copy, held back by the day's count
    // alone, so resetting the count must bring its button back to colour.
    player.get<UserManager>().setDonatedToday(0);
    EXPECT_TRUE(player.element("donateContainer").saturated());
}

TEST_F(ClanChat, ANewArenasLimitCountsAtOnceAndShowsAtTheNextChange) {
    auto& arenas = player.get<ArenaManager>();
    const Ref<ArenaRecord> arena = player.get<ArenaRecordMap>().getByLevel(arenas.level());
    ASSERT_TRUE(arena);
    // The record is changed in place, so the client reads these values. The high daily limit and
    // the three copies below leave the rare card limit as the one reason to refuse.
    arena->maxRareCardsCountDonate = 0;
    arena->maxDonatesSizePerDay = 99;
    replaceChat({});
    receive("clanCardsRequest", request(8, hold(CardType::RARE, 3), 4));
    EXPECT_FALSE(player.element("donateContainer").saturated());

    // As the arena that the rating reaches changes, so does its limit.
    arena->maxRareCardsCountDonate = 5;
    // Setting a field of the record announces nothing, so the change is dispatched by hand.
    arenas.dispatchEventWith(game::Event::CHANGE);
    player.play(0.1);
    EXPECT_FALSE(player.element("donateContainer").saturated()) << "the look waits for a change of counts";
    player.tap("donateContainer");
    player.play(0.3);
    EXPECT_EQ(lastRequest("clanCardsDonate"), R"({"userId":8})") << "a tap reads the new limit";
}

TEST_F(ClanChat, TheRequestButtonCountsItsWaitDownAndIsReadyWithoutOne) {
    auto& designations = player.get<DesignationRecordMap>();
    // A null wait drops its record from the new list, so the client finds no such value at all;
    // other records are passed on with their own value. A dropped record cannot be brought back by
    // a later call, so the call with nulls has to come last.
    const auto setWaits = [&](const char* first, const char* between) {
        RecordList<DesignationRecord> list;
        for (const Ref<DesignationRecord>& one : designations.collection()) {
            const char* value = one->key == DesignationKey::TIME_IN_CLAN_FOR_FIRST_CARDS_REQUEST ? first
                                : one->key == DesignationKey::TIME_BETWEEN_CARDS_REQUESTS        ? between
                                                                                                 : one->value.c_str();
            if (!value) continue;
            one->value = value;
            list.push_back(one);
        }
        designations.parse(list);
        // As if a request had just been made, so the wait between requests runs as well and the
        // order of the two checks can be seen.
        player.get<UserManager>().setTimeFromLastCardsRequest(0);
        player.step();
    };
    // Joined 10 s ago, with a minute to wait: 51 s to go, counted as a whole second is begun.
    step((9.95 - player.get<ClanManager>().timeFromJoinClan()) * 1000);
    setWaits("60", "30");
    EXPECT_FALSE(player.element("requestContainer").saturated());
    const double since = player.get<ClanManager>().timeFromJoinClan();
    ASSERT_NEAR(since, 10, 0.1);
    EXPECT_EQ(player.text("timeValue"), player.get<TimerManager>().formatWith(61 - since));
    EXPECT_THAT(player.text("timeValue"), HasSubstr("51"));
    player.tap("requestContainer");
    EXPECT_TRUE(shows("chat_donate_error5")) << "the first wait is looked at first";

    // The last request is 0 s old here too, yet with no waits defined the button is ready and the
    // window opens.
    setWaits(nullptr, nullptr);
    EXPECT_TRUE(player.element("requestContainer").saturated());
    EXPECT_FALSE(player.find("requestTimeContainer"));
    player.tap("requestContainer");
    player.waitForWindow(WindowId::SELECT_CARD_DONATE);
}

TEST_F(ClanChat, AMouseCanRestOnTheSendButton) {
    Player& desktop = logInAtDesktop();
    join(desktop, clanId);
    showClanPage(desktop);
    desktop.tap("chatMessage");
    desktop.play(0.7);
    desktop.type("Ahoy");
    // The point is taken before the press and used again for the lift, so the lift does not depend
    // on the button still being there.
    const Point button = Player::centreOf(desktop.element("sendMessage"));
    desktop.press(button.x, button.y);
    // The button is held for 0.6 s instead of being tapped; the message must still go out and the
    // entry close after it.
    desktop.play(0.6);
    desktop.lift(button.x, button.y);
    EXPECT_EQ(lastRequest("clanChatMessage"), R"({"text":"Ahoy"})");
    desktop.play(0.7);
    EXPECT_FALSE(desktop.find("enterMessage"));
}

}
}
