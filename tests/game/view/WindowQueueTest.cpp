/*
 * Drives the windows manager of a logged-in client and checks three things after each step: which
 * views are really on the layer, what the manager reports, and which events it sent. WindowQueue
 * replaces the mediators of three ids with blank ones on a single layer, so that they share a
 * queue and do just what the Errand passed as their data tells them. Tests on WindowTable leave
 * the client's own table as it is at first, and look at its rows, its view classes and its errors.
 * The order of open, back and close calls in each test matters, as each call works on the queue
 * that the former ones left.
 */
#include "common/system/Enum.h"
#include "common/system/errors/Errors.h"
#include "game/managers/windows/WindowLayerController.h"
#include "game/view/Content.h"
#include "game/view/ViewTest.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/WindowsConfiguration.h"
#include "game/view/windows/ask/AskWindows.h"
#include "game/view/windows/common/ConfirmationWindow.h"
#include "game/view/windows/settings/SettingsWindow.h"
#include "mvc/mediators/MediatorContext.h"
#include "stage/display/Stage.h"

namespace tests {

/// A window that does as its data says when it opens, and when it closes.
struct Errand : WindowData {
    using Task = std::function<void(WindowMediator&)>;
    // Either task may be null. Blank tests the function before calling it, so an errand can act on
    // opening alone, on closing alone, or on both.
    explicit Errand(Task task, Task onLeaving = nullptr) : run(std::move(task)), leave(std::move(onLeaving)) {}
    Task run, leave;
};

// The number serves just to make distinct classes, since the table maps each id to a mediator
// class of its own. Blank<3> is left out of the fixture's mapping, for tests that need a further
// class.
template <int Number>
struct Blank : WindowMediator {
    // The word template is needed because the type of the parameter depends on Number; without it
    // the compiler would read the < as a comparison.
    static void describe(Describe<Blank>& type) { type.template base<WindowMediator>(); }

    // All blanks use one layout, so tests can tap the same element names, such as closeButton,
    // under whichever window id is open.
    void onMediate() override { createWindow(LayoutEmbeds::WINDOW_CONFIRMATION); }
    void onOpen() override {
        // The errand is null for a window opened without data, or with a plain WindowData as in
        // the chain test; such a window simply opens.
        if (const auto errand = data<Errand>(); errand && errand->run) errand->run(*this);
    }
    void onClose() override {
        if (const auto errand = data<Errand>(); errand && errand->leave) errand->leave(*this);
    }
};

namespace {

// References, not copies: the tests compare ids by address, as in getCurrentId(...) == &TOP, and a
// copy would have an address of its own.
const WindowId &TOP = WindowId::TOP, &PROFILE = WindowId::PLAYER_PROFILE, &INFO = WindowId::INFO;

class WindowQueue : public ViewTest {
protected:
    // The base class has logged in and the member windows is set before this body runs, so the
    // client's table is there to be changed. Mapping an id again replaces its row.
    WindowQueue() {
        auto& table = *player.windowsInjector().getObject<WindowsConfiguration>();
        table.map<Blank<0>, WindowView>(TOP, WindowType::WINDOWS);
        table.map<Blank<1>, WindowView>(PROFILE, WindowType::WINDOWS);
        table.map<Blank<2>, WindowView>(INFO, WindowType::WINDOWS);
        for (const std::string_view type : {WindowEvent::OPENED, WindowEvent::CLOSED, WindowEvent::CLOSED_ALL})
            windows.addEventListener(type, {this, &WindowQueue::note});
    }

    void note(WindowEvent& event) {
        // Keeps what follows the first dot of the event type. If there is no dot, find gives npos,
        // npos + 1 wraps round to 0, and the whole type is kept.
        const std::string what = event.type().substr(event.type().find('.') + 1);
        // An event about no single window has a null id and is noted by its bare name, as
        // "closedAll" is.
        events.push_back(event.windowId() ? what + " " + event.windowId()->toString() : what);
    }

    // Names the layer's current window as the one to return to, so that back leads there. If no
    // window is current, nothing is recorded and there is no way back.
    void openFromCurrent(const WindowId& id, Ref<WindowData> data = nullptr) {
        windows.open(id, std::move(data), CurrentPathWindow(WindowType::WINDOWS));
    }

    /// The views that are really on the windows' layer.
    std::string shown() const {
        // Names are joined in the order of the layer's children with no separator, so two views at
        // once would read like "topinfo" and fail a comparison with either name. Windows other
        // than these three, the exit pop-up among them, do not appear here.
        std::string names;
        for (const auto& view : cast<Container>(player.get<ILayers>().getLayer(LayerIndex::WINDOWS)).children())
            for (const WindowId* id : {&TOP, &PROFILE, &INFO})
                if (const WindowMediator* window = windows.getWindow(*id); window && view == &window->view())
                    names += id->toString();
        return names;
    }

    // A reference into the client, bound after the base class has set player and before the
    // constructor's body adds listeners to it.
    WindowsManager& windows = player.get<WindowsManager>();
    std::vector<std::string> events;
};

using WindowTable = ViewTest;

TEST_F(WindowTable, HoldsTwentyFiveWindowsOfWhichThreeArePopUps) {
    WindowIdMap& rows = *player.windowsInjector().getObject<WindowIdMap>();
    std::vector<std::string> popUps;
    const auto& ids = common::system::Enum::getEnums(classOf<WindowId>());
    EXPECT_THAT(ids, testing::SizeIs(25));
    for (const common::system::Enum* id : ids) {
        const auto& window = static_cast<const WindowId&>(*id);
        ASSERT_NE(rows.getInfo(window), nullptr) << window.toString();
        EXPECT_EQ(rows.getInfo(window)->windowId, &window);
        if (rows.getWindowType(window) == WindowType::POPUP) popUps.push_back(window.toString());
    }
    EXPECT_THAT(popUps, testing::UnorderedElementsAre("connectionLost", "\u0441onfirmation", "exit"));
    EXPECT_EQ(common::system::Enum::getEnum<WindowId>("confirmation"), nullptr);
    EXPECT_EQ(common::system::Enum::getEnum<WindowId>("\u0441onfirmation"), &WindowId::CONFIRMATION);

    // The pop-ups were gathered above, so changing a row here does not disturb that list. A second
    // map call for an id overwrites both its class and its layer.
    rows.map(classOf<Blank<3>>(), TOP, WindowType::POPUP);
    EXPECT_EQ(rows.getWindowType(TOP), WindowType::POPUP);
    EXPECT_EQ(&rows.getMediatorType(TOP), &classOf<Blank<3>>());
    // SpriteBox is no window mediator, and the table must refuse it at once rather than when the
    // window is opened.
    EXPECT_THROW(rows.map(classOf<SpriteBox>(), TOP, WindowType::WINDOWS),
                 common::system::errors::IllegalArgumentError);
}

/// Reads the view class that a mediator map hands to its view provider.
struct ExpectedView : mvc::mediators::MediatorMap {
    static const Class* of(IMediatorMap& map) {
        // Naming the member through the derived class satisfies the access rule for protected
        // members, while the pointer has the base class's type and so fits a map that is no
        // ExpectedView. The cast to a reference throws if the map is of another class.
        return dynamic_cast<mvc::mediators::MediatorMap&>(map).*&ExpectedView::expected_;
    }
};

TEST_F(WindowTable, EveryWindowIsTargetedAtItsViewClassAndGetsAViewOfIt) {
    WindowsManager& windows = player.get<WindowsManager>();
    WindowIdMap& rows = *player.windowsInjector().getObject<WindowIdMap>();
    IMediatorContext& mediators = *player.windowsInjector().getObject<IMediatorContext>();
    for (const common::system::Enum* id : common::system::Enum::getEnums(classOf<WindowId>())) {
        const Class* view = ExpectedView::of(mediators.map(rows.getMediatorType(static_cast<const WindowId&>(*id))));
        ASSERT_NE(view, nullptr) << id->toString();
        EXPECT_TRUE(view->isA(classOf<WindowView>())) << id->toString();
    }
    const std::pair<const WindowId*, const Class*> named[] = {
        {&WindowId::SETTINGS, &classOf<SettingsWindowView>()},
        {&WindowId::ASK_TRAIN, &classOf<AskTrainWindowView>()},
        {&WindowId::CONFIRMATION, &classOf<ConfirmationWindowView>()},
        {&WindowId::TOP, &classOf<WindowView>()},
    };
    // These classes were already mapped in the loop above, so this also checks that asking for a
    // mapping again keeps its view class.
    for (const auto& [id, view] : named)
        EXPECT_EQ(ExpectedView::of(mediators.map(rows.getMediatorType(*id))), view) << id->toString();

    windows.open(WindowId::SETTINGS);
    ASSERT_NE(windows.getWindow(WindowId::SETTINGS), nullptr);
    // Compares the exact class of the view that was made, where the loop above accepts any
    // subclass of WindowView.
    EXPECT_EQ(&Class::of(windows.getWindow(WindowId::SETTINGS)->view()), &classOf<SettingsWindowView>());
}

TEST_F(WindowTable, AWindowWithoutARowOrWithoutAnIdIsAnError) {
    // A fresh table has no rows. getInfo answers null for a missing id, while the two getters that
    // must return a reference or a type throw.
    const auto rows = make<WindowIdMap>();
    EXPECT_EQ(rows->getInfo(TOP), nullptr);
    EXPECT_ERROR(rows->getMediatorType(TOP), ArgumentError, "There is no window top");
    EXPECT_ERROR(rows->getWindowType(TOP), ArgumentError, "There is no window top");

    // getWindow gives a mediator even for a window that was never opened. It has no id yet, hence
    // the "null" in the messages.
    WindowMediator& neverOpened = *player.get<WindowsManager>().getWindow(WindowId::EXIT);
    EXPECT_ERROR(neverOpened.close(), ArgumentError, "There is no window null");
    EXPECT_ERROR(neverOpened.back(), ArgumentError, "There is no window null");
}

TEST_F(WindowQueue, ClosingWhatIsNotOpenIsAnnouncedAndAnEmptyStepBackIsSilent) {
    windows.open(TOP);
    // Closing a window that is not open still sends its closed event, but leaves the one that is
    // showing alone.
    windows.close(INFO);
    EXPECT_THAT(events, ElementsAre("opened top", "closed info"));
    EXPECT_EQ(shown(), "top");
    windows.close(TOP);
    events.clear();
    EXPECT_FALSE(windows.backByType(WindowType::WINDOWS));
    windows.back(TOP);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WindowQueue, AClassThatYieldsNoMediatorOpensNothingButKeepsTheWayBack) {
    windows.open(PROFILE);
    // The row is changed in WindowIdMap alone, not through WindowsConfiguration as the fixture
    // does, and no mediator comes of it. The current window has closed by then, so its recorded
    // path is the one thing left to return to.
    player.windowsInjector().getObject<WindowIdMap>()->map(classOf<Blank<3>>(), TOP, WindowType::WINDOWS);
    openFromCurrent(TOP);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(windows.getWindow(TOP), nullptr);
    EXPECT_TRUE(windows.backByType(WindowType::WINDOWS));
    EXPECT_EQ(shown(), "playerProfile");
    EXPECT_THAT(events, ElementsAre("opened playerProfile", "closed playerProfile"));
}

/// A record with fields of its own.
struct Parcel : WindowData {
    static void describe(Describe<Parcel>& type) {
        type.base<WindowData>().field("port", &Parcel::port).field("crates", &Parcel::crates);
    }
    std::string port;
    int crates = 0;
};

/// Counts what its provider does to it.
struct Counted : WindowMediator {
    static void describe(Describe<Counted>& type) { type.base<WindowMediator>(); }
    void onMediate() override { ++mediated; }
    void unmediate() override { ++unmediated; }
    int mediated = 0, unmediated = 0;
};

struct CountedView : WindowView {
    // Declares the constructor's parameter to the class description, as the provider is given just
    // the class and has to build the view from that.
    static void describe(Describe<CountedView>& type) { type.base<WindowView>().constructor<Juggler&>(); }
    using WindowView::WindowView;
    void dispose() override {
        ++disposals;
        WindowView::dispose();
    }
    // Static, so it can be read when the view itself is gone. It is not set back, so a second test
    // that disposes such a view must compare against the count it started with.
    static inline int disposals = 0;
};

TEST_F(WindowQueue, ARecordCopiesItsFieldsAndAProviderLetsGoOfWhatItMade) {
    const auto parcel = make<Parcel>();
    parcel->port = "Gull Haven";
    parcel->crates = 3;
    const Ref<Parcel> copy = parcel->copy().as<Parcel>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, parcel);
    EXPECT_EQ(copy->port + toText(copy->crates), "Gull Haven3");

    const auto provider = make<WindowViewProvider>(WindowType::WINDOWS, classOf<CountedView>());
    // A provider made by hand has no dependencies until the injector fills them in, so this has to
    // come before provide.
    player.windowsInjector().inject(*provider);
    const auto mediator = make<Counted>();
    provider->provide(*mediator, &classOf<CountedView>());
    EXPECT_EQ(mediator->mediated, 1);
    EXPECT_NE(as<CountedView>(&mediator->view()), nullptr);
    provider->dispose();
    // Follows dispose on purpose: the provider must hold nothing any more, or both counts below
    // would reach 2.
    provider->unProvide();
    EXPECT_EQ(mediator->unmediated, 1) << "once: the provider forgot it";
    EXPECT_EQ(CountedView::disposals, 1);
}

TEST_F(WindowQueue, ATitleAPopInAndATextFieldFailWithoutTheirElements) {
    const auto bare = make<WindowView>(inViews<Juggler>());
    EXPECT_THROW(bare->animate(), Error) << "no content";
    // The content is now there but has no named elements, so the failure moves from the missing
    // content to the missing title.
    bare->setContent(Elements(make<SpriteBox>(), inViews<ViewKit>()));
    EXPECT_ERROR(bare->setTitle("Harbour"), ReferenceError, HasSubstr("no element \"title\""));

    windows.open(TOP);
    WindowMediator& top = *windows.getWindow(TOP);
    // A name that is absent gives null, but a name that belongs to an element of another type
    // throws, so a caller can test for the first case only.
    EXPECT_EQ(top.getTextField("nowhere"), nullptr);
    EXPECT_ERROR(top.getTextField("closeButton"), TypeError, HasSubstr("not a"));
}

TEST_F(WindowQueue, StepsBackThroughAChainByButtonBackdropAndKey) {
    const auto profile = make<WindowData>();
    openFromCurrent(TOP);
    openFromCurrent(PROFILE, profile);
    openFromCurrent(INFO);
    player.waitForWindow(INFO);
    // A touch on the panel itself must not count as one on the backdrop, which would step back.
    player.tap("info/description");
    EXPECT_EQ(shown(), "info");

    player.tap("info/closeButton");
    EXPECT_EQ(shown(), "playerProfile");
    EXPECT_EQ(windows.getCurrentData(WindowType::WINDOWS), profile);
    // This point near the corner lies outside the panel, so it reaches the backdrop.
    player.tap(10, 10);
    EXPECT_EQ(shown(), "top");
    player.pressBack();
    EXPECT_EQ(shown(), "");
    // Three windows open, yet five closings follow: the two that came back are closed again, but
    // their return is not announced as an opening.
    EXPECT_THAT(events, ElementsAre("opened top", "closed top", "opened playerProfile", "closed playerProfile",
                                    "opened info", "closed info", "closed playerProfile", "closed top"));
}

TEST_F(WindowQueue, CloseDropsTheHeadOfTheQueueWhereBackTakesItsTopPath) {
    for (const std::string_view leave : {"close", "back"}) {
        // While top shows, the request for profile heads the queue and info's is behind it. close
        // drops that head, so info comes next; back takes profile from it, and info needs one more
        // step.
        windows.open(TOP);
        windows.open(PROFILE);
        windows.open(INFO);
        EXPECT_EQ(shown(), "top");
        if (leave == "close") {
            windows.close(TOP);
            EXPECT_EQ(shown(), "info") << "the first request was the head stack";
        } else {
            EXPECT_TRUE(windows.backByType(WindowType::WINDOWS));
            EXPECT_EQ(shown(), "playerProfile");
            windows.back(TOP);
            EXPECT_EQ(shown(), "info") << "back on a window that is not open steps back all the same";
        }
        // False means that no window was there to step to. The current one is closed all the same,
        // as the next line shows.
        EXPECT_FALSE(windows.backByType(WindowType::WINDOWS)) << leave;
        EXPECT_EQ(shown(), "");
    }

    windows.open(TOP);
    openFromCurrent(PROFILE);
    openFromCurrent(INFO);
    // The paths to top and profile lie in the head stack, which close drops as a whole.
    windows.close(INFO);
    EXPECT_EQ(shown(), "") << "close leaves the whole chain";

    windows.open(TOP);
    openFromCurrent(PROFILE);
    windows.close(PROFILE, false);
    windows.open(INFO);
    EXPECT_FALSE(windows.backByType(WindowType::WINDOWS)) << "a window opened afresh dropped the chain";

    windows.open(WindowId::EXIT);
    windows.open(WindowId::EXIT);
    windows.close(WindowId::EXIT);
    EXPECT_FALSE(windows.hasQueue(WindowType::POPUP)) << "the second request went with the head stack";
}

TEST_F(WindowQueue, AWindowAskedForTwiceReturnsAfterBackButNotAfterClose) {
    // One request shows and two wait. back takes the second, close drops the third, and nothing is
    // left.
    for (int i = 0; i < 3; ++i)
        windows.open(TOP);
    EXPECT_TRUE(windows.backByType(WindowType::WINDOWS));
    windows.close(TOP);
    EXPECT_EQ(shown(), "");
}

TEST_F(WindowQueue, AWindowThatReopensItselfStepsBackToItsFormerData) {
    const auto first = make<WindowData>(), second = make<WindowData>();
    windows.open(TOP, first);
    // Passing the open window itself as the source records its present data in the way back, so
    // the same id can appear there twice with different data.
    windows.open(TOP, second, *windows.getWindow(TOP));
    EXPECT_EQ(windows.getCurrentData(WindowType::WINDOWS), second);
    EXPECT_TRUE(windows.backByType(WindowType::WINDOWS));
    EXPECT_EQ(windows.getCurrentData(WindowType::WINDOWS), first);
    EXPECT_THAT(events, ElementsAre("opened top", "closed top", "opened top", "closed top"));

    windows.close(TOP);
    openFromCurrent(INFO);
    EXPECT_FALSE(windows.backByType(WindowType::WINDOWS)) << "no current window, so no way back";
}

TEST_F(WindowQueue, AWindowThatTheOtherLayerClosedStaysCurrentThereUntilItsLayerMovesOn) {
    windows.open(TOP);
    // Two waiting requests, one for each of the two drops that follow. If either drop did not
    // happen, backByType below would find a profile window and return true.
    windows.open(PROFILE);
    windows.open(PROFILE);
    // The source is on the other layer: its view goes at once, but its own layer still counts it
    // as current, and its closed event comes only when info opens.
    windows.open(WindowId::EXIT, nullptr, *windows.getWindow(TOP));
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(windows.isOpen(TOP));
    EXPECT_TRUE(windows.hasQueue(WindowType::WINDOWS));
    EXPECT_EQ(windows.getCurrentId(WindowType::WINDOWS), &TOP);

    events.clear();
    windows.open(INFO);
    EXPECT_EQ(shown(), "info");
    EXPECT_THAT(events, ElementsAre("closed top", "opened info"));
    EXPECT_FALSE(windows.backByType(WindowType::WINDOWS))
        << "settling the stale window dropped the head stack, and the fresh window the next";

    // The pop-up layer's way back reopens "top" on that layer.
    windows.back(WindowId::EXIT);
    EXPECT_EQ(windows.getCurrentId(WindowType::POPUP), &TOP);
    // The mediator's layer is that of its latest opening, not the one in its row, which is still
    // WINDOWS.
    EXPECT_EQ(windows.getWindow(TOP)->windowType(), &WindowType::POPUP);
    windows.closeAll();
    EXPECT_FALSE(windows.isOpen(TOP));
}

TEST_F(WindowQueue, AWindowThatClosesOrFailsWhileOpeningDoesNotHoldItsLayer) {
    const ExpectedError failure("no such clan");
    windows.open(TOP);
    // This request waits behind the first one, so its failure comes in the middle of the step back
    // that pressBack starts.
    windows.open(TOP, make<Errand>([](WindowMediator&) { throw Error("no such clan"); }));
    player.pressBack();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(windows.hasQueue(WindowType::WINDOWS));

    events.clear();
    // The window closes itself inside onOpen, before its opening is announced, so the events hold
    // a closing without an opening.
    windows.open(PROFILE, make<Errand>([](WindowMediator& self) { self.close(); }));
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(windows.hasQueue(WindowType::WINDOWS));
    EXPECT_THAT(events, ElementsAre("closed playerProfile"));
    windows.open(INFO);
    EXPECT_EQ(shown(), "info");

    // The way back is recorded once the window has opened, so one that left while opening leaves it behind.
    openFromCurrent(PROFILE, make<Errand>([](WindowMediator& self) { self.close(); }));
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(windows.backByType(WindowType::WINDOWS));
    EXPECT_EQ(shown(), "info");
}

TEST_F(WindowQueue, AWindowAskedForWhileAnotherOpensTakesItsPlace) {
    windows.open(TOP, make<Errand>([this](WindowMediator&) { windows.open(INFO); }));
    EXPECT_EQ(shown(), "info");
    EXPECT_THAT(events, ElementsAre("closed top", "opened info"));
    EXPECT_TRUE(windows.getWindow(TOP)->closed()) << "it gave way before it was shown";
    EXPECT_FALSE(windows.backByType(WindowType::WINDOWS));
    EXPECT_EQ(shown(), "");
}

TEST_F(WindowQueue, AWindowWhoseClosingFailsStillLeavesItsLayer) {
    const ExpectedError failure("the crate is stuck");
    windows.open(TOP, make<Errand>(nullptr, [](WindowMediator&) { throw Error("the crate is stuck"); }));
    windows.open(PROFILE);
    windows.back(TOP);
    EXPECT_TRUE(windows.getWindow(TOP)->closed());
    EXPECT_EQ(shown(), "playerProfile") << "the request that waited opens";
}

TEST_F(WindowQueue, AListenerMayOpenAWindowWhileAnotherCloses) {
    // Opens a window from within the closed event. The manager must have let go of top by then, or
    // info would wait in the queue instead of showing.
    windows.addEventListener(WindowEvent::CLOSED, {this, [this] { windows.open(INFO); }});
    windows.open(TOP);
    windows.close(TOP);
    EXPECT_EQ(shown(), "info");
    EXPECT_THAT(events, ElementsAre("opened top", "closed top", "opened info"));
}

TEST_F(WindowQueue, BackTakesThePopUpFirstAndCloseAllEmptiesBothLayers) {
    windows.open(TOP);
    windows.open(WindowId::EXIT);
    player.pressBack();
    EXPECT_FALSE(windows.isOpen(WindowId::EXIT));
    EXPECT_EQ(shown(), "top");

    windows.open(INFO);
    windows.open(WindowId::EXIT);
    events.clear();
    windows.closeAll();
    EXPECT_THAT(events, ElementsAre("closedAll"));
    EXPECT_FALSE(windows.backByType(WindowType::WINDOWS));
    EXPECT_EQ(player.find("exit"), nullptr);
}

TEST_F(WindowQueue, AWindowPopsInAtEachOpeningButNotAtAResize) {
    const auto closeSounds = [] {
        const auto& lines = logLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.ends_with("[play] sound_close_popup"); });
    };
    // Looked up at each call, since the window is closed and opened again during the test. The
    // return type is spelled out because a lambda would otherwise return a copy.
    const auto panel = [&]() -> DisplayObject& { return *windows.getWindow(TOP)->content(); };
    const auto fitted = [&] {
        const Stage& stage = player.engine().stage();
        return Content::calculateScale(Content::contentWidth, Content::contentHeight, stage.stageWidth(),
                                       stage.stageHeight());
    };
    // The state at the first moment of the pop-in: fully transparent and at ANIMATION_SCALE times
    // the fitted scale.
    const auto poppingIn = [&] {
        return panel().alpha() == 0 && panel().scale() == fitted() * WindowView::ANIMATION_SCALE;
    };
    windows.open(TOP, make<Errand>([](WindowMediator& self) { self.setCloseByBackground(false); }));
    EXPECT_TRUE(poppingIn());
    player.play(WindowView::ANIMATION_TIME);
    EXPECT_EQ(panel().alpha(), 1);
    EXPECT_EQ(panel().scale(), fitted());

    player.tap(10, 10);
    player.tap("top/closeButton");
    EXPECT_EQ(shown(), "top") << "neither the backdrop nor the close button steps back";
    player.window().resize({600, 900});
    player.play(0.1);
    EXPECT_EQ(panel().alpha(), 1);
    EXPECT_EQ(panel().scale(), fitted());

    windows.getWindow(TOP)->setCloseByBackground(true);
    openFromCurrent(PROFILE);
    const auto closed = closeSounds();
    // Here top is just a step in profile's way back. Closing it must not drop that chain either,
    // or the back call below would have nowhere to go.
    windows.close(TOP);
    EXPECT_EQ(closeSounds(), closed) << "a closed window does nothing";
    windows.back(PROFILE);
    EXPECT_EQ(shown(), "top");
    EXPECT_TRUE(poppingIn()) << "a window reopened from the queue pops in again";
}

TEST_F(WindowQueue, AWindowStaysCentredWholeAndTouchableThroughAResize) {
    for (const host::Size size : {host::Size{900, 1200}, host::Size{360, 640}}) {
        windows.open(TOP);
        player.play(0.1);
        player.window().resize(size);
        player.play(1);
        const Rect panel = windows.getWindow(TOP)->content()->getBounds(nullptr);
        EXPECT_NEAR(panel.center().x, size.width / 2.0, 0.5);
        EXPECT_NEAR(panel.center().y, size.height / 2.0, 0.5);
        // The panel is 940 units wide and is scaled by height at both sizes: 940 * 1200 / 2048 is
        // about 550.8 pixels, and 940 * 640 / 2048 is 293.75.
        EXPECT_NEAR(panel.width, 940.0 * size.height / 2048, 0.5);
        EXPECT_EQ(player.element("top/screen_back").getBounds(nullptr).width, size.width);
        // A tap by element name after the resize shows that the touch area moved along with the
        // picture.
        player.tap("top/closeButton");
        EXPECT_EQ(shown(), "");
    }
}

}
}
