// Every screen, page and window there is, in each language. A missing element or layout is a logged error.

#include "common/injection/InjectionType.h"
#include "game/Texts.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/Codes.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/main/MainScreenId.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/buyItem/BuyItemData.h"
#include "game/view/windows/chestBox/ChestBoxData.h"
#include "game/view/windows/clanEdit/ClanEditWindow.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/common/ConfirmationData.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/shopCard/ShopCardData.h"
#include "game/view/windows/shopChest/ShopChestData.h"
#include "journeys/support/StagedFight.h"
#include "mvc/mediators/MediatorContext.h"
#include "server/world/World.h"
#include "support/Registry.h"

namespace {

using namespace game;
using common::injection::InjectionType;

// Walks a staged client through its windows, tab pages and screens, in two languages and at two
// sizes. The Tour fixture enters the game, sets the language and puts a chest in the account; its
// tests then bring up one place after another and pass it to look, which checks the text, the log
// and the drawing. Windows get their opening data from dataFor, and expectInjected reads the
// members that the injector should have filled. The Wiring tests need no sizes or languages: one
// opens windows with no data, the other asks three injectors about the injection points of the
// registered classes. CHEST serves both as the chest in the account and as the reward of the
// staged fight.
constexpr int CARD = 1, CHEST = 301;

// One parameter of the suite. Its name ends up in the test's name and in the screenshot's file
// name, so two settings must not share one.
struct Setting {
    const char* language;
    host::Size size;

    /// "en_phone", "ru_tablet": a narrow phone's 9:16 or a tablet's 3:4.
    std::string name() const {
        // Compares width to height with 3:4 by cross-multiplying: 576 by 1024 gives 2304 < 3072, a
        // phone, while 768 by 1024 gives 3072 on both sides and so counts as a tablet.
        return std::string(language) + (size.width * 4 < size.height * 3 ? "_phone" : "_tablet");
    }
    // GoogleTest finds this by argument lookup, and PrintToStringParamName builds the test's
    // suffix from it. The output may therefore hold only letters, digits and underscores.
    friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name(); }
};

// Takes the ids from the enum's own registry, so a window declared there joins both tests that
// loop over this without a list to extend here. The pointers are those of the registered
// instances, which is why callers compare addresses.
std::vector<const WindowId*> allWindows() {
    std::vector<const WindowId*> ids;
    for (const common::system::Enum* id : WindowId::getEnums(classOf<WindowId>()))
        ids.push_back(as<WindowId>(id));
    return ids;
}

class Tour : public tests::StagedFight, public testing::WithParamInterface<Setting> {
protected:
    Tour() {
        enter({.size = GetParam().size});
        player->get<LocalizationManager>().setLanguage(GetParam().language);
        // The chest goes in at index 0, the same 0 that dataFor hands to ChestBoxData; without it
        // the chest box would have no chest of this test's choosing to show.
        server().editAccount(player->get<UserManager>().id,
                             [](server::Account& account) { account.chests[0] = {.chestId = CHEST}; });
        player->play(0.5);
    }

    WindowsManager& windows() const { return player->get<WindowsManager>(); }

    // The shared check for whatever is showing. It uses EXPECT, so one bad place is reported by
    // name and the tour goes on to the next.
    void look(std::string_view place) {
        EXPECT_THAT(player->problemsOnScreen(), IsEmpty()) << place;
        EXPECT_FALSE(tests::logged("There is no ")) << place;
        player->screenshot("tour-" + std::string(place) + "-" + GetParam().name());
    }

    // Waits until the screen is there and its transition is over, then plays on for `seconds` so
    // that what is judged is the settled screen.
    void lookAtScreen(std::string_view id, double seconds = 1) {
        player->waitForScreen(id);
        player->play(seconds);
        look(id);
    }

    // Opening data for the windows that take some; null for the others. The whole table is built
    // on each call, so the shop must already have a card and a chest even when another window is
    // asked for: `at` throws on an empty list.
    Ref<WindowData> dataFor(const WindowId& id) const {
        const ShopManager& shop = player->get<ShopManager>();
        const std::pair<const WindowId*, Ref<WindowData>> table[] = {
            {&WindowId::INFO, make<InfoData>(CARD, 1, true)},
            {&WindowId::SHOP_CARD, make<ShopCardData>(shop.cards()->at(0)->id, ShopItemType::CARD)},
            {&WindowId::SHOP_CHEST, make<ShopChestData>(shop.chests().at(0))},
            {&WindowId::BUY_ITEM, make<BuyItemData>(ItemType::GOLD, 4, 100, Listener<>())},
            {&WindowId::CHEST_BOX, make<ChestBoxData>(0)},
            {&WindowId::CLAN_INFO, make<ClanInfoWindowData>(1)},
            {&WindowId::CLAN_EDIT, make<ClanEditorWindowData>()},
            {&WindowId::CONFIRMATION,
             make<ConfirmationData>(Texts::FIGHT_EXIT_UP, Texts::FIGHT_EXIT_TEXT, Texts::YES, Listener<>())},
        };
        // Compares by address, which works because the ids passed in are the static instances
        // themselves.
        for (const auto& [window, data] : table)
            if (window == &id) return data;
        return nullptr;
    }

    // Goes by the object's runtime class, so a window held through a base reference has the points
    // of its real class checked. A failure names class and member.
    void expectInjected(const Object& object) const {
        for (const auto& point : InjectionType::of(Class::of(object)).points())
            EXPECT_FALSE(point.member.readValue(object).isNone())
                << Class::of(object).qualifiedName() << "." << point.name;
    }
};

TEST_P(Tour, Windows) {
    for (const WindowId* id : allWindows()) {
        // These two are met where they arise: the end of a fight in PagesAndScreens, the lost
        // connection below, once the server has stopped.
        if (id == &WindowId::FIGHT_END || id == &WindowId::CONNECTION_LOST) continue;
        if (id == &WindowId::OFFER_POPUP)
            player->receive(R"({"offerInfo": {"timeLeft": 5000, "id": 7, "economy": 60}})");
        // Its leader comes to it from the clan's window, and so with the clan's record.
        if (id == &WindowId::CLAN_EDIT) player->receive(R"({"clanInfo": {"id": 1, "name": "Gull Rock"}})");
        // A message received just above may have opened the window already, and then it must not
        // be opened a second time.
        if (!player->isOpen(*id)) windows().open(*id, dataFor(*id));
        player->waitForWindow(*id);
        player->play(1);
        look(id->toString());
        // Has to come before closeAll, while the window is still there to be read.
        expectInjected(*windows().getWindow(*id));
        windows().closeAll();
    }
    // Comes last because it takes the server away from the client for good; the loss itself must
    // bring up the window, so nothing here opens it.
    stopServer();
    player->waitForWindow(WindowId::CONNECTION_LOST);
    look(WindowId::CONNECTION_LOST.toString());
}

TEST_P(Tour, PagesAndScreens) {
    for (const std::string_view page :
         {MainScreenId::SHOP, MainScreenId::DECK, MainScreenId::CLAN, MainScreenId::TV, MainScreenId::BATTLE}) {
        player->tap("tabBar/" + std::string(page));
        player->play(1.5);
        look("page-" + std::string(page));
    }
    for (const std::string_view screen : {ScreenId::SELECT_LOCATION, ScreenId::ENEMY_SEARCH}) {
        // The injected members are read straight after showScreen returns, before the transition
        // has played.
        expectInjected(*player->get<ScreenManager>().showScreen(screen));
        lookAtScreen(screen);
    }

    stageFight();
    run(4);
    look(ScreenId::BATTLE);
    // Ends the fight by a server event instead of playing it out. The result carries the
    // skirmish's present step and the chest it wins.
    receive("finishBattle",
            Value::map({{"step", skirmish->step()}, {"ratingChange", 30}, {"gold", 22}, {"chestId", CHEST}}));
    // ASSERT, not EXPECT: the steps below close this window and would only fail confusingly
    // without it.
    ASSERT_TRUE(runUntil([&] { return player->isOpen(WindowId::FIGHT_END); }));
    player->play(4);
    look(WindowId::FIGHT_END.toString());
    player->pressBack();
    player->waitForScreen(ScreenId::MAIN);

    // A replay ends in the same window as a fight. The fight's was left with Back, this one is
    // left with its button, so both ways to the main screen are walked.
    stageReplay(20, [&] { skirmish->deploy("crabman_1", BOTTOM, 3.5, 10); });
    lookAtScreen(ScreenId::BATTLE_REPLAY, 4);
    ASSERT_TRUE(runUntil([&] { return player->isOpen(WindowId::FIGHT_END); }));
    player->tap("fightEnd/closeButton");
    player->waitForScreen(ScreenId::MAIN);

    player->receive(R"({"chestBox": {"id": 301, "golds": 50, "cards": [{"id": 19, "count": 1}]}})");
    lookAtScreen(ScreenId::OPEN_CARD, 3);
    // The condition acts as well as asks: it taps the middle of the screen, (288, 512) on the
    // phone, once per frame until the chest's screen appears, so the number of cards to turn over
    // need not be known.
    player->waitFor("the chest", [&] {
        player->tap(GetParam().size.width / 2.0, GetParam().size.height / 2.0);
        return player->get<ScreenManager>().anyScreen(ScreenId::CHEST);
    });
    lookAtScreen(ScreenId::CHEST, 2);
}

constexpr host::Size PHONE = {576, 1024}, TABLET = {768, 1024};
INSTANTIATE_TEST_SUITE_P(InEachLanguage, Tour,
                         testing::Values(Setting{"en", PHONE}, Setting{"ru", PHONE}, Setting{"en", TABLET},
                                         Setting{"ru", TABLET}),
                         testing::PrintToStringParamName());

using Wiring = tests::StagedFight;

TEST_F(Wiring, EveryWindowSurvivesBeingOpenedWithoutData) {
    enter();
    for (const WindowId* id : allWindows()) {
        SCOPED_TRACE(id->toString());
        // These read their data as soon as they open: the layer logs the failure and closes them.
        const bool readsItsData = id == &WindowId::BUY_ITEM || id == &WindowId::CONFIRMATION;
        // Declared outside the `if` so that, once filled, it lasts to the end of the iteration and
        // covers opening, playing, drawing and closing. For the other windows it stays empty, and
        // no error is expected.
        std::optional<tests::ExpectedError> refused;
        if (readsItsData) refused.emplace("followed a reference that is empty");
        player->get<WindowsManager>().open(*id);
        player->play(0.6);
        player->drawFrame();
        player->get<WindowsManager>().closeAll();
    }
}

/// The injector leaves a member empty when nothing is mapped for its class, and says nothing.
TEST_F(Wiring, WhateverAClassAsksForIsMappedInSomeContext) {
    // A fight has to be running, since the third injector below belongs to its location.
    stageFight();
    const IInjector* injectors[] = {&player->get<ViewContext>().mediatorContext().injector(),
                                    &player->windowsInjector(), &location().get<IContext>().injector()};
    std::vector<std::string> unmapped;
    for (const Class* type : tests::allClasses()) {
        for (const auto& point : InjectionType::of(*type).points()) {
            // A command's event is mapped only while the command is made.
            if (point.type->isA(classOf<Event>())) continue;
            // Looks up type and id together, so a mapping of the same class under another id does
            // not count. A provider in one of the three injectors is enough.
            const auto maps = [&](const IInjector* each) { return each->getProvider(*point.type, point.id); };
            if (std::none_of(std::begin(injectors), std::end(injectors), maps))
                unmapped.push_back(type->qualifiedName() + "." + point.name);
        }
    }
    // The misses are gathered first, so a single run names them all.
    EXPECT_THAT(unmapped, IsEmpty());
    EXPECT_THAT(tests::wronglyDescribedBases(), IsEmpty());
    EXPECT_THAT(tests::refusedDescriptions(), IsEmpty());
}

}
