#include "game/view/screens/replay/ReplayScreen.h"

#include "game/locations/Location.h"
#include "game/locations/events/LocationEvents.h"
#include "game/view/kit/ViewKit.h"

namespace game::view {

void ReplayScreenView::describe(Describe<ReplayScreenView>& type) {
    type.base<BaseBattleScreenView, IAnimatable>();
}

void ReplayScreenView::setIsPlay(bool playing) {
    controls().show("left/playPauseButton/play", playing);
    controls().show("left/playPauseButton/pause", !playing);
}

void ReplayScreenView::setSpeed(double timeScale) {
    controls().setText("left/speedButton/title", "x" + toText(timeScale));
}

void ReplayScreenMediator::describe(Describe<ReplayScreenMediator>& type) {
    type.base<BaseBattleScreenMediator>();
}

Elements ReplayScreenMediator::createControls() {
    const Elements controls = kit_->build(LayoutEmbeds::REPLAY_SCREEN);
    controls.button("left/closeButton", {this, &ReplayScreenMediator::leave});
    controls.button("left/playPauseButton", {this, &ReplayScreenMediator::togglePause});
    controls.button("left/speedButton", {this, &ReplayScreenMediator::nextSpeed});
    return controls;
}

bool ReplayScreenMediator::hosts(const Location& location) const {
    return location.isReplay();
}

void ReplayScreenMediator::onBattleLoaded(Location& location) {
    for (const std::string_view key : {LocationEvent::PAUSE, LocationEvent::RESUME, LocationEvent::TIME_SCALE_CHANGED})
        location.addEventListener(key, {this, &ReplayScreenMediator::updateButtons});
    updateButtons();
}

void ReplayScreenMediator::togglePause() {
    if (location()) location()->isPaused() ? location()->resume() : location()->pause();
}

void ReplayScreenMediator::nextSpeed() {
    if (location()) location()->nextSpeed();
}

void ReplayScreenMediator::updateButtons() {
    if (!location()) return;
    view().setIsPlay(!location()->isPaused());
    view().setSpeed(location()->timeScale());
}

}
