/*
 * Turns touches on the user's hand into plays. A touch on a card, or on the hand's area with a
 * card selected, starts a drag; from then on the stage reports the finger, the card shrinks as it
 * rises, and at the top a ghost on the board replaces it. Letting go either returns the card or
 * sends the play through the deck manager. One drag exists at a time, described by target_,
 * touchPointID_ and isDragging_, and each way out of it passes through endDrag.
 */
#include "game/locations/fights/deck/LocationDeckTouchManager.h"

#include "game/Sounds.h"
#include "game/Texts.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/ContentView.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/input/Touch.h"

namespace game::locations {

using stage::events::KeyboardEvent;

void LocationDeckTouchManager::describe(Describe<LocationDeckTouchManager>& type) {
    type.base<LocationManager>()
        .inject("screen", &LocationDeckTouchManager::screen_)
        .inject("stage", &LocationDeckTouchManager::stage_)
        .inject("nativeStage", &LocationDeckTouchManager::nativeStage_)
        .inject("request", &LocationDeckTouchManager::request_)
        .inject("notifications", &LocationDeckTouchManager::notifications_)
        .inject("soundManager", &LocationDeckTouchManager::soundManager_)
        .inject("layers", &LocationDeckTouchManager::layers_)
        .inject("fightManager", &LocationDeckTouchManager::fightManager_)
        .inject("deckManager", &LocationDeckTouchManager::deckManager_)
        .inject("buildManager", &LocationDeckTouchManager::buildManager_);
}

void LocationDeckTouchManager::initialize() {
    listen(location(), LocationEvent::LOADED, {this, &LocationDeckTouchManager::onLoaded});
}

void LocationDeckTouchManager::onLoaded() {
    // Someone who only watches gets no hand, and then none of the listeners below are added, so
    // the handlers can rely on deck_.
    deck_ = location().isUserPlaying() ? as<IBattleHand>(&screen_->target()) : nullptr;
    if (!deck_) return;
    spawnY_ = deck_->place().height();
    listenHand();
    listen(location(), LocationEvent::TIME_SCALE_CHANGED, {this, &LocationDeckTouchManager::onTimeScaleChanged});
    listen(location(), LocationEvent::PAUSE, {this, &LocationDeckTouchManager::onPause});
    listen(location(), LocationEvent::RESUME, {this, &LocationDeckTouchManager::onResume});
}

void LocationDeckTouchManager::deinitialize() {
    // The order matters: cancelDrag may listen to the hand again, so unlistenHand must follow it,
    // and both need deck_ before it is reset.
    cancelDrag();
    unlistenHand();
    deck_.reset();
}

void LocationDeckTouchManager::listenHand() {
    if (!deck_) return;
    deck_->addEventListener(Event::TRIGGERED, {this, &LocationDeckTouchManager::onTriggered});
    deck_->view().addEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onHandTouch});
}

void LocationDeckTouchManager::unlistenHand() {
    if (!deck_) return;
    deck_->removeEventListener(Event::TRIGGERED, {this, &LocationDeckTouchManager::onTriggered});
    deck_->view().removeEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onHandTouch});
}

void LocationDeckTouchManager::onPause() {
    // Must come before unlistenHand, because calling off a drag puts the listeners back.
    cancelDrag();
    unlistenHand();
}

void LocationDeckTouchManager::onResume() {
    listenHand();
}

/// A drag under way goes on.
void LocationDeckTouchManager::onTimeScaleChanged() {
    // Both conditions are needed, since a change of time scale during a pause must not wake the
    // hand.
    if (location().timeScale() > 0 && !location().isPaused())
        listenHand();
    else
        unlistenHand();
}

void LocationDeckTouchManager::onTriggered() {
    // Nothing is selected, so there is no card to report.
    if (deck_->selectedIndex() < 0) return;
    request_->selectCard(deck_->card(deck_->selectedIndex()).cardId());
    soundManager_->fx().play(Sounds::SOUND_CARD_LANDING);
}

void LocationDeckTouchManager::onHandTouch(TouchEvent& event) {
    for (int slot = 0; slot < IBattleHand::SLOTS; ++slot) {
        IHandCard& card = deck_->card(slot);
        // A touch on a card ends the search even when startDrag refuses it, so it never falls
        // through to the selected card below.
        if (const Touch* touch = event.getTouch(card.display(), TouchPhase::Began)) {
            startDrag(card, *touch);
            return;
        }
    }

    const Touch* touch = event.getTouch(deck_->place(), TouchPhase::Began);
    if (!touch) return;
    // A key may select a card that still waits, which is not to be played.
    if (!deckManager_->getUserDeck()->availableAt(deck_->selectedIndex()))
        return notifications_->error(Texts::CARD_NOT_SELECT);
    IHandCard& card = deck_->card(deck_->selectedIndex());
    if (!startDrag(card, *touch)) return;
    // The finger is not on the card here, so the card is held by its middle: one of 80 by 100 gets
    // the offsets 40 and 50. This replaces the grab point that startDrag worked out.
    offsetX_ = card.display().width() / 2;
    offsetY_ = card.display().height() / 2;
    card.setPivot(offsetX_, offsetY_);
    // Skips the threshold: the finger has already pointed at a place, so the card jumps there at
    // once.
    startDrag_ = true;
    moveCard(*touch);
}

bool LocationDeckTouchManager::startDrag(IHandCard& card, const Touch& touch) {
    // All refusals come before the first change, so a refused touch leaves a drag under way as it
    // was.
    if (!deckManager_->getUserDeck()->availableAt(card.index())) return false;
    if (!deckManager_->availableCard(location().userId(), card.cardId())) {
        notifications_->error(Texts::MIRROR_NOT_AVAILABLE);
        return false;
    }
    // Ends the drag of another finger first. It must precede the assignments below, because
    // endDrag clears the same fields and needs the old target_.
    cancelDrag();
    startX_ = touch.position().x;
    startY_ = touch.position().y;
    startDrag_ = false;
    isDragging_ = true;
    // The stage follows the finger from here on, and the screen takes touches again only in
    // endDrag.
    screen_->view().setTouchable(false);

    target_ = card;
    touchPointID_ = touch.id();
    const Point grab = touch.getLocation(card.display());
    offsetX_ = grab.x;
    offsetY_ = grab.y;
    card.setPivot(offsetX_, offsetY_);
    DisplayObject& display = card.display();
    display.setTouchable(false);
    // Moves the card to the end of its parent's children, so that it is drawn over its neighbours.
    display.parent()->setChildIndex(display, display.parent()->numChildren());
    stage_->addEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onStageTouch});
    // Ahead of the Back key's own listener, which lets nobody after it hear the key.
    nativeStage_->addEventListener(KeyboardEvent::KEY_DOWN, {this, &LocationDeckTouchManager::onKeyDown}, KEY_PRIORITY);
    return true;
}

void LocationDeckTouchManager::onStageTouch(TouchEvent& event) {
    for (const Ref<Touch>& touch : event.touches()) {
        // Other fingers are ignored. The flag is checked as well, since touchPointID_ means
        // something only during a drag.
        if (!isDragging_ || touch->id() != touchPointID_) continue;
        if (touch->phase() == TouchPhase::Ended) return touch->isCancelled() ? cancelDrag() : drop(*touch);
        if (touch->phase() != TouchPhase::Moved) return;
        if (startDrag_) return moveCard(*touch);
        // Measured from where the finger went down, so slow moves add up. If threshould_ were 10,
        // going from (100, 200) to (108, 195) would still be a tap, and (111, 200) would start the
        // drag. The card itself first moves with the next touch event.
        startDrag_ = std::abs(touch->position().x - startX_) > threshould_ ||
                     std::abs(touch->position().y - startY_) > threshould_;
    }
}

void LocationDeckTouchManager::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode() != host::key::ESCAPE && event.keyCode() != host::key::BACK) return;
    event.preventDefault();
    // The key calls off the drag and nothing else: it neither closes a window nor offers to leave the game.
    event.stopImmediatePropagation();
    cancelDrag();
}

void LocationDeckTouchManager::moveCard(const Touch& touch) {
    IHandCard& card = *target_;
    DisplayObject& display = card.display();
    deck_->select(card.index());

    // The card shrinks to nothing on its way up to the board, where the ghost takes over.
    const Point finger = touch.getLocation(*display.parent());
    display.setPosition(finger.x - offsetX_ * display.scaleX(), std::max(finger.y - offsetY_, spawnY_));
    // Gives 1 at the card's resting height and 0 at spawnY_ or above. With spawnY_ at 100 and
    // initY at 300, a finger at 200 gives 0.5, one at 350 gives 1 and one at 80 gives 0, which
    // brings up the ghost. It needs initY to be greater than spawnY_.
    const double ratio = (std::min(card.initY(), std::max(spawnY_, finger.y)) - spawnY_) / (card.initY() - spawnY_);
    card.setRation(ratio);
    if (ratio <= 0)
        moveGhost(touch.getLocation(layers_->objects()));
    else
        removeGhost();
}

/// A ghost that shows what a dragged mirror no longer repeats, since a refusal took that card away, is made anew.
void LocationDeckTouchManager::moveGhost(Point pixel) {
    if (locationCard_ && !isGhostOutdated()) return buildManager_->move(target_->cardId(), pixel);
    removeGhost();
    locationCard_ = buildManager_->build(target_->cardId(), target_->cardLevel(), pixel);
}

bool LocationDeckTouchManager::isGhostOutdated() const {
    // For an ordinary card the two ids agree. If a mirror's ghost shows card 5 and the play of 5
    // is taken back, the mirror answers with an earlier card or NONE, and they differ.
    return locationCard_ && locationCard_->cardId() != deckManager_->getSpawnCardByCard(target_->cardId());
}

void LocationDeckTouchManager::removeGhost() {
    // The field is emptied before the ghost is cancelled, and a ghost that is already gone is
    // skipped, so this can be called at any time.
    if (const Ref<LocationGhost> ghost = std::exchange(locationCard_, nullptr).lock())
        buildManager_->cancelLastBy(ghost->targetCard());
}

void LocationDeckTouchManager::drop(const Touch& touch) {
    // Copied now, because endDrag lets go of target_ and the play still needs the id afterwards.
    const int cardId = target_->cardId();
    touchPointID_ = -1;
    deck_->select(target_->index());
    // A refusal since the finger last moved: the play goes out as what the mirror now repeats.
    if (!location().isPaused() && isGhostOutdated()) moveGhost(touch.getLocation(layers_->objects()));
    if (!locationCard_ || location().isPaused()) {
        // A tap: the card stays selected, and nothing takes to the hand again.
        removeGhost();
        return endDrag();
    }

    listenHand();
    const ILocationConverter& converter = location().converter();
    // Read from the ghost and not from the finger, so the server gets the place that the user saw.
    // The mirroring is applied first, and the result is then turned into server units.
    const Point coords = converter.toServerPoint(converter.convertMirrorPosition(locationCard_->positionFloat()));
    // The card returns to its slot before spawn locks it and has the hand redrawn.
    endDrag();
    // Too little elixir: spawn has already told the user, and only the ghost is left to take away.
    if (!deckManager_->spawn(cardId)) return removeGhost();
    deckManager_->useCard(coords, cardId, fightManager_->step());
    deck_->unselect();
    buildManager_->spawn(cardId);
    // Lets go of the ghost without cancelling it. It stays on the board with the build manager
    // until the server confirms or refuses the play.
    locationCard_.reset();
    soundManager_->fx().play(Sounds::SOUND_USE_CARD);
}

/// Takes to the hand again, which a pause then leaves.
void LocationDeckTouchManager::cancelDrag() {
    // Makes this harmless without a drag, when endDrag would have no target to work on.
    if (!isDragging_) return;
    removeGhost();
    endDrag();
    listenHand();
}

// Undoes what startDrag and moveCard did to the card, the screen and the listeners, but leaves the
// ghost to the caller. It may run only during a drag, as it uses the target without a check.
void LocationDeckTouchManager::endDrag() {
    const Ref<IHandCard> target = std::exchange(target_, nullptr).lock();
    IHandCard& card = *target;
    isDragging_ = startDrag_ = false;
    touchPointID_ = -1;
    card.display().setPosition(card.initX(), card.currentInitY());
    card.display().setTouchable(true);
    card.setRation(1);
    card.setPivot(0, 0);
    screen_->view().setTouchable(true);
    stage_->removeEventListener(TouchEvent::TOUCH, {this, &LocationDeckTouchManager::onStageTouch});
    nativeStage_->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &LocationDeckTouchManager::onKeyDown});
}

}
