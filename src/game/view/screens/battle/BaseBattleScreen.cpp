/*
 * Holds what the screens of a live fight and a replay share: the layout of two layers over the
 * battlefield, and the count of crowns. The mediator has its subclass build the controls, adds the
 * banners above them, lets the subclass wire the controls, and then follows the location model. A
 * loaded battle is passed to the subclass, whose star listener updates the view until the battle
 * is removed. The view keeps the side groups of both layers at the screen's edges on every layout.
 */
#include "game/view/screens/battle/BaseBattleScreen.h"

#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/battle/NotificationMediator.h"
#include "stage/render/Painter.h"

namespace game::view {

void BaseBattleScreenView::describe(Describe<BaseBattleScreenView>& type) {
    type.base<ContentView>();
}

BaseBattleScreenView::BaseBattleScreenView() {
    hAlign = vAlign = true;
    scaleBackground = backgroundHAlign = backgroundVAlign = true;
}

void BaseBattleScreenView::findControls(const Elements& controls) {
    controls_ = controls;
    left_ = controls["left"];
    right_ = controls["right"];
    enemyStars_ = controls.text("right/enemyStars");
    userStars_ = controls.text("right/userStars");
}

void BaseBattleScreenView::showControls() {
    addScaledChild(&controls_.root());
    updateContentViewSize();
}

void BaseBattleScreenView::setNotifications(const Elements& notifications) {
    notifications_ = notifications;
    addScaledChild(&notifications.root());
    updateContentViewSize();
}

// Both layers are centred alike, so the banners' offset, which is applied last, puts the groups where the deck's would.
bool BaseBattleScreenView::updateContentViewSize() {
    ContentView::updateContentViewSize();
    // Layout can run before the controls are set or while the view has no size. The negated test
    // also stops a scale that is not a number, and keepToEdges divides by the scale.
    if (!controls_ || !(contentScale(*this) > 0)) return false;
    keepToEdges(controls_.root());
    if (notifications_) keepToEdges(notifications_.root());
    return true;
}

void BaseBattleScreenView::keepToEdges(const DisplayObject& root) const {
    // Turns screen edges into the layer's own units. With the root at x 100, scale 0.5 and a view
    // 1000 wide, the left group goes to -200 and the right to -200 + 2000 = 1800, which are 0 and
    // 1000 on the screen.
    const double leftEdge = -root.x() / contentScale(*this);
    left_->setX(leftEdge);
    right_->setX(leftEdge + contentWidth() / contentScale(*this));
}

/// Figures, bars and texts alternate between a dozen pages.
void BaseBattleScreenView::drawContent(stage::Painter& painter) {
    painter.regrouped([&] { ContentView::drawContent(painter); });
}

void BaseBattleScreenMediator::describe(Describe<BaseBattleScreenMediator>& type) {
    type.base<EventDispatcher, IBaseBattleScreenMediator>()
        .inject("kit", &BaseBattleScreenMediator::kit_)
        .inject("locationModel", &BaseBattleScreenMediator::locationModel_)
        .inject("screenManager", &BaseBattleScreenMediator::screenManager_);
}

// The order matters: controls go in before the banners so that the banners lie on top, and wiring
// comes last. A load event wires nothing, so the controls must be ready before the listeners are
// added.
void BaseBattleScreenMediator::mediate(Object& view) {
    view_ = cast<BaseBattleScreenView>(view);
    createControls();
    const Elements banners = kit_->build(LayoutEmbeds::BATTLE_NOTIFICATIONS);
    view_->setNotifications(banners);
    wireControls();
    notifications_ = make<NotificationMediator>(banners);

    locationModel_->addEventListener(Event::COMPLETE, {this, &BaseBattleScreenMediator::onLoaded});
    locationModel_->addEventListener(Event::REMOVED, {this, &BaseBattleScreenMediator::onRemoved});
    // A battle loaded before this screen was mediated has already sent its event, so it is taken
    // up here.
    if (locationModel_->loaded()) onLoaded();
}

NotificationMediator* BaseBattleScreenMediator::notifications() const {
    return notifications_.get();
}

void BaseBattleScreenMediator::onLoaded() {
    location_ = locationModel_->location();
    onBattleLoaded(*location_);
}

void BaseBattleScreenMediator::followStars() {
    stars_ = location_->get<LocationStarsManager>();
    stars_->addEventListener(Event::CHANGE, {this, &BaseBattleScreenMediator::onStarsChange});
}

void BaseBattleScreenMediator::onRemoved() {
    // The member is emptied at once, and the lock yields null if the manager is already gone, in
    // which case there is nothing to detach from.
    if (const Ref<LocationStarsManager> stars = std::exchange(stars_, nullptr).lock())
        stars->removeEventListener(Event::CHANGE, {this, &BaseBattleScreenMediator::onStarsChange});
}

void BaseBattleScreenMediator::onStarsChange() {
    // The counts are updated before the host test, so a screen that does not show the battle stays
    // current but silent.
    if (stars_ && updateStars() && hosts(*location_)) kit_->play(Sounds::SOUND_GET_STAR);
}

bool BaseBattleScreenMediator::updateStars() {
    const std::string enemy = std::to_string(stars_->getStars(location_->topPlayerId()));
    const std::string user = std::to_string(stars_->getStars(location_->bottomPlayerId()));
    // Compared with the texts on show, before they are overwritten: going from "0" and "1" to "1"
    // and "1" counts as a change, while a repeated event with equal counts does not.
    const bool changed = enemy != view_->enemyStars() || user != view_->userStars();
    view_->setEnemyStars(enemy);
    view_->setUserStars(user);
    return changed;
}

// The main screen is requested before the battle is disposed of, so the model still holds the
// battle while the screens switch.
void BaseBattleScreenMediator::leave() {
    screenManager_->showScreen(ScreenId::MAIN);
    locationModel_->dispose();
}

}
