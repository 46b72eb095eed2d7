#include "game/locations/fights/deck/LocationDeckTouchManager.h"

#include "game/Sounds.h"
#include "game/Texts.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/locations/support/CardSounds.h"
#include "game/locations/support/LocationConverter.h"
#include "game/managers/navigation/NavigationManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/ContentView.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/input/Touch.h"

namespace game::locations {

using stage::events::KeyboardEvent;

namespace {

/// In stage units, along either axis.
constexpr double DRAG_THRESHOLD = 10;

}

void LocationDeckTouchManager::describe(Describe<LocationDeckTouchManager>& type) {
    type.base<LocationManager>()
        .inject("screen", &LocationDeckTouchManager::screen_)
        .inject("stage", &LocationDeckTouchManager::stage_)
        .inject("nativeStage", &LocationDeckTouchManager::nativeStage_)
        .inject("navigation", &LocationDeckTouchManager::navigation_)
        .inject("request", &LocationDeckTouchManager::request_)
        .inject("notifications", &LocationDeckTouchManager::notifications_)
        .inject("sounds", &LocationDeckTouchManager::sounds_)
        .inject("layers", &LocationDeckTouchManager::layers_)
        .inject("fightManager", &LocationDeckTouchManager::fightManager_)
        .inject("deckManager", &LocationDeckTouchManager::deckManager_)
        .inject("buildManager", &LocationDeckTouchManager::buildManager_);
}

void LocationDeckTouchManager::initialize() {
    listen(location(), LocationEvent::LOADED, {this, &LocationDeckTouchManager::onLoaded});
}

void LocationDeckTouchManager::onLoaded() {
    hand_ = location().isUserPlaying() ? screen_->hand() : nullptr;
    if (!hand_) return;
    spawnY_ = hand_->place().height();
    hand_->view().addEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onHandTouch});
    listen(*hand_, Event::TRIGGERED, {this, &LocationDeckTouchManager::onTriggered});
    listen(location(), LocationEvent::PAUSE, {this, &LocationDeckTouchManager::cancelDrag});
}

void LocationDeckTouchManager::deinitialize() {
    cancelDrag();
    if (hand_) hand_->view().removeEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onHandTouch});
    hand_.reset();
}

bool LocationDeckTouchManager::isListening() const {
    return hand_ && !location().isPaused() && location().timeScale() > 0;
}

void LocationDeckTouchManager::onTriggered() {
    if (!isListening() || hand_->selectedIndex() < 0) return;
    request_->selectCard(hand_->card(hand_->selectedIndex()).cardId());
    sounds_->play(Sounds::SOUND_CARD_LANDING);
}

void LocationDeckTouchManager::onHandTouch(TouchEvent& event) {
    if (!isListening()) return;
    for (int slot = 0; slot < IBattleHand::SLOTS; ++slot) {
        IHandCard& card = hand_->card(slot);
        if (const Touch* touch = event.getTouch(card.display(), TouchPhase::Began)) {
            startDrag(card, *touch, touch->getLocation(card.display()), false);
            return;
        }
    }

    const Touch* touch = event.getTouch(hand_->place(), TouchPhase::Began);
    if (!touch) return;
    if (!deckManager_->getUserDeck()->availableAt(hand_->selectedIndex()))
        return notifications_->error(Texts::CARD_NOT_SELECT);
    IHandCard& card = hand_->card(hand_->selectedIndex());
    if (startDrag(card, *touch, {card.display().width() / 2, card.display().height() / 2}, true)) moveCard(*touch);
}

bool LocationDeckTouchManager::startDrag(IHandCard& card, const Touch& touch, Point grab, bool moving) {
    if (!deckManager_->getUserDeck()->availableAt(card.index())) return false;
    if (!deckManager_->availableCard(location().userId(), card.cardId())) {
        notifications_->error(Texts::MIRROR_NOT_AVAILABLE);
        return false;
    }
    cancelDrag();
    drag_ = Drag{card, touch.id(), grab, moving};
    card.setPivot(grab.x, grab.y);

    DisplayObject& display = card.display();
    display.setTouchable(false);
    display.parent()->setChildIndex(display, display.parent()->numChildren());
    screen_->view().setTouchable(false);
    stage_->addEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onStageTouch});
    nativeStage_->addEventListener(KeyboardEvent::KEY_DOWN, {this, &LocationDeckTouchManager::onKeyDown});
    navigation_->intercept({this, &LocationDeckTouchManager::cancelDrag});
    return true;
}

void LocationDeckTouchManager::onStageTouch(TouchEvent& event) {
    for (const Ref<Touch>& touch : event.touches()) {
        if (!drag_ || touch->id() != drag_->touchId) continue;
        if (touch->phase() == TouchPhase::Ended) return touch->isCancelled() ? cancelDrag() : drop();
        if (touch->phase() != TouchPhase::Moved) return;
        if (drag_->moving) return moveCard(*touch);
        const Point way = touch->position() - touch->startPosition();
        drag_->moving = std::max(std::abs(way.x), std::abs(way.y)) > DRAG_THRESHOLD;
    }
}

void LocationDeckTouchManager::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode() != host::key::ESCAPE) return;
    event.preventDefault();
    cancelDrag();
}

void LocationDeckTouchManager::moveCard(const Touch& touch) {
    IHandCard& card = *drag_->card;
    DisplayObject& display = card.display();
    hand_->select(card.index());

    // The card shrinks to nothing on its way up to the board, where the ghost takes over.
    const Point finger = touch.getLocation(*display.parent());
    const double ratio = std::clamp((finger.y - spawnY_) / (card.initY() - spawnY_), 0.0, 1.0);
    card.setRation(ratio);
    display.setPosition(finger.x - drag_->grab.x * ratio, std::max(finger.y - drag_->grab.y, spawnY_));
    ratio > 0 ? removeGhost() : moveGhost(touch.getLocation(layers_->objects()));
}

void LocationDeckTouchManager::moveGhost(Point pixel) {
    dropOutdatedGhost();
    if (drag_->ghost)
        buildManager_->move(drag_->card->cardId(), pixel);
    else
        drag_->ghost = buildManager_->build(drag_->card->cardId(), drag_->card->cardLevel(), pixel);
}

/// A refusal can take away the card that a dragged mirror was about to repeat.
void LocationDeckTouchManager::dropOutdatedGhost() {
    if (drag_->ghost && drag_->ghost->cardId() != deckManager_->getSpawnCardByCard(drag_->card->cardId()))
        removeGhost();
}

void LocationDeckTouchManager::removeGhost() {
    if (const Ref<LocationGhost> ghost = std::exchange(drag_->ghost, nullptr).lock())
        buildManager_->cancelLastBy(ghost->targetCard());
}

void LocationDeckTouchManager::drop() {
    const int cardId = drag_->card->cardId();
    hand_->select(drag_->card->index());
    dropOutdatedGhost();
    if (!drag_->ghost || !deckManager_->spawn(cardId)) return cancelDrag();

    const Point coords = location().converter().send(drag_->ghost->positionFloat());
    endDrag();
    deckManager_->useCard(coords, cardId, fightManager_->step());
    hand_->unselect();
    sounds_->play(Sounds::SOUND_USE_CARD);
    buildManager_->spawn(cardId);
}

void LocationDeckTouchManager::cancelDrag() {
    if (!drag_) return;
    removeGhost();
    endDrag();
}

void LocationDeckTouchManager::endDrag() {
    IHandCard& card = *std::exchange(drag_, {})->card;
    card.setRation(1);
    card.setPivot(0, 0);
    card.display().setPosition(card.initX(), card.currentInitY());
    card.display().setTouchable(true);
    screen_->view().setTouchable(true);
    stage_->removeEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onStageTouch});
    nativeStage_->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &LocationDeckTouchManager::onKeyDown});
    navigation_->intercept(nullptr);
}

}
