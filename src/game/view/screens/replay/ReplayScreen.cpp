/*
 * Runs the controls over a battle replay: close, play or pause, and speed. The view finds the
 * buttons in its layout and attaches touch controllers, and the mediator connects those to the
 * location being replayed. Pause state flows back through the location's events, so the button
 * shows what the location reports and not what was last tapped. The controls have to be created
 * before they are wired.
 */
#include "game/view/screens/replay/ReplayScreen.h"

#include <algorithm>

#include "game/locations/Location.h"
#include "game/locations/events/LocationEvents.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/touch/TouchController.h"

namespace game::view {

void ReplayScreenView::describe(Describe<ReplayScreenView>& type) {
    type.base<BaseBattleScreenView, IAnimatable>();
}

void ReplayScreenView::setUi(const Elements& layer) {
    // Setting the same layout twice does nothing, so the buttons aren't looked up and attached
    // again.
    if (controls() && &layer.root() == &controls().root()) return;
    findControls(layer);
    closeButton_ = layer["left/closeButton"];
    playPauseButton_ = layer["left/playPauseButton"];
    play_ = layer["left/playPauseButton/play"];
    pause_ = layer["left/playPauseButton/pause"];
    speedButton_ = layer["left/speedButton"];
    speedButtonTitle_ = layer.text("left/speedButton/title");

    closeTouch_ = &TouchController::attach(*closeButton_, true);
    playTouch_ = &TouchController::attach(*playPauseButton_, true);
    speedTouch_ = &TouchController::attach(*speedButton_, true);
    showControls();
}

void ReplayScreenView::insertContent(const Ref<DisplayObject>& content) {
    // Content goes below the two topmost children: with five children it lands at index 3. With
    // fewer than two the index would be negative, so it is held at 0.
    if (controls())
        insertAt(content, std::max(0, numChildren() - 2));
    else
        insert(content);
}

// Exactly one of the two icons is visible at any time.
void ReplayScreenView::setIsPlay(bool playing) {
    playing_ = playing;
    play_->setVisible(playing);
    pause_->setVisible(!playing);
}

void ReplayScreenMediator::describe(Describe<ReplayScreenMediator>& type) {
    type.base<BaseBattleScreenMediator>();
}

void ReplayScreenMediator::createControls() {
    view().setUi(kit_->build(LayoutEmbeds::REPLAY_SCREEN));
}

// Relies on setUi having attached the touch controllers.
void ReplayScreenMediator::wireControls() {
    const auto onTap = [this](TouchController& button, void (ReplayScreenMediator::*handler)()) {
        button.addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                {this, [this, handler] { (this->*handler)(); }});
    };
    onTap(view().closeTouch(), &ReplayScreenMediator::leave);
    onTap(view().playTouch(), &ReplayScreenMediator::togglePause);
    onTap(view().speedTouch(), &ReplayScreenMediator::nextSpeed);
}

// Battles that are not replays are left to other screens.
bool ReplayScreenMediator::hosts(const Location& location) const {
    return location.isReplay();
}

void ReplayScreenMediator::onBattleLoaded(Location& location) {
    // Pause and resume share one handler, which reads the state from the location, so it need not
    // know which event came.
    for (const std::string_view key : {LocationEvent::PAUSE, LocationEvent::RESUME})
        location.addEventListener(key, {this, &ReplayScreenMediator::updatePlayState});
    location.addEventListener(LocationEvent::TIME_SCALE_CHANGED, {this, &ReplayScreenMediator::updateSpeedTitle});
    followStars();
    // The location may have been paused or sped up before the listeners were added, so the present
    // state is shown straight away.
    updatePlayState();
    updateStars();
    updateSpeedTitle();
}

void ReplayScreenMediator::togglePause() {
    // Leaves the icons alone: the location's pause or resume event updates them. Without a
    // location the tap does nothing.
    if (location()) location()->isPaused() ? location()->resume() : location()->pause();
}

void ReplayScreenMediator::nextSpeed() {
    if (!location()) return;
    location()->nextSpeed();
    updateSpeedTitle();
}

void ReplayScreenMediator::updatePlayState() {
    // Needs a location; it is called when one has loaded, and then by that location's events.
    view().setIsPlay(!location()->isPaused());
}

void ReplayScreenMediator::updateSpeedTitle() {
    view().setSpeedButtonTitle("x" + toText(location()->timeScale()));
}

}
