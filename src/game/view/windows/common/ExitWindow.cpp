/*
 * Asks whether to leave the game, and on a yes closes the pop-up and exits the application. The
 * panel also listens for swipes: a run of quick ones makes the view dispatch an event, which
 * onMediate has wired straight to the console or the network log.
 */
#include "game/view/windows/common/ExitWindow.h"

#include "game/application/Environment.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/net/UINetLoggerManager.h"
#include "host/Clock.h"

namespace game::view {

void ExitWindowView::describe(Describe<ExitWindowView>& type) {
    type.base<PromptWindowView>().constructor<Juggler&>();
}

namespace {

constexpr double SWIPE_PIXELS = 100, QUICK_MILLISECONDS = 1000;
constexpr int QUICK_SWIPES = 3;

}

void ExitWindowView::setContent(const Elements& layout) {
    PromptWindowView::setContent(layout);
    const TouchProperties swipes{.clickDelay = 0,
                                 .gestureSwipe = true,
                                 .gestureSwipeOffsetX = SWIPE_PIXELS,
                                 .gestureSwipeOffsetY = SWIPE_PIXELS};
    TouchController::attach(*content(), false, swipes)
        .addEventListener(TouchControllerEvent::SWIPE, {this, &ExitWindowView::onSwipe});
}

void ExitWindowView::onSwipe(TouchControllerEvent& swipe) {
    const double now = std::floor(currentHost().clock().now());
    // The time of the swipe is stored in either case, but one that comes a second or more after
    // the last skips the count. For a fresh window with swipes at 5000, 5400, 5800 and 6200
    // milliseconds, the first is not counted, the next two bring the count to 2, and the fourth
    // makes it 3 and gets past this line.
    if (now - std::exchange(lastSwipeMilliseconds_, now) >= QUICK_MILLISECONDS || ++quickSwipes_ < QUICK_SWIPES) return;
    // Cleared, so that the next event takes three more quick swipes.
    quickSwipes_ = 0;
    dispatchEventWith(swipe.swipeX() == 1 ? SWIPE_CONSOLE : SWIPE_LOG);
}

void ExitWindowMediator::describe(Describe<ExitWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("application", &ExitWindowMediator::application_)
        .inject("console", &ExitWindowMediator::console_)
        .inject("netLogger", &ExitWindowMediator::netLogger_);
}

void ExitWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_EXIT);
    view().addEventListener(stage::Event::TRIGGERED, {this, &ExitWindowMediator::leave});
    // The managers themselves are the listeners here and below, so both must be injected before
    // this runs.
    view().addEventListener(ExitWindowView::SWIPE_CONSOLE, {console_.get(), &ConsoleManager::toggle});
    view().addEventListener(ExitWindowView::SWIPE_LOG, {netLogger_.get(), &UINetLoggerManager::toggle});
}

void ExitWindowMediator::onOpen() {
    view<ExitWindowView>().setTexts(Texts::LEAVE_THE_GAME, Texts::ASK_LEAVE_THE_GAME, Texts::YES);
}

void ExitWindowMediator::leave() {
    close();
    application_->exit();
}

}
