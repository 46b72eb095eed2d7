/*
 * Drives the clan page through a simulated player: tests tap, type, hold and swipe by element
 * path, then read back the texts, colours, addresses and sounds, and the last request sent. Data
 * reaches the page in three ways: requests answered by the test server, answers injected with
 * `receive`, and changes made directly to the client's managers. The tests share one fixture,
 * which leaves the player in no clan with the page open. Sounds and requests are recorded
 * cumulatively, so a test takes a count before an action and compares the difference afterwards.
 */
#include "game/clans/ClanJourney.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/DesignationRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/main/ui/clans/ClanMediator.h"
#include "game/view/screens/main/ui/clans/clanCreate/ClanCreateView.h"
#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"
#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchMediator.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "server/world/World.h"
#include "stage/controls/ScrollPane.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"
#include "support/TestLog.h"

namespace tests {
namespace {

// Navigation happens in the constructor, so each test body begins with the clan page open and its
// first second already played.
class ClanPage : public ClanJourney {
protected:
    ClanPage() { showClanPage(player); }

    // The tap gives the field the focus before the keys arrive. It doesn't select or replace a
    // text already there, so a test that needs an empty field clears it first.
    void typeInto(Player::Path path, const std::string& text) {
        player.tap(path);
        player.type(text);
    }

    // Each tap is a separate press and release, so a stepper moves by at most one step per tap.
    // The repeat of a held button is tested with `hold` instead.
    void tapTimes(Player::Path path, int times) {
        for (int i = 0; i < times; ++i)
            player.tap(path);
    }

    // A running total over the whole log, so it only means something as a difference between two
    // calls.
    static std::ptrdiff_t sounds() {
        return std::count_if(logLines().begin(), logLines().end(),
                             [](const std::string& line) { return line.ends_with("] sound_select_item"); });
    }

    // `name` is the text on screen, not the key that goes into the request, so it has to be in the
    // language shown at the time. The last step lets the page take over the choice before the
    // caller reads it.
    void pickRegion(Player::Path button, std::string_view name) {
        player.tap(button);
        player.waitForWindow(WindowId::CLAN_LOCATIONS);
        player.tapText(name);
        player.step();
    }
};

// Level 3 is the threshold: at 2 the tabs are absent, and raising the level on the open page
// brings them without navigating again. Joining and leaving must likewise rebuild the tabs in
// place.
TEST_F(ClanPage, FollowsTheLevelAndTheMembership) {
    player.get<UserManager>().setLevel(2);
    EXPECT_FALSE(player.find("tabBox"));
    EXPECT_TRUE(player.findText("Clans open at level 3"));
    look(player, "page-locked");
    player.get<UserManager>().setLevel(3);
    EXPECT_EQ(player.text("tabBox"), "Clans | Create | Search");
    look(player, "page-list");

    player.tapText("The Jolly Gulls");
    player.waitForWindow(WindowId::CLAN_INFO);
    // The window's data is read rather than its looks, because `goBack` tells which list opened
    // it. A clan found by searching sets it to true.
    const auto shown = player.get<WindowsManager>().getWindow(WindowId::CLAN_INFO)->data<ClanInfoWindowData>();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->goBack) << "the top clans are no way back";
    player.tap("joinButton");
    // The membership changes only when the server has answered, so the tabs can't be checked
    // straight after the tap.
    waitForClan(player);
    player.tap("clanInfo/closeButton");
    EXPECT_EQ(player.text("tabBox"), "Chat | Search");
    EXPECT_EQ(player.text("clanInfoContainer/clanName"), "The Jolly Gulls");
    // A member has two tabs instead of three, so Search moves from the right box to the middle
    // one, which held Create before.
    player.tap("tabMiddleBox");
    EXPECT_TRUE(player.find("searchButtonBox"));
    // States are compared by address: each one is a single shared object, not a value.
    EXPECT_EQ(&player.get<ViewContext>().load<ClanMediator>()->state(), &ClanScreenState::CLAN_SEARCH);

    player.tap("tabLeftBox");
    player.tap("clanInfoContainer/infoButton");
    player.tap("leaveButton");
    waitForClan(player, false);
    player.tap("clanInfo/closeButton");
    EXPECT_TRUE(player.findText("Join a clan!"));
}

TEST_F(ClanPage, EachTabShowsItsSubPageAndEveryUpdateGoesBackToTheFirst) {
    const ClanMediator& page = *player.get<ViewContext>().load<ClanMediator>();
    const ClanView& view = cast<ClanView>(*page.view());
    const auto selections = [] {
        return std::count_if(logLines().begin(), logLines().end(),
                             [](const std::string& line) { return line.ends_with("] sound_select_item"); });
    };
    // Writes the lit looks of the three tabs as digits from left to right, so "010" means that
    // only the middle tab is lit. One comparison thus also catches two tabs lit at once.
    const auto looks = [&] {
        std::string on;
        for (const char* tab : {"tabLeftBox/tabLeftOnBox", "tabMiddleBox/tabMiddleOnBox", "tabRightBox/tabRightOnBox"})
            on += contentLayout(view).at("tabBox")[tab].visible() ? "1" : "0";
        return on;
    };
    EXPECT_EQ(&page.state(), &ClanScreenState::CLAN_LIST);
    struct Step {
        Player::Path tab;
        const ClanScreenState* state;
        const char* looks;
    };
    // The tab that is already selected is selected again.
    for (const auto& [tab, state, on] : {Step{"tabMiddleBox", &ClanScreenState::CLAN_CREATE, "010"},
                                         {"tabRightBox", &ClanScreenState::CLAN_SEARCH, "001"},
                                         {"tabRightBox", &ClanScreenState::CLAN_SEARCH, "001"},
                                         {"tabLeftBox", &ClanScreenState::CLAN_LIST, "100"}}) {
        // Taken anew for each tap, so that the repeated tap on the right tab has to make a sound
        // of its own, even though the state stays the same.
        const auto before = selections();
        player.tap(tab);
        EXPECT_EQ(&page.state(), state) << tab;
        EXPECT_EQ(looks(), on) << tab;
        EXPECT_GT(selections(), before) << tab;
        // The former sub-page must be gone from the box once the next one is in, or the two would
        // lie on top of each other.
        EXPECT_EQ(view.contentBox().numChildren(), 1);
    }

    // A new badge changes no membership, and still returns to the first tab with the sound.
    player.tap("tabRightBox");
    // Counted after the tap on the right tab, so that the only sound in the difference is the one
    // the event causes.
    const auto before = selections();
    // The event is sent by hand with no change to the data behind it. The page must go back to the
    // list on the event alone, without comparing the old and new membership.
    player.get<ClanManager>().dispatchEventWith(ClanEvent::CHANGE_USER_CLAN_INFO);
    EXPECT_EQ(&page.state(), &ClanScreenState::CLAN_LIST);
    EXPECT_EQ(looks(), "100");
    EXPECT_EQ(selections(), before + 1);
    EXPECT_FALSE(page.isUserInClan());
}

TEST_F(ClanPage, TheTopClansRowsAreReusedLastPooledFirstAndFollowOnlyTheirOwnList) {
    auto& clans = player.get<ClanManager>();
    // Replaces the recommended clans with `count` made-up ones, with ids from 100 and names from
    // "Clan 0". The list is set before the event goes out, so that whoever hears the event reads
    // the new rows.
    const auto recommend = [&](int count, std::string_view icon = "", int members = 7) {
        RecordList<ClansListItem> list;
        for (int i = 0; i < count; ++i) {
            const auto clan = make<ClansListItem>();
            clan->id = 100 + i;
            clan->name = "Clan " + std::to_string(i);
            clan->icon = icon;
            clan->membersCount = members;
            list.push_back(clan);
        }
        clans.setClansList(list);
        clans.dispatchEventWith(ClanEvent::CHANGE_CLANS_LIST);
        player.step();
    };
    const auto& box = cast<SpriteBox>(*player.find("spriteBox"));
    recommend(10);
    ASSERT_EQ(box.numChildren(), 11) << "the header and ten rows";
    // Child 0 is the header, so child 4 is the fourth row. Only its address is kept, to recognise
    // the same object later.
    const DisplayObject* fourth = box.children().at(4).get();
    // Going from ten to three takes rows four to ten out of the box. Growing to five then needs
    // two of them back, and the fourth place must get the very row that held it, which makes the
    // pool last in, first out.
    recommend(3);
    EXPECT_EQ(box.numChildren(), 4);
    recommend(5);
    EXPECT_EQ(box.numChildren(), 6);
    EXPECT_EQ(box.children().at(4).get(), fourth) << "the row pooled last comes back first";
    // A returning row must be placed anew: its top is the bottom of the row above plus the gap,
    // not a position left from an earlier list.
    EXPECT_EQ(box.children().at(5)->y(), box.children().at(4)->bounds().bottom() + ClanRowsPage::ROW_GAP);

    recommend(0);
    EXPECT_EQ(box.numChildren(), 1);
    EXPECT_EQ(box.contentHeight(), 265) << "the header alone";

    const Ref<Texture> badge = player.get<ViewContext>().getObject<ViewKit>()->texture("icon_clan_gerb");
    // Fifty is a full clan and 51 is one over. The label writes the number as it comes, "51/50",
    // and an empty icon gives the default badge in both cases.
    for (const int members : {50, 51}) {
        recommend(1, "", members);
        EXPECT_EQ(player.text("spriteBox/count"), std::to_string(members) + "/50");
        EXPECT_EQ(cast<ImageBox>(*player.find("spriteBox/itemBox/clanGerb")).texture(), badge);
    }

    // A search's answer fills the search and leaves the recommended clans as they are.
    player.receive(R"({"clans": {"items": [{"id": 1, "name": "Found"}, {"id": 2, "name": "Found too"}]}})");
    player.step();
    // Still the header and the one row from the last `recommend`. Had the two found clans landed
    // here, there would be three children.
    EXPECT_EQ(box.numChildren(), 2);
    EXPECT_EQ(player.text("spriteBox/name"), "Clan 0");
}

TEST_F(ClanPage, FoundsAClanUnderAProperName) {
    player.tap("tabMiddleBox");
    EXPECT_EQ(player.text("createButton"), "1000");
    look(player, "page-create");
    // Three blanks are long enough but hold no letter, and "Oy" has letters but only two. Both
    // leave the button grey, and tapping it all the same sends nothing.
    for (const char* more : {"   ", "Oy"}) {
        typeInto("inputNameBox/inputText", more);
        player.tap("createButton");
        EXPECT_FALSE(player.element("createButton").saturated());
        EXPECT_EQ(lastRequest("clanCreate"), "none");
    }

    player.tap("inputNameBox/inputText");
    // The caret goes to the end, so the typed text continues "Oy". The whole, "Oysters of the Deep
    // Blue Sea", is cut after 16 characters to "Oysters of the D", as the request shows.
    player.pressKey(host::key::END);
    player.type("sters of the Deep Blue Sea");
    pickRegion("selectLocationBox/buttonBox", "Oceania");
    // Three types in a ring, starting at 0: four steps give 1, 2, 0, 1, hence `joinType` 1 in the
    // request.
    tapTimes("clanTypeBox/buttonRight", 4);
    // Switching the language after the choice shows that the form keeps the region's key and not
    // its label: the label turns Russian while the request still says "oceania".
    player.get<LocalizationManager>().setLanguage("ru");
    EXPECT_EQ(player.text("selectLocationBox/valueLabel"), "Океания");
    player.tap("createButton");
    EXPECT_EQ(lastRequest("clanCreate"), R"({"name":"Oysters of the D","icon":"icon_clan_gerb","joinType":1,)"
                                         R"("requiredRating":0,"location":"oceania","description":""})");
    waitForText(player, "clanInfoContainer/clanName", "Oysters of the D");
    look(player, "chat-empty");
}

TEST_F(ClanPage, TheFoundingFormStepsRoundAndHoldsItsTrophiesInRange) {
    player.tap("tabMiddleBox");
    const auto joinType = [&] { return player.text("clanTypeBox/valueLabel"); };
    const auto typeName = [&](int type) {
        return player.get<LocalizationManager>().localize(std::string(Texts::CLANS_TYPE) + std::to_string(type));
    };
    // Both rounds end on type 0, so the left button starts from the same place as the right one.
    // Its first step, from 0 to 2, is the wrap at the lower end.
    for (const auto& [button, types] :
         {std::pair("clanTypeBox/buttonRight", std::array{1, 2, 0}), {"clanTypeBox/buttonLeft", std::array{2, 1, 0}}})
        for (const int type : types) {
            player.tap(button);
            EXPECT_EQ(joinType(), typeName(type)) << button;
        }

    // Held long enough for the repeat to run into the upper end, so the value must stop at 3000
    // rather than pass it.
    hold(player, "clanPointsBox/buttonRight", 6.5);
    EXPECT_EQ(player.text("clanPointsBox/valueLabel"), "3000");
    EXPECT_FALSE(player.element("clanPointsBox/buttonRight").saturated());
    EXPECT_TRUE(player.element("clanPointsBox/buttonLeft").saturated());
    player.tap("clanPointsBox/buttonRight");
    EXPECT_EQ(player.text("clanPointsBox/valueLabel"), "3000") << "a grey button clamps again";

    // The lengths are the server's.
    auto& name = cast<TextEntry>(player.element("inputNameBox/inputText"));
    const auto& designations = player.get<DesignationRecordMap>();
    // Guards the comparison below: with a missing record, a limit of zero on both sides could
    // match and prove nothing.
    ASSERT_GT(designations.getInt("global", "max_length_clan_name"), 0);
    EXPECT_EQ(name.maxChars(), designations.getInt("global", "max_length_clan_name"));
    EXPECT_EQ(cast<TextEntry>(player.element("inputDescriptionBox/inputText")).maxChars(),
              designations.getInt("global", "max_length_clan_description"));

    // A name written as the hint reads is no name.
    name.setText(player.get<LocalizationManager>().localize(Texts::CLANS_CREATE_CLANNAME_HOLDER));
    // The hint is stored as the field's own text, so the form can tell it from a name only by
    // comparing the two. A player who types exactly the hint is therefore refused as well.
    EXPECT_FALSE(player.element("createButton").saturated());
    player.tap("createButton");
    EXPECT_TRUE(player.findText(player.get<LocalizationManager>().localize(Texts::NAME_ERROR)));
    EXPECT_EQ(lastRequest("clanCreate"), "none");
    // Cleared because `typeInto` adds to what is there.
    name.setText("");

    // Two blanks and a letter make three characters, one more than the refused "Oy". Blanks count
    // towards the length as long as something else is there, and they are sent untrimmed.
    typeInto("inputNameBox/inputText", "  a");
    EXPECT_TRUE(player.element("createButton").saturated());
    player.tap("createButton");
    EXPECT_THAT(lastRequest("clanCreate"), HasSubstr(R"("name":"  a")"));
    EXPECT_THAT(lastRequest("clanCreate"), HasSubstr(R"("requiredRating":3000)"));
}

TEST_F(ClanPage, FoundsNothingWithoutTheGoldAndAtOnceWithJustEnough) {
    // One short of the price of 1000, so the refusal is tested right at its edge.
    server().editAccount(idOf(player), [](server::Account& account) { account.gold = 999; });
    player.tap("tabMiddleBox");
    typeInto("inputNameBox/inputText", "Paupers");
    player.tap("createButton");
    EXPECT_EQ(cast<TextLabel>(player.element("createButton/title")).color(), 0xFF0000u);
    EXPECT_EQ(lastRequest("clanCreate"), "none");

    player.get<WindowsManager>().close(WindowId::BUY_ITEM);
    player.play(0.6);
    // Only the client's count rises to the exact price; the server's account keeps 999. The title
    // must turn white from the update alone, and the test ends at the request without waiting for
    // a clan.
    player.get<ItemManager>().update({make<ItemCount>(ItemType::GOLD, 1000)});
    EXPECT_EQ(cast<TextLabel>(player.element("createButton/title")).color(), 0xFFFFFFu);
    player.tap("createButton");
    EXPECT_THAT(lastRequest("clanCreate"), HasSubstr(R"("name":"Paupers")"));
}

TEST_F(ClanPage, SearchesWithTheFilterOnlyWhileItsPanelIsOpen) {
    player.tap("tabRightBox");
    player.tap("showButtonBox");
    EXPECT_EQ(player.text("advancedSearchOnBox/selectLocationBox/valueLabel"), "Seven Seas") << "not its raw key";
    // The upper bound starts at 50, so 48 taps bring it to 2 and the 49th must change nothing: it
    // stays one above the lower bound's minimum of 1.
    tapTimes("membersBox/toCountBox/buttonLeft", 49);
    EXPECT_EQ(player.text("membersBox"), "Members | 1 | to | 2");
    // Nine steps take the lower bound from 1 to 10 and push the upper one ahead of it to 11. The
    // tap on the left then lowers the upper one to 10, which pushes the lower one back to 9.
    tapTimes("membersBox/fromCountBox/buttonRight", 9);
    player.tap("membersBox/toCountBox/buttonLeft");
    EXPECT_EQ(player.text("membersBox"), "Members | 9 | to | 10");
    player.tap("clanPointsBox/buttonRight");
    player.tap("iCanJoinBox/joinButton");
    player.tap("selectButton");
    player.waitForWindow(WindowId::CLAN_LOCATIONS);
    // Leaving the window by the back key must keep the region as it was, so this comes before a
    // region is really picked.
    player.pressBack();
    player.play(0.5);
    EXPECT_EQ(player.text("advancedSearchOnBox/selectLocationBox/valueLabel"), "Seven Seas") << "nothing was chosen";
    pickRegion("selectButton", "Asia");
    player.tap("searchButtonBox");
    // With the panel open, the whole filter goes along, even with an empty text. The single tap on
    // the trophies shows as 100.
    EXPECT_EQ(lastRequest("clansSearch"), R"({"text":"","advanced":{"minMembers":9,"maxMembers":10,"minRating":100,)"
                                          R"("location":"asia","canJoinOnly":true}})");
    EXPECT_EQ(player.findAll("spriteBox/itemBox").size(), 1u);
    EXPECT_EQ(player.text("spriteBox/name"), "Lantern Bay");

    typeInto("inputBox/inputText", "r");
    look(player, "page-search");
    player.tap("searchButtonBox");
    // The earlier search closed the panel, so `advanced` is null although the values set above are
    // still held.
    EXPECT_EQ(lastRequest("clansSearch"), R"({"text":"r","advanced":null})");
    EXPECT_EQ(player.findAll("spriteBox/itemBox").size(), 5u);
    player.tap("showButtonBox");
    look(player, "page-filter");

    // Lower down, the list still ends where the page does, so that its last row can be reached.
    auto& list = cast<ScrollPane>(player.element("scrollContainer"));
    EXPECT_EQ(list.y(), ClanSearchMediator::ADVANCE_Y);
    // Thirty rows are more than fit under the open panel, so the last one can be reached only if
    // the list's height shrinks by as much as its top moved down.
    Value many = Value::array();
    for (int id = 1; id <= 30; ++id)
        many.push(Value::map().set("id", id).set("name", "Crew " + std::to_string(id)));
    player.receive(toJson(Value::map().set("clans", Value::map().set("items", many))));
    player.step();
    list.setVerticalScrollPosition(list.maxVerticalScrollPosition());
    player.play(0.5);
    // Tapping the last row is the real check: if it lay below the page's edge, the window for clan
    // 30 wouldn't open.
    player.tap(*player.findAll("spriteBox/itemBox").back());
    player.waitForWindow(WindowId::CLAN_INFO);
    EXPECT_EQ(player.get<WindowsManager>().getWindow(WindowId::CLAN_INFO)->data<ClanInfoWindowData>()->id, 30);
    player.pressBack();
    player.play(0.5);

    player.receive(R"({"clans": {"items": []}})");
    EXPECT_FALSE(player.find("spriteBox/itemBox"));
    look(player, "page-none-found");

    player.tap("tabLeftBox");
    // The top clans have kept their own six rows through all the searches.
    EXPECT_EQ(player.findAll("spriteBox/itemBox").size(), 6u);
}

TEST_F(ClanPage, AMemberBoundThatPushesTheOtherStepsItWithItsOwnSound) {
    player.tap("tabRightBox");
    player.tap("showButtonBox");
    // From 50 and 1, 29 steps down and 19 steps up give 21 and 20, so the bounds touch and the
    // next step of either towards the other has to push.
    tapTimes("membersBox/toCountBox/buttonLeft", 29);
    tapTimes("membersBox/fromCountBox/buttonRight", 19);
    EXPECT_EQ(player.text("membersBox"), "Members | 20 | to | 21");

    auto before = sounds();
    // Moves the upper bound away from the lower one, so nothing is pushed and `alone` is what a
    // plain tap costs in sounds. The next tap puts the bound back to 21.
    player.tap("membersBox/toCountBox/buttonRight");
    const auto alone = sounds() - before;
    player.tap("membersBox/toCountBox/buttonLeft");
    before = sounds();
    player.tap("membersBox/fromCountBox/buttonRight");
    EXPECT_EQ(player.text("membersBox"), "Members | 21 | to | 22");
    // Comparing with `alone` keeps the test free of how many sounds a tap makes by itself; the
    // pushed bound adds exactly one.
    EXPECT_EQ(sounds() - before, alone + 1);

    // The filter stays while the panel is closed, and a search closes it.
    player.tap("hideButtonBox");
    player.tap("showButtonBox");
    EXPECT_EQ(player.text("membersBox"), "Members | 21 | to | 22");
    // Tapped twice, so the switch goes on and off again, and the request must carry false.
    player.tap("iCanJoinBox/joinButton");
    player.tap("iCanJoinBox/joinButton");
    EXPECT_EQ(player.text("iCanJoinBox/joinButton"), player.get<LocalizationManager>().localize(Texts::OFF));
    player.tap("searchButtonBox");
    EXPECT_THAT(lastRequest("clansSearch"), HasSubstr(R"("minMembers":21,"maxMembers":22,"minRating":0,)"
                                                      R"("location":"world","canJoinOnly":false)"));
    EXPECT_FALSE(player.find("advancedSearchOnBox"));
    EXPECT_EQ(player.element("scrollContainer").y(), ClanSearchMediator::SIMPLE_Y);

    // The lower bound stops at 49, having pushed the upper one to 50 on its way.
    player.tap("showButtonBox");
    // From 21, 28 taps reach 49 and the last two must change nothing. The upper bound is then at
    // 50, so neither can go further and both right buttons are grey.
    tapTimes("membersBox/fromCountBox/buttonRight", 30);
    EXPECT_EQ(player.text("membersBox"), "Members | 49 | to | 50");
    EXPECT_FALSE(player.element("membersBox/fromCountBox/buttonRight").saturated());
    EXPECT_FALSE(player.element("membersBox/toCountBox/buttonRight").saturated());
}

TEST_F(ClanPage, TheFoundingViewWritesItsLooksBadgeAndPrice) {
    // The view is built on its own, without the page, so what is read back comes from its setters
    // alone.
    const Ref<ClanCreateView> view = player.get<ViewContext>().getObject<ViewKit>()->create<ClanCreateView>();
    view->initialize();
    const Elements box = view->headerBox();
    using View = ClanCreateView;
    // Grey first, then normal, so that the second pass has to undo the first and a setter that
    // does nothing fails.
    for (const auto& [set, path] :
         {std::pair(&View::setClanPointsBoxcountBoxButtonLeft, "clanPointsBox/countBox/buttonLeft"),
          {&View::setClanPointsBoxcountBoxButtonRight, "clanPointsBox/countBox/buttonRight"}})
        for (const bool normal : {false, true}) {
            ((*view).*set)(normal);
            EXPECT_EQ(box[path].saturated(), normal) << path;
        }
    const Ref<Texture> flag = player.get<ViewContext>().getObject<ViewKit>()->texture("badge_3");
    view->setIconClanGerb("badge_3");
    EXPECT_EQ(box.get<ImageBox>("selectBadgeBox/icon_clan_gerb").texture(), flag);
    view->setCreateButtonValue("750");
    EXPECT_EQ(box.text("createButton/title").text(), "750");
    // Compares addresses: the accessors must return the very elements in the layout, since callers
    // listen to them and change them.
    EXPECT_EQ(&view->createButton(), &box["createButton"]);
    EXPECT_EQ(&view->selectBadgeBoxIconClanGerb(), &box["selectBadgeBox/icon_clan_gerb"]);
}

TEST_F(ClanPage, TheSearchViewWritesItsValuesAndLooksAndADisposedPageSearchesNoMore) {
    // A second search page, apart from the one on the screen, so it can be disposed of here
    // without taking the shown page down.
    const Ref<ClanSearchMediator> page = player.get<ViewContext>().getObject<ViewKit>()->create<ClanSearchMediator>();
    page->initialize();
    ClanSearchView& view = page->view();
    using View = ClanSearchView;
    // Pairs each setter with the label it should write, so a setter wired to a neighbouring label
    // fails.
    const struct {
        void (View::*set)(int) const;
        TextLabel& (View::*label)() const;
    } values[] = {
        {&View::setMembersFromCountValueLabel, &View::membersFromCountValueLabel},
        {&View::setMembersToCountValueLabel, &View::membersToCountValueLabel},
        {&View::setClanPointsFromCountValueLabel, &View::clanPointsFromCountValueLabel},
    };
    for (const auto& [set, label] : values) {
        (view.*set)(37);
        EXPECT_EQ((view.*label)().text(), "37");
    }
    const struct {
        void (View::*set)(bool) const;
        DisplayObject& (View::*button)() const;
        Player::Path path;
    } looks[] = {
        {&View::setMembersFromCountButtonLeft, &View::membersFromCountButtonLeft, "membersBox/fromCountBox/buttonLeft"},
        {&View::setMembersFromCountButtonRight, &View::membersFromCountButtonRight,
         "membersBox/fromCountBox/buttonRight"},
        {&View::setMembersToCountButtonLeft, &View::membersToCountButtonLeft, "membersBox/toCountBox/buttonLeft"},
        {&View::setMembersToCountButtonRight, &View::membersToCountButtonRight, "membersBox/toCountBox/buttonRight"},
        {&View::setClanPointsFromCountButtonLeft, &View::clanPointsFromCountButtonLeft,
         "clanPointsBox/fromCountBox/buttonLeft"},
        {&View::setClanPointsFromCountButtonRight, &View::clanPointsFromCountButtonRight,
         "clanPointsBox/fromCountBox/buttonRight"},
    };
    for (const auto& [set, button, path] : looks) {
        // Ties the accessor to its path in the layout first; otherwise a setter and accessor both
        // wired to the same wrong button would pass the check below.
        EXPECT_EQ(&(view.*button)(), &view.advancedSearchOnBox()[path]) << path;
        for (const bool normal : {false, true}) {
            (view.*set)(normal);
            EXPECT_EQ((view.*button)().saturated(), normal) << path;
        }
    }

    view.setInputString("Gulls");
    EXPECT_EQ(view.inputString(), "Gulls");
    const size_t searches = requests("clansSearch").size();
    view.dispatchEventWith(Event::TRIGGERED);
    EXPECT_EQ(lastRequest("clansSearch"), R"({"text":"Gulls","advanced":null})");
    page->dispose();
    // The view outlives the disposal and can still send the event. The total may have grown only
    // by the one search made before, so the page must have stopped listening.
    view.dispatchEventWith(Event::TRIGGERED);
    EXPECT_EQ(requests("clansSearch").size(), searches + 1);
}

TEST_F(ClanPage, TheSearchTextHoldsThePagerAndReadsAsNothingWhenItIsTheHint) {
    const auto page = [&] {
        return cast<MainScreenView>(*player.get<ScreenManager>().getView(ScreenId::MAIN)).currentView()->id();
    };
    // A quick drag 350 to the left, then a second for the pager to settle, so that `page` reads
    // where it came to rest.
    const auto swipe = [&] {
        player.drag(450, 700, 100, 700, 0.2);
        player.play(1);
    };
    player.tap("tabRightBox");
    const std::string hint = player.get<LocalizationManager>().localize(Texts::CLANS_CREATE_CLANNAME_HOLDER);
    EXPECT_EQ(player.text("inputBox/inputText"), hint) << "the hint is the input's own text";
    const auto before = sounds();
    player.tap("inputBox/inputText");
    // The hint must vanish on the tap, or the typed text would be mixed with it.
    EXPECT_EQ(player.text("inputBox/inputText"), "");
    EXPECT_EQ(sounds(), before + 1);
    // The same swipe is made twice: while the text is being edited it must leave the page alone,
    // and after the search it must turn to the next one. The second shows that the gesture itself
    // works.
    swipe();
    EXPECT_EQ(page(), "clan");
    player.type(hint);
    player.tap("searchButtonBox");
    EXPECT_EQ(lastRequest("clansSearch"), R"({"text":"","advanced":null})") << "a text as the hint reads is none";
    swipe();
    EXPECT_EQ(page(), "tv");
}

TEST_F(ClanPage, AFoundClanOpensItsWindowWithTheWayBack) {
    player.tap("tabRightBox");
    // The same clan as in the top list, so the different `goBack` comes from the list it was
    // opened from and not from the clan.
    player.receive(R"({"clans": {"items": [{"id": 3, "name": "The Jolly Gulls"}]}})");
    player.step();
    player.tap("spriteBox/itemBox");
    player.waitForWindow(WindowId::CLAN_INFO);
    const auto shown = player.get<WindowsManager>().getWindow(WindowId::CLAN_INFO)->data<ClanInfoWindowData>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, 3);
    EXPECT_TRUE(shown->goBack);
}

TEST_F(ClanPage, AReusedClanRowKeepsNothingOfItsFormerClan) {
    player.tap("tabRightBox");
    const auto emblemOfRow = [&](size_t index) {
        return cast<ImageBox>(*player.findAll("spriteBox/clanGerb").at(index)).texture();
    };
    // The first clan has a badge and the second none, which gives both emblems for comparison
    // before the rows are reused.
    player.receive(R"({"clans": {"items": [{"id": 1, "name": "Flagged", "icon": "flag_7", "membersCount": 51},
                                            {"id": 2, "name": "Plain"}]}})");
    player.step();
    const Ref<Texture> flag = emblemOfRow(0), plain = emblemOfRow(1);
    // Both must exist, or the comparisons of the textures could pass on nulls.
    ASSERT_TRUE(flag && plain);
    EXPECT_NE(flag, plain);
    EXPECT_EQ(cast<TextLabel>(*player.findAll("spriteBox/count").at(0)).text(), "51/50")
        << "a crowded clan is not capped";

    player.receive(R"({"clans": {"items": [{"id": 3, "name": "Newer", "icon": "badge_of_a_later_version"}]}})");
    player.step();
    EXPECT_EQ(player.text("spriteBox/name"), "Newer");
    // An icon without a texture must fall back to the same emblem as no icon. If the row merely
    // skipped the unknown name, it could still show the flag of its former clan.
    EXPECT_EQ(emblemOfRow(0), plain);
}

}
}
