#include "common/injection/Injector.h"
#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/records/Codes.h"
#include "game/records/LocalizationRecord.h"
#include "game/view/ContentView.h"
#include "game/view/ViewTest.h"
#include "game/view/bubble/BubbleManager.h"
#include "game/view/notifications/BattleNotificationManager.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/notifications/NotificationView.h"
#include "game/view/tooltips/ToolTipManager.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/widgets/LevelView.h"
#include "game/view/widgets/SelectedView.h"
#include "game/view/widgets/Tabs.h"
#include "stage/display/Stage.h"

namespace tests {
namespace {

/// Lays out stand-ins for a layout's elements, 100 x 40 each. Texts are those named "title" or "value".
Elements sketch(Container& root, ViewKit& kit, std::initializer_list<std::string> paths) {
    // The accessor wraps the root while it is still empty and is then used to find each parent, so
    // a parent must come before its children in the list: "tab" first, then "tab/title".
    const Elements ui(&root, kit);
    for (const std::string& path : paths) {
        const size_t slash = path.rfind('/');
        // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // becomes the name.
        const std::string name = path.substr(slash + 1);
        Ref<DisplayObject> element = make<SpriteBox>(100, 40);
        // The last part of the path alone decides, so "tab/title" becomes a text just as "title"
        // does.
        if (name == "title" || name == "value") element = make<TextLabel>(100, 40);
        element->setName(name);
        // A top-level element has the empty path as its parent, which stands for the root.
        ui.get<Container>(slash == path.npos ? "" : path.substr(0, slash)).insert(element);
    }
    return ui;
}

using ViewServices = ViewTest;

/// Counts what a screen's mediator is told.
struct ScreenProbe : IMediator {
    static void describe(Describe<ScreenProbe>& type) { type.base<IMediator>(); }

    void mediate(Object&) override { ++mediated; }
    void unmediate() override {}

    // Stays at 1 when a screen is shown a second time, provided its mediator is kept and not set
    // up again.
    int mediated = 0;
};

// Follows one chain of screen changes. The later expectations on the previous screen and on the
// list of events hold only for exactly this order of requests.
TEST_F(ViewServices, ScreensAnnounceEveryRequestAndLockTouchesWhileTheyFade) {
    auto& screens = player.get<ScreenManager>();
    screens.addScreen("other", make<ContentView>());
    const auto mapped = make<ContentView>();
    screens.map("mapped", mapped, classOf<ScreenProbe>());
    inViews<IMediatorContext>().map<ScreenProbe>().targetProvider(make<ScreenViewProvider>(mapped));
    std::vector<std::string> heard;
    // The prefix tells the two listeners apart in one shared list, so the list also proves which
    // of them was called first.
    const auto hear = [&](const char* where) {
        return EventListener{
            this, [&, where](ScreenEvent& event) { heard.push_back(where + std::string(event.screenId())); }};
    };
    screens.addEventListener(ScreenEvent::CHANGE, hear("own "));
    player.get<IEventDispatcher>().addEventListener(ScreenEvent::CHANGE, hear(""));

    screens.showScreen("other");
    EXPECT_FALSE(player.get<ILayers>().touchable());
    // Locks touches a second time while the change already holds them locked. The end of the fade
    // must still unlock them, so locks are not counted.
    player.get<ILayers>().setTouchable(false);
    player.waitForScreen("other");
    EXPECT_TRUE(player.get<ILayers>().touchable());
    // The failed request leaves no trace: "nowhere" is missing from the events heard, and the
    // previous screen is still the main one two lines below.
    EXPECT_THROW(screens.showScreen("nowhere"), IllegalOperationError);
    EXPECT_EQ(screens.getView("other"), nullptr) << "it was added, not mapped";
    const Ref<IMediator> main = screens.showScreen(screens.previousScreenID());
    // Asking for the screen that is already current returns the same mediator and is announced
    // again, but the previous screen remains "other" and does not become "main".
    EXPECT_EQ(screens.showScreen(ScreenId::MAIN), main);
    EXPECT_EQ(screens.previousScreenID(), "other");
    // Three requests succeeded, and each is heard on the manager first and on the shared bus
    // second.
    EXPECT_THAT(heard, ElementsAre("own other", "other", "own main", "main", "own main", "main"));

    const Ref<IMediator> probe = screens.showScreen("mapped");
    // One match among the ids is enough, and an id may be given as a ScreenId constant or as plain
    // text.
    EXPECT_TRUE(screens.anyScreen(ScreenId::BATTLE, std::string_view("mapped")));
    EXPECT_FALSE(screens.anyScreen(ScreenId::BATTLE, ScreenId::MAIN));
    screens.showScreen(ScreenId::MAIN);
    // Coming back to a mapped screen yields the mediator of the first visit.
    EXPECT_EQ(screens.showScreen("mapped"), probe);
    EXPECT_EQ(probe.as<ScreenProbe>()->mediated, 1);
    EXPECT_EQ(screens.getView("mapped"), mapped.get());
    EXPECT_EQ(screens.activeScreen(), mapped.get());
}

// Language "xx" has the key "n" but not "old", so one change of language shows both a text that
// follows and a text that is kept.
TEST_F(ViewServices, BoundTextsFollowTheLanguageAndKeepWhatItLacks) {
    player.receive(R"({"languages": {"languages": [
        {"name": "A", "language": "en", "texts": [{"id": "n", "value": "{0} gulls"}, {"id": "old", "value": "Old"}]},
        {"name": "B", "language": "xx", "texts": [{"id": "n", "value": "gulls: {0}"}]}]}})");
    auto& texts = player.get<LocalizationManager>();
    const Elements ui = sketch(addTarget({}), inViews<ViewKit>(), {"title", "value", "tab", "tab/title"});
    const auto tab = make<TabButton>("tab", ui.at("tab"));
    // The arguments are stored with the binding, not just used once: the same 3 gives "3 gulls"
    // first and "gulls: 3" after the change.
    ui.bind("title", "n", {3});
    ui.bind("value", "n");
    // Setting a plain text ends the binding made on the line before. The word happens to be a key
    // as well, so a binding that survived would turn it into the pattern for gulls.
    ui.setText("value", "n");
    texts.bind(*tab, "old", "title");
    // Nothing here holds on to this label after the statement, so the change of language below has
    // to cope with a bound object that may be gone.
    texts.bind(*make<TextLabel>(), "n");
    EXPECT_EQ(ui.text("title").text(), "3 gulls");

    // A language can be chosen by its name or by its code. The code "none" matches neither entry,
    // so the choice of "B" stands.
    texts.setName("B");
    texts.setLanguage("none");
    EXPECT_EQ(texts.language(), "xx");
    EXPECT_EQ(ui.text("title").text(), "gulls: 3");
    EXPECT_EQ(ui.text("value").text(), "n");
    EXPECT_EQ(tab->title(), "Old");
}

/// A flag with a title, a text and a tooltip of its own, as the binder sees them.
struct Pennant : EventDispatcher {
    // The binder looks properties up by these names, so a name missing here is a property that it
    // cannot write.
    static void describe(Describe<Pennant>& type) {
        type.base<EventDispatcher>()
            .property("title", &Pennant::title, &Pennant::setTitle)
            .property("text", &Pennant::text, &Pennant::setText)
            .property("toolTip", &Pennant::toolTip, &Pennant::setToolTip);
    }

    std::string title() const { return title_; }
    void setTitle(const std::string& value) { title_ = value; }
    std::string text() const { return text_; }
    void setText(const std::string& value) { text_ = value; }
    std::string toolTip() const { return toolTip_; }
    void setToolTip(const std::string& value) { toolTip_ = value; }

    // The text starts as "mine" so that a write to the wrong property would show.
    std::string title_, text_ = "mine", toolTip_;
};

// Uses a manager that has been given no records yet, then hands it the player's and compares its
// texts with those of the player's own manager.
TEST_F(ViewServices, BeforeAnyLanguageAKeyShowsItselfAndEachBindingWritesOnlyItsProperty) {
    EventDispatcher bus;
    const auto texts = make<LocalizationManager>(bus);
    const auto label = make<TextLabel>();
    texts->bind(*label, "close");
    EXPECT_EQ(label->text(), "close");

    std::vector<std::string> hooks;
    const auto hook = [&](const char* when) {
        // Takes the label by value, since the hook runs after the outer call has returned, and the
        // list by reference, so that both hooks write into the same one.
        return [&, when](Object&, const std::string& key, std::string_view property) {
            hooks.push_back(formatString("{0} {1} {2}", when, key, property));
        };
    };
    const auto flag = make<Pennant>(), tipped = make<Pennant>();
    texts->bind(*flag, "shop", "title", {}, hook("before"), hook("after"));
    // The function wraps the localized text before it is written. It has to be kept with the
    // binding, because it is applied again once a language is set.
    texts->bindToolTip(*tipped, "close", [](const std::string& text) { return "<" + text + ">"; });
    // The label already has its text bound to another key. Bindings are kept apart by property, so
    // this one must not replace the first, which is checked after the language is set.
    texts->bindToolTip(*label, "shop");
    EXPECT_THAT(hooks, ElementsAre("before shop title", "after shop title"));
    EXPECT_EQ(tipped->toolTip_, "<close>");

    // Something with none of the properties is only noted, once for each that it lacks.
    auto& crate = addTarget({}).emplace<SpriteBox>();
    crate.setName("crate");
    texts->bind(crate, "shop", "title");
    // Only the title was asked for, yet the two other properties are looked for and noted as
    // lacking too.
    for (const char* lacked : {"title", "text", "label"})
        EXPECT_TRUE(logged(": crate has not property:" + std::string(lacked))) << lacked;

    texts->update(player.get<LocalizationRecordMap>());
    texts->setLanguage("en");
    EXPECT_EQ(label->text(), player.get<LocalizationManager>().localize("close"));
    // Without this line the check above would also pass if neither manager knew the key, since an
    // unknown key shows itself.
    EXPECT_NE(label->text(), "close");
    EXPECT_EQ(flag->title_, player.get<LocalizationManager>().localize("shop"));
    EXPECT_EQ(flag->text_, "mine") << "the title was named";
    EXPECT_EQ(tipped->toolTip_, "<" + label->text() + ">");
    EXPECT_EQ(tipped->text_, "mine");
}

/// Tells what its page showed when each hook ran.
struct ProbeTab : TabView {
    using TabView::TabView;

    void onSelect() override { heard.push_back(std::string("select ") + seen()); }
    void onUnselect() override { heard.push_back(std::string("unselect ") + seen()); }
    // Visible and touchable must agree. "mixed" gives away a hook that runs while the page is only
    // half switched, which a test of one flag would miss.
    const char* seen() const {
        const ScrollPane& page = scrollContainer();
        return page.visible() && page.touchable() ? "shown" : !page.visible() && !page.touchable() ? "hidden" : "mixed";
    }

    std::vector<std::string> heard;
};

TEST_F(ViewServices, ATabShowsItsPageBeforeItsHookAndAButtonSwitchesOnlyOnATap) {
    auto& page = addTarget({}).emplace<ScrollPane>();
    const auto tab = make<ProbeTab>("players", page);
    EXPECT_FALSE(tab->selected());
    // Five calls but three changes: the repeated true and the repeated false must not run a hook
    // again.
    for (const bool selected : {true, true, false, false, true})
        tab->setSelected(selected);
    EXPECT_THAT(tab->heard, ElementsAre("select shown", "unselect hidden", "select shown"));

    const Elements ui = sketch(addTarget({0, 0, 0, 0}), inViews<ViewKit>(), {"tab", "tab/title"});
    const auto button = make<TabButton>("clans", ui.at("tab"));
    // The tab was made at x 0 with a width of 100, which gives the middle, 50. After the move it
    // covers 200 to 300, but the stored value does not follow.
    ui["tab"].setX(200);
    EXPECT_EQ(button->xSelection(), 50) << "taken where it was made";
    int triggered = 0;
    button->addEventListener(Event::TRIGGERED, {this, [&](Event& event) {
                                                    EXPECT_EQ(event.data().as<TabButton>(), button);
                                                    ++triggered;
                                                }});
    // The finger goes from 220 to 250 and stays on the button throughout, so it is the distance
    // alone that keeps this from being a tap.
    player.press(220, 20);
    player.moveTo(250, 20);
    player.lift(250, 20);
    player.play(0.1);
    EXPECT_EQ(triggered, 0) << "a drag of 30";
    player.tap(230, 20);
    EXPECT_EQ(triggered, 1);
}

// Both listeners append to one string, so it records how often each is told and that the manager's
// own listener comes before the bus.
TEST_F(ViewServices, EveryChangeOfTheTextsIsAnnouncedOnceHereAndOnceOnTheBus) {
    auto& texts = player.get<LocalizationManager>();
    std::string heard;
    texts.addEventListener(LocalizationEvent::CHANGE, {this, [&] { heard += "own "; }});
    player.get<IEventDispatcher>().addEventListener(LocalizationEvent::CHANGE, {this, [&] { heard += "root "; }});
    const auto label = make<TextLabel>();
    texts.bind(*label, "a");
    // A second binding of the same object and property replaces the first. Were both kept, the
    // label might end up as "Anchor".
    texts.bind(*label, "b");
    player.receive(R"({"languages": {"languages": [{"name": "A", "language": "aa", "texts": [
        {"id": "a", "value": "Anchor"}, {"id": "b", "value": "Buoy"}]}]}})");
    texts.setName("A");
    EXPECT_EQ(label->text(), "Buoy") << "only the latest key stays bound";
    // Receiving the data and choosing the name may have announced changes already, and those are
    // not what is counted here.
    heard.clear();

    label->setText("mine");
    // The records are the same as before, yet this still counts as a change: it is announced and
    // overwrites the text set by hand.
    texts.update(player.get<LocalizationRecordMap>());
    EXPECT_EQ(heard, "own root ");
    EXPECT_EQ(label->text(), "Buoy") << "the bindings are applied again";
    texts.unbind(*label);
    label->setText("mine");
    // Naming the language that is already in use is announced as well, but the label, now unbound,
    // keeps its text.
    texts.setName("A");
    EXPECT_EQ(heard, "own root own root ");
    EXPECT_EQ(label->text(), "mine");
}

// The first message starts at 0 s and the second at 1 s, so after the further 1.1 s the first has
// gone while the second is still showing.
TEST_F(ViewServices, NotificationsStackUpwardsAndFadeWhereTheyAre) {
    auto& notifications = player.get<NotificationManager>();
    notifications.notify("first");
    player.play(1);
    notifications.warning(Texts::YES);
    // These references outlive the showing of their messages, which works because the text objects
    // are reused rather than destroyed.
    const DisplayObject &older = *player.findText("first"), &newer = *player.findText("Yes");
    EXPECT_EQ(cast<TextLabel>(newer).color(), 0xFAFF20u);
    EXPECT_EQ(newer.localToGlobal(), (Point{0, 512}));
    // The older message moves up by one row of 70 layout units, which at a scale of 0.375 is
    // 26.25, so it stands at 485.75.
    EXPECT_EQ(older.localToGlobal().y, 512 - 70 * 0.375);
    player.play(1.1);
    EXPECT_EQ(player.findText("first"), nullptr);
    // The newer message does not shift when the older one disappears.
    EXPECT_EQ(newer.localToGlobal().y, 512);
    notifications.error("third");
    // The new message takes over the object that the first one left, so its colour must be set
    // afresh and not carried over.
    EXPECT_EQ(player.findText("third"), &older);
    EXPECT_EQ(cast<TextLabel>(older).color(), 0xFF1010u);

    DisplayObject& view = player.get<INotificationView>().view();
    player.get<INotificationView>().resize(1080, 2400);
    // The layout is fitted to the width: 1080 / 1536 = 0.703125. Its height of 2048 then takes
    // 1440 of the 2400, and half of the remaining 960 puts it at y 480.
    EXPECT_EQ(view.scale(), 0.703125);
    EXPECT_EQ(view.position(), (Point{0, 480}));
    EXPECT_FALSE(view.touchable());
}

/// Builds the layouts without the notification's shadow.
struct ShadowlessLayouts : IUIBuilderFactory {
    explicit ShadowlessLayouts(IUIBuilderFactory& layouts) : layouts(layouts) {}

    // Lets the real factory build the tree and then cuts one element out, so everything but the
    // shadow is as in the real layout.
    Ref<Container> createByLayout(const LayoutReference& layout) override {
        const Ref<Container> tree = layouts->createByLayout(layout);
        DisplayListUtils::getByName(*tree, "itemBox/shadow")->cutFromParent();
        return tree;
    }
    void disposeLayout(const Ref<DisplayObject>& tree) override { layouts->disposeLayout(tree); }

    // Held weakly, so the wrapper does not keep the real factory alive. The factory must outlive
    // every call that is forwarded to it.
    Weak<IUIBuilderFactory> layouts;
};

TEST_F(ViewServices, ANotificationShowsItsTextOverItsShadowOrAloneWhereTheLayoutHasNone) {
    auto& layouts = player.get<IUIBuilderFactory>();
    for (const bool shadowed : {true, false}) {
        // A child injector per pass: it takes from the player's injector whatever it does not map
        // itself, and a mapping made on it does not reach the player or the next pass.
        common::injection::Injector injector(&player.context().injector());
        if (!shadowed) injector.map<IUIBuilderFactory>().toValue(make<ShadowlessLayouts>(layouts));
        const auto view = make<NotificationView>();
        // The view is made by hand, so it gets the layout factory only here. Injection has to come
        // after the mapping above and before the first message.
        injector.inject(*view);
        view->notify("plain");
        const auto& band = cast<Container>(view->getChildAt(0));
        const TextLabel& text = *DisplayListUtils::getTextField(band, "itemBox/text");
        EXPECT_EQ(text.text(), "plain");
        EXPECT_EQ(text.color(), 0xFFFFFFu);
        const TextLabel* shadow = DisplayListUtils::getTextField(band, "itemBox/shadow");
        if (!shadowed) {
            EXPECT_EQ(shadow, nullptr);
            // The checks that follow dereference the shadow, which is null in this pass.
            continue;
        }
        EXPECT_EQ(shadow->text(), "plain");
        EXPECT_EQ(shadow->color(), 0u);
        EXPECT_FALSE(DisplayListUtils::getSprite(band, "itemBox")->getChildAt(1).visible()) << "the black band";
    }
}

TEST_F(ViewServices, ABannerRunsItsFollowUpOnceUnlessItIsCutShort) {
    using Banner = BattleNotificationType;
    auto& banners = player.get<BattleNotificationManager>();
    SpriteBox &players = addTarget({}), &fight = addTarget({});
    int fights = 0;
    // Showing the next banner from the callback chains the two: the fight banner starts when the
    // players banner has run its time.
    banners.map(Banner::PLAYERS, players, 1, {this, [&] { banners.show(Banner::FIGHT); }});
    // Compares addresses, so the callback must be handed the very constant that was mapped and not
    // a copy of it.
    banners.map(Banner::FIGHT, fight, 1, {this, [&](const Banner& type) { fights += &type == &Banner::FIGHT; }});
    EXPECT_EQ(banners.getByType(Banner::TIME_COUNTER), nullptr);
    // A type without a mapping is ignored, and no tween is started on either box.
    banners.show(Banner::TIME_COUNTER);
    EXPECT_FALSE(stage::mainClock().containsTweens(players) || stage::mainClock().containsTweens(fight));
    banners.show(Banner::PLAYERS);
    player.play(0.5);
    // Starts the banner again halfway through its second. The interrupted showing must not run its
    // follow-up, and the 3 s that come next leave room for both banners, one after the other.
    banners.show(Banner::PLAYERS);
    player.play(3);
    EXPECT_EQ(fights, 1);

    banners.show(Banner::FIGHT);
    EXPECT_TRUE(fight.visible());
    // Moving on hides the current banner at once and drops its follow-up, so the count is still 1
    // two seconds later.
    banners.next();
    EXPECT_FALSE(fight.visible());
    player.play(2);
    EXPECT_EQ(fights, 1);

    int counted = 0;
    // The same box now serves another type with a time of 0.8 s, which ends inside the 0.85 s
    // played below.
    banners.map(Banner::TIME_COUNTER, fight, 0.8, {this, [&] { ++counted; }});
    for (int second = 0; second < 3; ++second) {
        banners.show(Banner::TIME_COUNTER);
        // Each showing has to restore the full alpha, whatever the fade of the one before left
        // behind.
        EXPECT_EQ(fight.alpha(), 1);
        player.play(0.85);
        EXPECT_FALSE(fight.visible()) << "each second's banner is gone before the next";
        player.play(0.15);
    }
    EXPECT_EQ(counted, 3);
}

TEST_F(ViewServices, TheBubbleStaysOnTheStageUntilAPressBesideIt) {
    // The sound is recognised by its line in the log. Lines from before the test may be there as
    // well, so closeSounds subtracts the count taken at the start.
    const auto soundsSoFar = [] {
        const auto& lines = logLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.ends_with("[play] sound_select_item"); });
    };
    const auto before = soundsSoFar();
    const auto closeSounds = [&] { return soundsSoFar() - before; };
    // The counters live in content at the canvas's scale.
    const Stage& stage = player.engine().stage();
    const double scale = stage.stageHeight() / 2048.0;
    SpriteBox& content = addTarget({0, 0, 0, 0});
    content.setScale(scale);
    // Takes a rectangle in stage units and divides by the scale, which the parent then applies
    // again. With a stage 1024 high the scale is 0.5, so x 540 is set as 1080 and shows at 540.
    const auto counter = [&](Rect where) -> DisplayObject& {
        auto& target = content.emplace<SpriteBox>(where.width / scale, where.height / scale);
        target.setPosition(where.x / scale, where.y / scale);
        return target;
    };
    const auto backgroundParts = [&] { return cast<Container>(player.element("bubble/background")).numChildren(); };
    auto& bubbles = inViews<BubbleManager>();

    bubbles.show(counter({540, 100, 30, 30}), "A few words about gold");
    Rect bubble = player.element("bubble").bounds();
    // Centred under this counter, the bubble would reach past the right edge, so it is pushed back
    // to end 10 before it.
    EXPECT_DOUBLE_EQ(bubble.right(), stage.stageWidth() - 10);
    EXPECT_EQ(bubble.y, 100 + 10 + 30);
    // Shown while the first bubble is still open. The new one takes its place, and the press below
    // must make one sound, not two.
    bubbles.show(counter({100, 300, 80, 40}), "Gems");
    bubble = player.element("bubble").bounds();
    EXPECT_DOUBLE_EQ(bubble.center().x, 140) << "centred under the second counter";
    EXPECT_EQ(bubble.y, 300 + 10 + 40);
    const int withText = backgroundParts();
    // A press on the bubble itself neither closes it nor makes a sound.
    player.tap("bubble");
    EXPECT_NE(player.find("bubble"), nullptr);
    EXPECT_EQ(closeSounds(), 0);
    player.press(300, 900);
    EXPECT_EQ(player.find("bubble"), nullptr);
    EXPECT_EQ(closeSounds(), 1) << "one watch for both bubbles";

    // The lone "<" does not parse as markup. The bubble still opens, with one background part
    // fewer than when it has a text.
    bubbles.show(counter({0, 0, 30, 30}), "a < b");
    EXPECT_EQ(backgroundParts(), withText - 1) << "markup that cannot be read shows no text";
    // The resize removes the bubble but leaves the watch for presses running, so the first press
    // afterwards still makes the closing sound and the second one does not.
    player.window().resize({250, stage.stageHeight()});
    player.play(0.1);
    EXPECT_EQ(player.find("bubble"), nullptr);
    EXPECT_EQ(closeSounds(), 1) << "a resize closes it silently";
    player.press(120, 900);
    player.press(120, 900);
    EXPECT_EQ(closeSounds(), 2) << "the next press still ends the watch, once";

    bubbles.show(counter({0, 0, 30, 30}), "Wins raise the rating and losses lower it, arena by arena");
    bubble = player.element("bubble").bounds();
    // On a stage of 250 both margins cannot be kept. The right one wins, ending the bubble at 240,
    // and its left side runs over.
    EXPECT_DOUBLE_EQ(bubble.right(), 250 - 10) << "wider than the stage";
    EXPECT_LT(bubble.x, 10);
}

TEST_F(ViewServices, AContainerHasOneSpinnerWhichCanBeCalledBackAndIsReused) {
    auto& waiting = inViews<WaitingManager>();
    SpriteBox &first = addTarget({0, 0, 200, 200}), &second = addTarget({}), &third = addTarget({});
    // Hiding where nothing is shown must be harmless.
    waiting.hideWait(first);
    waiting.showWait(first);
    waiting.showWait(first);
    EXPECT_EQ(first.numChildren(), 1);
    // Kept as a pointer so that later steps can tell whether the same spinner comes back from the
    // pool.
    const DisplayObject* spinner = &first.getChildAt(0);
    EXPECT_EQ(spinner->bounds(), (Rect{100 - 48.5 / 2, 100 - 53.0 / 2, 48.5, 53})) << "half its layout's size";
    // A window's root is scaled by the canvas; the spinner stands in the middle of what it shows.
    SpriteBox& scaled = addTarget({0, 0, 200, 200});
    scaled.setScale(0.5);
    waiting.showWait(scaled);
    EXPECT_EQ(scaled.getChildAt(0).bounds().center(), (Point{100, 100}));
    waiting.hideWait(scaled);
    waiting.hideWait(first);
    player.play(0.5);
    // Showing again during the fade must cancel the removal too. Otherwise the spinner would
    // vanish within the 2 s played next.
    waiting.showWait(first);
    player.play(2);
    EXPECT_EQ(first.numChildren(), 1) << "called back while it faded out";

    // Shown or fading, it takes the touches that land on it; once it has gone, what lies under it does.
    Stage& stage = player.engine().stage();
    const Point middle = first.localToGlobal({100, 100});
    const auto spinnerTakes = [&] { return cast<Container>(*spinner).contains(stage.hitTest(middle)); };
    EXPECT_TRUE(spinnerTakes());
    waiting.hideWait(first);
    player.play(0.5);
    // A second hide during the fade must not release the spinner twice. If it did, the pool would
    // hand the same one to both boxes below.
    waiting.hideWait(first);
    EXPECT_TRUE(spinnerTakes()) << "while it fades out";
    player.play(1.1);
    EXPECT_EQ(first.numChildren(), 0);
    EXPECT_EQ(stage.hitTest(middle), &first);
    waiting.showWait(second);
    waiting.showWait(third);
    EXPECT_EQ(&second.getChildAt(0), spinner) << "the released one is reused";
    EXPECT_NE(&third.getChildAt(0), spinner) << "and was pooled once";

    waiting.showProgress(first, 0.5);
    const FrameClip& clip = *DisplayListUtils::getFrameClip(cast<Container>(first.getChildAt(0)), "root/progress");
    const int shown = clip.currentFrame();
    player.play(0.3);
    EXPECT_NE(clip.currentFrame(), shown) << "the first call only spins";
    // From the second call on, the clip is set to the frame for the given share and stops there:
    // 0.5 gives half of its frames, unchanged 0.3 s later.
    waiting.showProgress(first, 0.5);
    EXPECT_EQ(clip.currentFrame(), clip.numFrames() / 2);
    player.play(0.3);
    EXPECT_EQ(clip.currentFrame(), clip.numFrames() / 2);
}

TEST_F(ViewServices, ALevelBarFillsAndForgetsItsAnimationForTheNextCard) {
    const Elements ui =
        sketch(addTarget({}), inViews<ViewKit>(),
               {"rare", "epic", "legendary", "title", "value", "icon", "iconComplete", "bar", "barComplete"});
    const auto level = make<LevelView>(ui, inViews<Juggler>());
    level->setAddProgress(8, 4, 10, true);
    // The delay is set after the animation was asked for and still applies: at 0.9 s the text
    // reads 8, and at 2.1 s the 4 have been added.
    level->setDelay(1);
    player.play(0.9);
    EXPECT_EQ(ui.text("value").text(), "8/10");
    player.play(1.2);
    EXPECT_EQ(ui.text("value").text(), "12/10");
    EXPECT_DOUBLE_EQ(ui["barComplete"].width(), 100);
    EXPECT_FALSE(ui["bar"].visible());

    // The bar passes its target before it settles, while the icon pulses out and back twice.
    level->setAddProgress(3, 4, 10, true);
    EXPECT_EQ(ui.text("value").text(), "3/10");
    // The icon is at its largest after 0.25 s, so the delay of 1 s from the previous card is no
    // longer in force.
    player.play(0.25);
    EXPECT_NEAR(ui["icon"].scale(), 1.5, 0.05);
    player.play(0.25);
    EXPECT_NEAR(ui["icon"].scale(), 1, 0.05);
    double highest = 0;
    // Samples the second half-second in steps of 0.05, since the overshoot beyond 3 + 4 = 7 is
    // brief and a single look could miss it.
    for (int i = 0; i < 10; ++i) {
        player.play(0.05);
        highest = std::max(highest, level->currentValue());
    }
    EXPECT_GT(highest, 7);
    player.play(0.5);
    EXPECT_EQ(level->currentValue(), 7);
    EXPECT_EQ(ui["icon"].scale(), 1);

    level->setProgress(1, 2, true, true);
    player.play(0.1);
    // A plain value arrives 0.1 s into an animation and must stop it. Otherwise the old tweens
    // would go on moving the bar and the icon during the next second.
    level->setProgress(7, 10);
    player.play(1);
    EXPECT_DOUBLE_EQ(ui["bar"].width(), 70);
    EXPECT_EQ(ui["icon"].scale(), 1);

    // A value above the maximum fills the bar without running past it, while the text still shows
    // the real numbers.
    level->setProgress(12, 10);
    EXPECT_DOUBLE_EQ(ui["barComplete"].width(), 100) << "12 of 12";
    EXPECT_TRUE(ui["iconComplete"].visible());
    EXPECT_EQ(ui.text("value").text(), "12/10");
    // With a maximum of 0 there is no share to compute. The progress is 0 and the bar is empty,
    // even though the value is 5.
    level->setProgress(5, 0);
    EXPECT_EQ(level->progress(), 0);
    EXPECT_DOUBLE_EQ(ui["barComplete"].width(), 0);

    level->setCardType(CardType::EPIC);
    EXPECT_TRUE(ui["epic"].visible());
    // The common type has no element of its own in the sketch, so switching to it just hides the
    // former one and recolours the title.
    level->setCardType(CardType::COMMON);
    EXPECT_FALSE(ui["epic"].visible());
    EXPECT_EQ(ui.text("title").color(), CardType::getColor(CardType::COMMON));
}

TEST_F(ViewServices, ACardsButtonsStackInTheirOrder) {
    const std::string upgrade = "buttons/buttonUpgrade";
    const Elements ui =
        sketch(addTarget({}), inViews<ViewKit>(),
               {"background", "buttons", "buttons/buttonUse", "buttons/buttonUse/title", "buttons/buttonInfo",
                "buttons/buttonInfo/title", upgrade, upgrade + "/layout", upgrade + "/layout/title",
                upgrade + "/layout/layout", upgrade + "/layout/layout/title"});
    const auto panel = make<SelectedView>(ui);
    std::vector<std::string> heard;
    for (const std::string_view type : {Event::OPEN, Event::SELECT})
        panel->addEventListener(type, {this, [&](Event& event) { heard.push_back(event.type()); }});
    // Shows the use and upgrade buttons with 100 gold against a price of 250, which turns the
    // price red.
    panel->setButtons(false, true, true, 100, 250);
    // Must not be heard as a "select" event, which would then stand first in the list below.
    panel->select();
    // The upgrade button comes first with its height of 40, and a gap of 5 puts the next one at
    // 45. Together they take 40 + 5 + 40 = 85, and the background adds 45.
    EXPECT_EQ(panel->useButton().y(), 45);
    EXPECT_DOUBLE_EQ(ui["background"].height(), 85 + 45);
    EXPECT_EQ(ui.text(upgrade + "/layout/layout/title").color(), 0xFF0000u);
    player.tap(panel->upgradeButton());
    player.tap(panel->useButton());
    EXPECT_THAT(heard, ElementsAre("open", "select"));

    panel->setButtons(true, false, false, 0, 0);
    // A single button takes its 40 without a gap after it.
    EXPECT_EQ(ui["buttons"].height(), 40);
    EXPECT_EQ(DisplayListUtils::getTextField(panel->upgradeButton(), "layout/layout/title")->color(), 0xFFFFFFu)
        << "a price within the gold held";
}

TEST_F(ViewServices, AMouseBringsAGlowAndATooltipThatStaysOnTheStage) {
    SpriteBox &left = addTarget({0, 0, 100, 100}), &corner = addTarget({500, 950, 76, 74});
    auto& toolTips = inViews<ToolTipManager>();
    // Counts how often the text is made. "Close1" below means that the function ran a second time,
    // so a tooltip's text is made anew and not cached.
    int frames = 0;
    toolTips.bind(left);
    toolTips.bind(
        corner, Texts::CLOSE, [&](const std::string& text) { return text + toText(frames++); }, true, false);
    player.moveTo(50, 50);
    EXPECT_EQ(left.filter(), nullptr) << "a phone has no mouse";

    toolTips.startListen();
    // Listening starts without looking at where the pointer already is, so the pointer is moved by
    // one pixel to be noticed.
    player.moveTo(51, 50);
    EXPECT_NE(left.filter(), nullptr);
    EXPECT_EQ(player.find("toolTip"), nullptr);
    player.moveTo(570, 1020);
    player.step();
    player.moveTo(570, 1021);
    EXPECT_FALSE(left.filter() || corner.filter());
    EXPECT_EQ(player.text("toolTip"), "Close1");
    const DisplayObject& toolTip = player.element("toolTip");
    // To the right of the pointer there are just 6 units left and below it 3, so the tooltip goes
    // to the other side on both axes, 10 away: 570 - 10 and 1021 - 10.
    EXPECT_DOUBLE_EQ(toolTip.bounds().right(), 560) << "left of the pointer";
    EXPECT_DOUBLE_EQ(toolTip.bounds().bottom(), 1011) << "above it";
    EXPECT_EQ(toolTip.scale(), 0.5) << "a stage 1024 high";
    player.screenshot("tooltip");
    player.engine().nativeStage().dispatchEventWith(NativeStage::MOUSE_LEAVE);
    EXPECT_EQ(player.find("toolTip"), nullptr) << "the pointer left the window";

    player.moveTo(50, 50);
    EXPECT_NE(left.filter(), nullptr);
    player.window().resize({1536, 2048});
    player.play(0.1);
    player.moveTo(510, 960);
    // The object found before the pointer left is still the one in use. It is hidden and shown
    // again, so its scale has to be brought up to date after a resize.
    EXPECT_EQ(toolTip.scale(), 1) << "refitted to the new stage";
    EXPECT_EQ((Point{toolTip.bounds().x, toolTip.bounds().y}), (Point{520, 970})) << "below right of the pointer";
    player.moveTo(50, 50);
    EXPECT_EQ(player.find("toolTip"), nullptr);
}

}
}
