#include "game/view/screens/battle/BaseBattleScreen.h"

#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/view/kit/ViewKit.h"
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

void BaseBattleScreenView::setOverlays(const Elements& controls, const Elements& notifications) {
    controls_ = controls;
    addScaledChild(&controls.root());
    addScaledChild(&notifications.root());
    updateContentViewSize();
}

bool BaseBattleScreenView::updateContentViewSize() {
    ContentView::updateContentViewSize();
    if (!controls_ || !(contentScale() > 0)) return false;
    const double leftEdge = -controls_.root().x() / contentScale();
    controls_["left"].setX(leftEdge);
    controls_["right"].setX(leftEdge + contentWidth() / contentScale());
    return true;
}

/// Figures, bars and texts alternate between a dozen pages.
void BaseBattleScreenView::drawContent(stage::Painter& painter) {
    painter.regrouped([&] { ContentView::drawContent(painter); });
}

bool BaseBattleScreenView::setStars(int userStars, int enemyStars) {
    controls_.setText("right/userStars", userStars);
    controls_.setText("right/enemyStars", enemyStars);
    const std::pair stars(userStars, enemyStars);
    return std::exchange(stars_, stars) != stars;
}

void BaseBattleScreenMediator::describe(Describe<BaseBattleScreenMediator>& type) {
    type.base<EventDispatcher, IMediator, IBaseBattleScreenMediator>()
        .inject("kit", &BaseBattleScreenMediator::kit_)
        .inject("locationModel", &BaseBattleScreenMediator::locationModel_)
        .inject("screenManager", &BaseBattleScreenMediator::screenManager_);
}

void BaseBattleScreenMediator::mediate(Object& view) {
    view_ = cast<BaseBattleScreenView>(view);
    const Elements banners = kit_->build(LayoutEmbeds::BATTLE_NOTIFICATIONS);
    notifications_ = make<NotificationMediator>(banners);
    view_->setOverlays(createControls(), banners);

    locationModel_->addEventListener(Event::COMPLETE, {this, &BaseBattleScreenMediator::onLoaded});
    locationModel_->addEventListener(Event::REMOVED, {this, &BaseBattleScreenMediator::onRemoved});
    if (locationModel_->loaded()) onLoaded();
}

IBattleNotifications* BaseBattleScreenMediator::notifications() const {
    return notifications_.get();
}

void BaseBattleScreenMediator::onLoaded() {
    if (!hosts(*locationModel_->location())) return;
    location_ = locationModel_->location();
    location_->get<LocationStarsManager>().addEventListener(Event::CHANGE,
                                                            {this, &BaseBattleScreenMediator::onStarsChange});
    updateStars();
    onBattleLoaded(*location_);
}

void BaseBattleScreenMediator::onRemoved() {
    // The battle's own listeners go with it.
    location_.reset();
}

void BaseBattleScreenMediator::onStarsChange() {
    if (location_ && updateStars()) kit_->play(Sounds::SOUND_GET_STAR);
}

bool BaseBattleScreenMediator::updateStars() {
    const auto& stars = location_->get<LocationStarsManager>();
    return view_->setStars(stars.getStars(location_->bottomPlayerId()), stars.getStars(location_->topPlayerId()));
}

void BaseBattleScreenMediator::leave() {
    screenManager_->showScreen(ScreenId::MAIN);
    locationModel_->dispose();
}

}
