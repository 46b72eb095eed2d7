/*
 * Drives the settings window and the language and name windows reached from it. The fixture opens
 * the settings, and each test taps its way on through visit, which waits for the window it names.
 * The checks compare three sides: what the window shows, what the client's managers hold, and what
 * was sent to the server. The language list is also tested for how it reuses its rows, with
 * records swapped in and put back by the test.
 */
#include "game/managers/user/UserManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/LocalizationRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/windows/language/LanguageWindow.h"
#include "journeys/support/WindowJourney.h"
#include "stage/controls/TextEntry.h"

namespace tests {
namespace {

class Settings : public WindowJourney {
protected:
    Settings() : WindowJourney("settings") { visit("settingsButton", WindowId::SETTINGS); }

    TextEntry& nameInput() { return cast<TextEntry>(player.element("changeName/textInput")); }

    void visit(Player::Path button, const WindowId& window) {
        player.tap(button);
        player.waitForWindow(window);
    }

    // Empties the field first, because it opens with the current name in it and typing would add
    // to that. The tap gives the field the focus before the keys arrive.
    void offerName(const std::string& name) {
        nameInput().setText("");
        player.tap("changeName/textInput");
        player.type(name);
        player.tap("changeName/button");
    }
};

TEST_F(Settings, MusicAndSoundsSwitchAtOnceAndAreKeptByTheServer) {
    SoundManager& sounds = player.get<SoundManager>();
    player.tap("musicButton");
    EXPECT_EQ(player.text("musicButton"), "Off");
    EXPECT_FALSE(player.find("musicButton/backgroundEnabled"));
    // The mute flag is the reverse of the setting: music off means muted, and the effects must not
    // be touched by it.
    EXPECT_TRUE(sounds.music().mute() && !sounds.fx().mute());
    look(player, "main");

    player.tap("effectsButton");
    player.tap("musicButton");
    // The third tap turns the music back on, so the two settings now differ and a mix-up between
    // them would show. Each tap sends both, which makes three requests.
    EXPECT_THAT(lastRequest("settings"), HasSubstr(R"("sounds":false,"music":true)"));
    EXPECT_EQ(requests("settings").size(), 3u);

    // A new connection brings the settings back from the server, so the same pair afterwards shows
    // that they were stored there.
    player.context().getObject<ISocketConnection>()->reconnect();
    player.play(1);
    EXPECT_TRUE(!sounds.music().mute() && sounds.fx().mute());
}

TEST_F(Settings, ALanguageIsPickedFromTheListAndShowsEverywhere) {
    visit("languageButton", WindowId::LANGUAGE_SELECT);
    EXPECT_FALSE(player.find("languageSelect/selection")) << "none was picked in this run";
    player.tapText("Русский");
    // Picking a row is enough: the list closes by itself and the settings come back, already in
    // the new language.
    player.waitForWindow(WindowId::SETTINGS);
    EXPECT_EQ(player.text("settings/languageButton"), "Русский");
    EXPECT_EQ(player.text("settings/musicButtonTitle"), "Музыка");
    EXPECT_THAT(lastRequest("settings"), HasSubstr(R"("language":"ru")"));

    visit("languageButton", WindowId::LANGUAGE_SELECT);
    EXPECT_EQ(player.text("languageSelect/title"), "Choose a language") << "as it was first written";
    EXPECT_EQ(player.findAll("languageSelect/selection").size(), 1u);
    look(player, "language");
    player.tapText("Русский");
    player.waitForWindow(WindowId::SETTINGS);
    player.play(0.1);
    // Still the one request from the first pick: choosing the current language again closes the
    // list and sends nothing.
    EXPECT_EQ(requests("settings").size(), 1u) << "it was the one held";
}

TEST_F(Settings, TheLanguageRowsAreKeptForLaterListsAndDrawnOnlyInSight) {
    auto& languages = player.get<LocalizationRecordMap>();
    // A copy, since parse replaces the collection; it is also what the records are set back to at
    // the end.
    const RecordList<LocalizationRecord> offered = languages.collection();
    RecordList<LocalizationRecord> many = offered;
    // Fills the list up to 14 entries, more than fit in sight. The size goes into the name and the
    // code, which keeps the added ones distinct.
    while (many.size() < 14) {
        const auto more = make<LocalizationRecord>();
        more->name = "Language " + std::to_string(many.size());
        more->language = "x" + std::to_string(many.size());
        many.push_back(more);
    }
    // The records have to be in place before the window opens. The children are returned by value,
    // so a caller's list keeps its rows alive and comparable after the window has dropped them.
    const auto openList = [&](const RecordList<LocalizationRecord>& list) {
        languages.parse(list);
        visit("languageButton", WindowId::LANGUAGE_SELECT);
        return cast<Container>(player.element("languageSelect/scroll/box")).children();
    };
    const auto leave = [&] {
        player.pressBack();
        player.waitForWindow(WindowId::SETTINGS);
    };

    const auto rows = openList(many);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_TRUE(rows.front()->visible());
    EXPECT_FALSE(rows.back()->visible()) << "below the visible range";
    auto& scroll = cast<ScrollPane>(player.element("languageSelect/scroll"));
    // Jumps to the very end; the short play afterwards lets the pane work out again which rows are
    // in sight.
    scroll.setVerticalScrollPosition(scroll.maxVerticalScrollPosition());
    player.play(0.1);
    EXPECT_FALSE(rows.front()->visible()) << "above it now";
    EXPECT_TRUE(rows.back()->visible());
    leave();

    const auto fewer = openList(offered);
    EXPECT_EQ(fewer.size(), offered.size());
    // The shorter list uses the very same row objects, from the first on and in the same order.
    EXPECT_TRUE(std::equal(fewer.begin(), fewer.end(), rows.begin()));
    leave();
    EXPECT_EQ(openList(many), rows) << "the surplus rows come back from the pool";
    leave();
    languages.parse(offered);

    // A row can leave its list and still be filled and put back.
    ViewKit& kit = *player.get<ViewContext>().getObject<ViewKit>();
    const auto row = make<LanguageWindowPlaceholder>(kit.build(LayoutEmbeds::WINDOW_SELECT_LANGUAGE_PLACEHOLDER));
    const auto box = make<Container>();
    box->insert(&row->container());
    row->removeFromContainer();
    EXPECT_EQ(box->numChildren(), 0);
    // A second removal, now without a parent, has to pass without effect.
    row->removeFromContainer();
    EXPECT_FALSE(row->container().parent()) << "nothing happens without a parent";
}

TEST_F(Settings, ANameIsChosenOnceAndShownAsItIs) {
    UserManager& user = player.get<UserManager>();
    // The former name is copied because the manager's own changes below. The new one holds a tag,
    // a placeholder and Cyrillic, to be sent, stored and read back unaltered.
    const std::string former = user.name(), hostile = "<b>{0}</b> Юнга WWWW";
    visit("changeNameButton", WindowId::CHANGE_NAME);
    look(player, "name");
    // Spaces alone count as no name: a message appears and the window stays open until it is left
    // with the back button.
    offerName("   ");
    waitForText(player, "", "Enter a name");
    player.pressBack();
    player.waitForWindow(WindowId::SETTINGS);

    visit("changeNameButton", WindowId::CHANGE_NAME);
    EXPECT_EQ(nameInput().text(), former) << "an abandoned edit is not kept";
    // Once the outer spaces are cut off this is the name already held, so the window closes
    // without a request, and lastRequest answers "none".
    offerName(" " + former + " ");
    player.waitForWindow(WindowId::SETTINGS);
    EXPECT_EQ(lastRequest("changeName"), "none");

    visit("changeNameButton", WindowId::CHANGE_NAME);
    offerName("  " + hostile + " ");
    player.waitForWindow(WindowId::SETTINGS);
    EXPECT_EQ(lastRequest("changeName"), R"({"name":")" + hostile + R"("})");
    // Time for the server's answer, after which the manager has the new name and the button turns
    // grey.
    player.play(0.5);
    EXPECT_EQ(user.name(), hostile);
    EXPECT_FALSE(player.find("settings/name")) << "the window shows no name that could go stale";
    EXPECT_FALSE(player.element("changeNameButton").saturated());
    player.screenshot("settings-renamed");

    // A plain tap and not visit, which would wait for a window that must not open this time.
    player.tap("changeNameButton");
    waitForText(player, "", "You have already chosen your name");
    EXPECT_FALSE(player.isOpen(WindowId::CHANGE_NAME));
}

}
}
