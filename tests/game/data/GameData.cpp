#include "game/data/GameData.h"

#include "embeds/LayoutEmbeds.h"
#include "game/managers/achievements/AchieveManager.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/battles/JournalManager.h"
#include "game/managers/battles/TVManager.h"
#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/chests/ChestBoxManagerBehaviour.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/offers/OfferInfoManager.h"
#include "game/managers/offers/OfferManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/tops/TopManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/view/ContentView.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/chest/ChestScreen.h"
#include "game/view/screens/openCard/OpenCardScreen.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/WindowsConfiguration.h"

using namespace game;

namespace tests {

namespace {

constexpr const char* LOGGED_IN = R"({"userAuthState":{"state":0}})";

// Event types are matched letter by letter, so the odd spellings must stay as the managers
// dispatch them. A type that is not in this list goes unrecorded, and takeEvents would then be
// empty although something was announced.
constexpr const char* EVENTS =
    "change select initialize ratingChange experienceChange levelChange changeName changeSocialName trainingProgress "
    "donatedTodayCount itemManagerEvent.change itemManagerEvent.change_item countChange cardsChange chestChange "
    "goldChange gemsChange changeUserClanInfo changeClansList changeClansListSearch clanInfo clanRating "
    "invitationsChange invitationsAdd addMessages addMessage clearMessages clanCardsDonate removeCardsDonate "
    "users_chage clans_chage local_users_chage local_clans_chage user_ps_change";

void addWord(std::string& text, const std::string& word) {
    text += (text.empty() ? "" : " ") + word;
}

}

/// Stands in for the new-card screen.
struct CardScreen : OpenCardMediator {
    static void describe(Describe<CardScreen>& type) { type.base<OpenCardMediator>(); }

    void mediate(Object&) override {}
    void unmediate() override {}
    void enqueue(int cardId) override { addWord(*shown, "card " + std::to_string(cardId)); }

    // Points into the fixture and is not owned. It has to be set before the first enqueue, which
    // writes through it.
    std::string* shown = nullptr;
};

/// Stands in for the chest screen.
struct BoxScreen : ChestScreenMediator {
    static void describe(Describe<BoxScreen>& type) { type.base<ChestScreenMediator>(); }

    void mediate(Object&) override {}
    void unmediate() override {}
    void setData(const ChestBox& box) override { addWord(*shown, "box " + std::to_string(box.id)); }

    std::string* shown = nullptr;
};

// The number has no use inside the class; it only gives each window id a mediator type of its own.
// All of them show the layout of the exit window.
template <int Distinct>
struct BlankWindow : WindowMediator {
    // The type of the argument depends on the template parameter, so the compiler needs the word
    // template to read base as a template.
    static void describe(Describe<BlankWindow>& type) { type.template base<WindowMediator>(); }

    void onMediate() override { createWindow(LayoutEmbeds::WINDOW_EXIT); }
};

// Tests quote these numbers, so a change here breaks expectations elsewhere. Some entries are
// irregular on purpose of a check: arenas come in the order 2, 0, 1, the member limit 50.9 is read
// as 50, and the message length is given twice, where the later 120 wins over 16.
const char* const GameData::TABLES = R"({
    "experiencePerLevel": [0, 20, 70],
    "cards": [
        {"id": 3, "deployCost": 4, "requirementArenaLevel": 1, "levels": [{}, {}, {}]},
        {"id": 1, "deployCost": 3, "attackSpeed": 1500, "deployTemplate": [{"x": -50, "y": 2.5}, {"x": 50}],
         "levels": [{}, {"hp": 100, "damage": 120, "duration": 9}, {"hp": 110, "damage": 150, "duration": 8}, {"hp": 120}],
         "icons": [{"name": "card_dps", "icon": "iconDps"}, {"name": "card_speed", "icon": "iconSpeed"},
                   {"name": "card_life_time", "icon": "iconTime"}, {"name": "card_hp", "icon": "iconHp"}]},
        {"id": 2, "deployCost": 4, "levels": [{}, {"damage": 1}, {"damage": 9}], "icons": [{"name": "card_dps"}]},
        {"id": 4, "cardType": 1, "deployCost": 2, "requirementArenaLevel": 1, "levels": [{}, {}, {}]},
        {"id": 5, "cardType": 2, "deployCost": 5},
        {"id": 9, "hide": true, "requirementArenaLevel": 1}],
    "cardsUpgradeRequirements": [{"cardType": 0, "level": 2, "gold": 5, "cardsCount": 2, "experience": 4},
                                 {"cardType": 1, "level": 2, "gold": 50, "cardsCount": 3}],
    "chests": [{"id": 1, "type": 1, "time": 10800}, {"id": 2, "type": 2}],
    "gems": [{"id": 7, "productId": 3, "platformId": 5}, {"id": 8, "productId": 4, "platformId": 1, "paymentType": 2}],
    "golds": [{"id": 1, "price": 60, "count": 1000}],
    "itemsPaid": [{"id": 20, "itemCount": 500, "name": "words", "platformId": 5}],
    "arena": [{"level": 2, "rating": 600, "name": "reef", "maxDonatesSizePerDay": 9}, {"level": 0, "name": "beach"},
              {"level": 1, "rating": 300, "name": "pier", "maxDonatesSizePerDay": 2}],
    "achievements": [
        {"id": 2, "name": "idle", "maxLevel": 1},
        {"id": 1, "name": "wins", "maxLevel": 2, "levels": [
            {"level": 1, "description": "one", "value": 10, "experience": 5, "gems": 1},
            {"level": 2, "description": "two", "value": 20, "experience": 6, "gems": 2}]}],
    "designations": [{"type": "global", "key": "max_clans_members", "value": 50.9},
                     {"type": "global", "key": "max_length_clan_chat_message", "value": "16"},
                     {"type": "global", "key": "max_length_clan_chat_message", "value": "120"}],
    "locations": [{"key": "north", "name": "region_north"}]})";

void GameData::SetUp() {
    start();
    // The tables go first because the profile and later packets refer to them. The closing forget
    // lets each test begin with empty records.
    receive("initialization", TABLES);
    receive("userInfo", R"({"id":7,"name":"Finn","trainingCount":4,"timeFromLastCardsRequest":0})");
    forget();
}

void GameData::start(const TestHostOptions& options) {
    connect(options);
    ASSERT_TRUE(player->playUntil([&] { return get<ViewContext>().initialized(); }));
    send(LOGGED_IN);
    replaceViews();
    watchManagers();
    forget();
}

// The same client lives on, with its managers' state and the listeners on them. It must notice the
// hang-up before it is told to reconnect, or the second wait could end on the old connection.
void GameData::reconnect() {
    peer.hangUp();
    ASSERT_TRUE(player->playUntil([&] { return !get<ISocketConnection>().connected(); }));
    get<ISocketConnection>().reconnect();
    ASSERT_TRUE(player->playUntil([&] { return get<ISocketConnection>().connected(); }));
    // Cleared before the login, so that takeSent afterwards shows what the new login led to.
    forget();
    send(LOGGED_IN);
}

// The payload is pasted in as it stands and must be valid JSON: rating with {"quantity":0} becomes
// {"rating":{"quantity":0}}.
void GameData::receive(std::string_view name, std::string_view payload) const {
    player->receive("{\"" + std::string(name) + "\":" + std::string(payload) + "}");
}

// A request is a map whose first entry is its name and fields. {"selectDeck":{"index":1}} becomes
// selectDeck{"index":1}, while a request with empty fields is reduced to its name.
std::string GameData::takeSent() {
    std::string sent;
    for (const std::string& text : takeRequests()) {
        const Value request = parseJson(text);
        const auto& [name, fields] = request.entries().at(0);
        addWord(sent, name + (fields.size() > 0 ? toJson(fields) : ""));
    }
    return sent;
}

void GameData::forget() {
    takeEvents();
    takeSent();
    takeShown();
}

void GameData::watchManagers() {
    // Several managers dispatch the same type, such as change, so the label is what tells them
    // apart in the record.
    const std::pair<const char*, IEventListener&> managers[] = {
        {"user", get<UserManager>()},
        {"stats", get<StatsManager>()},
        {"items", get<ItemManager>()},
        {"cards", get<CardManager>()},
        {"decks", get<DeckManager>()},
        {"arena", get<ArenaManager>()},
        {"achieve", get<AchieveManager>()},
        {"slots", get<ChestBoxManager>()},
        {"free", get<FreeChestManager>()},
        {"crown", get<CrownChestManager>()},
        {"shop", get<ShopManager>()},
        {"offer", get<OfferManager>()},
        {"offerInfo", get<OfferInfoManager>()},
        {"clan", get<ClanManager>()},
        {"chat", get<ChatManager>()},
        {"top", get<TopManager>()},
        {"tv", get<TVManager>()},
        {"journal", get<JournalManager>()},
    };
    for (const auto& [label, manager] : managers) {
        // The listener outlives this loop, so it holds its own copy of the prefix, for example
        // "cards.", and reaches the record through the fixture.
        const auto note = [this, prefix = std::string(label) + "."](Event& event) {
            addWord(events_, prefix + event.type());
        };
        for (const std::string& type : StringUtil::split(EVENTS, " "))
            manager.addEventListener(type, {this, note});
    }
}

void GameData::replaceViews() {
    ViewContext& views = get<ViewContext>();
    // Both reward screens keep their views and ids; what the screen manager loads for them is the stand-in.
    const Ref<BoxScreen> box = make<BoxScreen>();
    const Ref<CardScreen> card = make<CardScreen>();
    box->shown = card->shown = &shown_;
    views.mediatorContext().map<ChestScreenMediator>().toValue(box);
    views.mediatorContext().map<OpenCardMediator>().toValue(card);

    const auto windows = player->windowsInjector().getObject<WindowsConfiguration>();
    // Tests open these windows only to have them open. The blank mediators ask the server for
    // nothing, so the requests recorded are those of the managers.
    windows->map<BlankWindow<0>, WindowView>(WindowId::BUY_ITEM, WindowType::WINDOWS);
    windows->map<BlankWindow<1>, WindowView>(WindowId::OFFER_POPUP, WindowType::WINDOWS);
    windows->map<BlankWindow<2>, WindowView>(WindowId::PLAYER_PROFILE, WindowType::WINDOWS);
    windows->map<BlankWindow<3>, WindowView>(WindowId::CLAN_INFO, WindowType::WINDOWS);
}

}
