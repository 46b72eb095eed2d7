/*
 * Moves a desktop mouse over buttons, tiles and windows and checks whether each glows, in which
 * colour, and which tooltip it shows. The constructor brings a veteran to the main screen; the
 * single test then goes from page to page, opening what it needs before it hands a table of Hover
 * rows to expectHovers(). Order matters throughout: a table can be checked only while its objects
 * are on the screen with nothing lying over them, so windows are closed and given time to leave
 * before the next stop.
 */
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/battle/BattleScreen.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/main/tab/UITabBarView.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/deck/DeckSections.h"
#include "game/view/screens/main/ui/tv/TvMediator.h"
#include "game/view/windows/WindowMediator.h"
#include "journeys/support/StagedFight.h"
#include "stage/render/Filters.h"

namespace tests {
namespace {

using namespace game;

/// A veteran at a desktop, whose mouse wanders over what the views have registered for it, and over what they have not.
class HoverGlow : public StagedFight {
protected:
    // White is what a row expects unless it says otherwise; green and orange belong to the two
    // buttons of a selected tile.
    static constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00D200, ORANGE = 0xFF8C00;

    // Glow and tooltip are told apart, since an object can have one without the other. The object
    // is held by reference, so it has to live until the table has been checked.
    struct Hover {
        std::string what;
        const DisplayObject& object;
        bool glows;
        /// The key of the tooltip's text; none shows no tooltip.
        const char* toolTip = nullptr;
        uint32_t colour = WHITE;
    };

    // Logs in by hand, since the window that asks for the server stands between the loading and
    // the login. A failure is thrown because Google Test's fatal assertions cannot be used in a
    // constructor.
    HoverGlow() {
        startServer();
        // A desktop asks first which server to play on.
        player = &startClient({.size = {768, 1024}, .profile = host::Profile::Desktop});
        if (!player->waitUntilLoaded()) throw std::runtime_error("the client did not load");
        player->waitForWindow(WindowId::START_DEBUG);
        player->tap("startDebug/button");
        player->waitFor("the login", [&] { return player->get<UserManager>().initialized(); });
        player->play(1.5);
    }

    // The view of the whole main screen, with its tab bar; currentView() on it gives the page that
    // is open, and changes as tabs are tapped.
    MainScreenView& frame() const {
        return cast<MainScreenView>(*player->get<ScreenManager>().getView(ScreenId::MAIN));
    }

    // The window is dereferenced unasked, so it has to be open: call waitForWindow() first.
    const Elements& window(const WindowId& id) const { return player->get<WindowsManager>().getWindow(id)->ui(); }

    /// Moves the mouse onto the middle of each in turn.
    void expectHovers(const std::vector<Hover>& table) const {
        for (const Hover& hover : table) {
            // Only the object right under the pointer is looked up, and not its parents.
            const Point at = Player::centreOf(hover.object);
            // Waits until the hit test answers with this very object, so a window still fading
            // away above it delays the check instead of spoiling it. The point was taken
            // beforehand, so the object itself must already stand in its place.
            player->waitFor("the mouse to reach " + hover.what,
                            [&] { return player->engine().hitTest(at) == &hover.object; });
            player->moveTo(at.x, at.y);
            player->step();
            // Null both for no filter and for a filter of another kind, and either counts as no
            // glow.
            const auto* glow = as<stage::GlowFilter>(hover.object.filter());
            EXPECT_EQ(bool(glow), hover.glows) << hover.what;
            if (glow) EXPECT_EQ(glow->color(), hover.colour) << hover.what;
            // The same words stand for a missing tooltip on both sides, so one comparison catches
            // a wrong text, a tooltip that is missing and one that should not be there.
            const std::string shown = player->find("toolTip") ? player->text("toolTip") : "no tooltip";
            EXPECT_EQ(shown, hover.toolTip ? player->get<LocalizationManager>().localize(hover.toolTip) : "no tooltip")
                << hover.what;
        }
    }
};

TEST_F(HoverGlow, OnlyWhatAViewRegistersGlowsUnderTheMouse) {
    const Elements page = contentLayout(*frame().currentView());
    // The level's number is a "level" too, inside the button.
    const DisplayObject& level = *player->findAll("mainHeader/level").front();
    // The pointer meets the view inside the box and not the box, so the row has to name the first
    // child.
    const auto chestBox = [&](Elements::Path box) -> DisplayObject& { return page.box(box).getChildAt(0); };
    expectHovers({
        {"the profile", page["icon"], true, "profile"},
        {"the settings", page["settingsButton"], true, "settings"},
        {"the leaderboards", page["ratingButton"], true, "top"},
        {"the journal", page["journalButton"], true, "inbox"},
        {"a training", page["testBattleButton"], true, "fight_train"},
        {"the achievements", page["achieveButton"], true, "achievements"},
        {"the trophies", page["ratingContainer"], true, "trophies"},
        {"the arena", page["arena"], true, "arena"},
        {"the full screen", page["fullScreenButton"], true, "fullscreen"},
        {"the free chests", chestBox("freeChests"), true, "chest_free"},
        {"the crown chest", chestBox("crownChest"), true, "chest_crown"},
        {"the start", page["startBattleUserButton"], true},
        {"a chest slot", player->element("slot0"), true},
        {"the experience", level, true, "exp"},
        {"the gold", player->element("mainHeader/gold_button"), true, "gold"},
        {"more gold", player->element("mainHeader/gold/addIcon"), true, "gold_buy"},
        {"the gems", player->element("mainHeader/gems_button"), true, "crystal"},
        {"more gems", player->element("mainHeader/gems/addIcon"), true, "crystal_buy"},
        {"a tab", frame().tabBar()->getTab(MainScreenId::CLAN)->touchContainer(), true},
    });

    player->tap("tabBar/tv");
    // Gives the page time to slide in, as expectHovers() takes each middle at once.
    player->play(1.5);
    const auto& tv = cast<TvView>(*frame().currentView());
    expectHovers({
        {"the arena before", tv.spriteBoxLeft(), true},
        {"the arena after", tv.spriteBoxRight(), true},
    });

    player->tap("tabBar/deck");
    player->play(1.5);
    auto& deck = *player->get<ViewContext>().load<DeckMediator>();
    // One card from the deck at the top and one from the opened cards below. The second is tapped,
    // which brings up the buttons named in the last two rows.
    const CardView &inDeck = *deck.header().cards().begin()[0], &held = *deck.opened().cards().begin()[0];
    player->tap(held.contentView());
    player->play(1.1);
    expectHovers({
        {"a deck button", deck.deckView().buttons()[1]->display(), true},
        {"a deck tile", inDeck.contentView(), true},
        {"a tile's upgrade", player->element("deck/selection/buttons/buttonUpgrade"), true, nullptr, GREEN},
        {"a tile's use", player->element("deck/selection/buttons/buttonUse"), true, nullptr, ORANGE},
    });

    // Leads on to the card's window, whose experience bar has a tooltip and yet no glow.
    player->tap("deck/selection/buttons/buttonUpgrade");
    player->waitForWindow(WindowId::INFO);
    const Elements& info = window(WindowId::INFO);
    expectHovers({
        {"a window's close", info["close"], true, "close"},
        {"the card's experience", info["experience"], false, "exp"},
        {"the upgrade", info["buttonsBox/upgrade"], true},
    });
    player->pressBack();
    // The window needs time to leave before the mouse can reach anything beneath it.
    player->play(1);

    player->get<WindowsManager>().open(WindowId::SELECT_CARD_DONATE);
    player->waitForWindow(WindowId::SELECT_CARD_DONATE);
    expectHovers({{"a card to ask for", *player->findAll("selectCardDonate/content").front(), true}});
    player->pressBack();
    player->play(1);

    // The info is changed before the fight is built from it. The assertion on the close button
    // guards the table below, which would wait in vain for a button that is hidden.
    stageFight([](Value& info) { info.set("type", 1); });
    const Elements& hand = cast<BattleScreenView>(*player->get<ScreenManager>().activeScreen()).deck();
    ASSERT_TRUE(hand["closeButton"].visible());
    // On the battle's hand the same kinds of button neither glow nor show a tooltip, unlike those
    // of the main page.
    expectHovers({
        {"the hand's exit", hand["closeButton"], false},
        {"the hand's settings", hand["left/settingButton"], false},
        {"the hand's full screen", hand["left/fullScreenButton"], false},
    });

    // The exit asks for a confirmation, where the close button is registered for the mouse and the
    // confirming button is not.
    player->tap(hand["closeButton"]);
    player->waitForWindow(WindowId::CONFIRMATION);
    const Elements& confirmation = window(WindowId::CONFIRMATION);
    expectHovers({
        {"a window's close", confirmation["closeButton"], true, "close"},
        {"the confirmation", confirmation["button"], false},
    });
}

}
}
