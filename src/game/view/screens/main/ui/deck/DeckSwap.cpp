/*
 * Runs the exchange of a collection card for a deck card as a chain of animations and touches.
 * Selecting hides the chosen tile and lifts a floating copy of it to its resting place, and only
 * on landing does the stage listener for drags start. A drop or a tap on a deck tile leads to
 * swapTo, which changes the deck first and then flies both cards; onExchanged closes the mode
 * through unselect. Whether the mode is on is read from tile_ alone, so the order in which it is
 * set and cleared matters.
 */
#include "game/view/screens/main/ui/deck/DeckSwap.h"

#include "game/managers/decks/DeckManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/main/ui/deck/DeckSections.h"
#include "game/view/touch/TouchController.h"
#include "stage/animation/Tween.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"

namespace game::view {

void DeckSwap::describe(Describe<DeckSwap>& type) {
    type.base<EventDispatcher, modules::IInitialize>()
        .inject("stage", &DeckSwap::stage_)
        .inject("kit", &DeckSwap::kit_)
        .inject("decks", &DeckSwap::decks_)
        .inject("screens", &DeckSwap::screens_);
}

DeckSwap::DeckSwap()
    : collectionFade_(make<Tween>()), layerFade_(make<Tween>()), lift_(make<Tween>()), flight_(make<Tween>()),
      exchange_(make<Tween>()), returning_(make<Tween>()) {}

DeckSwap::~DeckSwap() {
    // Both are checked, since touch_ stays null until initialize runs and the stage is only weakly
    // held.
    if (touch_) touch_->dispose();
    if (stage_) stage_->removeEventListener(TouchEvent::TOUCH, {this, &DeckSwap::onStageTouch});
}

void DeckSwap::initialize() {
    exchanging_ = false;
    touch_ = make<TouchController>(*stage_, false, TouchProperties{.enabled = false, .clickDelay = 0});
    touch_->addEventListener(TouchControllerEvent::CLICK, {this, &DeckSwap::onTap});
    floating_ = header().createCard(false);
    cast<Container>(*swapContainer().getChildByName("container")).insert(&floating_->view());
    swapContainer().setAlpha(0);
    // Brings tiles, touch and scrolling to their idle state. It needs touch_ to exist, as it
    // switches that off.
    unselect();
    unlock();
}

void DeckSwap::select(CardView& tile) {
    tile_ = tile;
    tile.hide();
    swapContainer().setTouchable(true);
    openedContainer().setTouchable(false);
    touch_->setEnabled(true);
    for (const Ref<CardView>& deckTile : header().cards())
        deckTile->startShake();

    openedContainer().setAlpha(1);
    collectionFade_->reset(openedContainer(), ANIMATION_TIME).fadeTo(0).start(kit_->juggler());
    // The layer shows at once and only its banner fades in, so the floating card can stand in for
    // the hidden tile from the start.
    swapContainer().setAlpha(1);
    swapHeader().setAlpha(0);
    layerFade_->reset(swapHeader(), ANIMATION_TIME).fadeTo(1).start(kit_->juggler());
    // Scrolls the page to its top before placeOf measures the tile below; otherwise the flight
    // could start from a place that the scrolling then changes.
    lock();

    floating_->copyFrom(tile);
    floating_->view().setPosition(placeOf(tile));
    lift_->reset(floating_->view(), ANIMATION_TIME)
        .moveTo(0, 0)
        .onComplete({this, &DeckSwap::onLanded})
        .start(kit_->juggler());
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

void DeckSwap::unselect() {
    // At full alpha the collection is already back, as after the fade that swapTo starts, so no
    // second fade is needed.
    if (openedContainer().alpha() != 1) {
        collectionFade_->reset(openedContainer(), ANIMATION_TIME).fadeTo(1).start(kit_->juggler());
        layerFade_->reset(swapContainer(), ANIMATION_TIME).fadeTo(0).start(kit_->juggler());
    }
    for (const Ref<CardView>& deckTile : header().cards())
        deckTile->stopShake();
    swapContainer().setTouchable(false);
    openedContainer().setTouchable(true);
    touch_->setEnabled(false);
    // tile_ is emptied before unlock, which gives vertical scrolling back only when nothing is
    // selected.
    if (tile_) std::exchange(tile_, nullptr)->view().setVisible(true);
    unlock();
    // A drag that another finger's tap called off ends here, or the pager would stay locked.
    if (dragging_) stopDrag();
    stage_->removeEventListener(TouchEvent::TOUCH, {this, &DeckSwap::onStageTouch});
}

void DeckSwap::lock() {
    container().setTouchable(false);
    scroller().setVerticalScrollPosition(0);
    scroller().setVerticalScrollPolicy(ScrollPane::Policy::Off);
    scroller().validate();
    scrollLock();
}

void DeckSwap::unlock() {
    container().setTouchable(true);
    scroller().setVerticalScrollPosition(0);
    // After a landing or a return home a card is still selected, so the page takes touches again
    // but its vertical scrolling stays off.
    if (!selected()) scroller().setVerticalScrollPolicy(ScrollPane::Policy::Auto);
    scrollUnlock();
}

MainScreenView* DeckSwap::mainScreen() const {
    return dynamic_cast<MainScreenView*>(screens_->getView(managers::ScreenId::MAIN));
}

void DeckSwap::scrollLock() const {
    if (MainScreenView* main = mainScreen()) main->scrollLock();
}

void DeckSwap::scrollUnlock() const {
    if (MainScreenView* main = mainScreen()) main->scrollUnlock();
}

/// Where the floating card would cover the tile.
Point DeckSwap::placeOf(const CardView& tile) const {
    // The two cards sit in different parents, so the tile's origin goes through global coordinates
    // into those of the floating card's parent.
    return floating_->view().parent()->globalToLocal(tile.view().localToGlobal());
}

void DeckSwap::onLanded() {
    unlock();
    stage_->addEventListener(TouchEvent::TOUCH, {this, &DeckSwap::onStageTouch});
}

void DeckSwap::floatHome() {
    lock();
    // The card stays selected on its way home; the lock lasts until it arrives, and the player can
    // then try again.
    returning_->reset(floating_->view(), ANIMATION_TIME)
        .moveTo(0, 0)
        .onComplete({this, &DeckSwap::unlock})
        .start(kit_->juggler());
}

// The end of any touch on the stage while in swap mode. The touch that started the mode began before it, so it ends
// nothing.
void DeckSwap::onTap(TouchEvent& event) {
    const Touch* touch = event.touches().empty() ? nullptr : event.touches().front().get();
    // A touch released over the floating card is left to endDrag, which chooses between a swap and
    // the way home.
    if (!touch || touch->isTouching(floating_->view())) return;
    // A swipe that turns the page is no choice of the card that it began on.
    if (!touch->isClaimed())
        for (const Ref<CardView>& deckTile : header().cards())
            if (touch->isTouching(deckTile->view())) return swapTo(*deckTile);
    unselect();
}

void DeckSwap::onStageTouch(TouchEvent& event) {
    if (const Touch* began = event.getTouch(floating_->view(), TouchPhase::Began)) startDrag(*began);
    for (const Ref<Touch>& touch : event.touches()) {
        // Only the finger that took hold of the card is followed, until stopDrag sets touchId_
        // back to -1.
        if (touch->id() != touchId_) continue;
        if (touch->phase() == TouchPhase::Moved) moveDrag(*touch);
        if (touch->phase() == TouchPhase::Ended) endDrag();
        return;
    }
}

// A second finger on the floating card takes it over: the first one's drag ends before the new one is remembered, or
// neither finger could move the card again.
void DeckSwap::startDrag(const Touch& touch) {
    if (dragging_) stopDrag();
    dragged_ = floating_->view();
    start_ = touch.position();
    touchId_ = touch.id();
    offset_ = touch.getLocation(floating_->view());
    thresholdPassed_ = false;
    scrollLock();
    dragging_ = true;
}

void DeckSwap::moveDrag(const Touch& touch) {
    if (!thresholdPassed_) {
        const Point way = touch.position() - start_;
        // Each axis counts alone and must exceed 10: a way of 9 by 9 does not pass, 11 by 0 does.
        // The move that passes shifts nothing yet; the card follows from the next one.
        thresholdPassed_ = std::abs(way.x) > DRAG_THRESHOLD || std::abs(way.y) > DRAG_THRESHOLD;
        return;
    }
    // Subtracting the grip keeps the same point of the card under the finger: held at (40, 60),
    // with the finger at (300, 500) in the parent, the card goes to (260, 440).
    dragged_->setPosition(touch.getLocation(*dragged_->parent()) - offset_);
    dropTarget_ = nullptr;
    for (const Ref<CardView>& deckTile : header().cards()) {
        // The finger's own position picks the target, not the outline of the floating card, which
        // may overlap several tiles.
        const bool hit = deckTile->view().hitTest(touch.getLocation(deckTile->view()));
        hit ? deckTile->scaleUp() : deckTile->scaleDown();
        if (hit) dropTarget_ = deckTile;
    }
}

void DeckSwap::endDrag() {
    if (selected()) {
        if (const Ref<CardView> target = std::exchange(dropTarget_, nullptr).lock()) {
            swapTo(*target);
            // Another finger's tap may have started an exchange during this drag; the floating
            // card is then flying to its slot and must not be pulled home.
            target->scaleDown();
        } else if (!exchanging_) {
            floatHome();
        }
    }
    stopDrag();
}

void DeckSwap::stopDrag() {
    touchId_ = -1;
    if (const Ref<CardView> target = std::exchange(dropTarget_, nullptr).lock()) target->resetScaleTween();
    scrollUnlock();
    dragging_ = false;
}

void DeckSwap::swapTo(CardView& deckTile) {
    lock();
    const int leaving = deckTile.id();
    // The collection tile may have been refilled since, but the floating card is still the one that the player chose.
    decks_->swap(decks_->index(), leaving, floating_->id(), false);
    opened().updateItems();
    // The result confirms the exchange: the card that left the deck must now have a tile in the
    // collection.
    CardView* landing = opened().getById(leaving);
    // The deck refused the exchange, since it changed under the swap.
    if (!landing) {
        unselect();
        return decks_->invokeSelect();
    }

    // unselect reveals only the tile in tile_, so the old one is shown before tile_ passes to the
    // landing tile, which stays hidden during the flight.
    tile_->view().setVisible(true);
    tile_ = *landing;
    landing->hide();
    if (openedContainer().alpha() != 1) {
        collectionFade_->reset(openedContainer(), ANIMATION_TIME).fadeTo(1).start(kit_->juggler());
        // Without a target this tween is a plain timer: the layer stays visible for the flight and
        // then vanishes at once.
        layerFade_->reset(ANIMATION_TIME)
            .onComplete({this, [this] { swapContainer().setAlpha(0); }})
            .start(kit_->juggler());
    }

    const Point slot = placeOf(deckTile), away = landing->view().position();
    flight_->reset(floating_->view(), ANIMATION_TIME).moveTo(slot.x, slot.y).start(kit_->juggler());
    leaving_ = deckTile;
    landing_ = *landing;
    leavingHome_ = deckTile.view().position();
    // The offset turns a place in the collection's grid into one in the deck's, and the cap bounds
    // it: a landing y of 400 gives 1580, while 800 gives 1980 and is held to 1750.
    exchange_->reset(deckTile.view(), ANIMATION_TIME)
        .moveTo(away.x, std::min(away.y + CONTAINER_OFFSET, CONTAINER_MAX_OFFSET))
        .onComplete({this, &DeckSwap::onExchanged})
        .start(kit_->juggler());
    exchanging_ = true;
    kit_->play(Sounds::SOUND_SWIPE_CARD);
}

void DeckSwap::onExchanged() {
    exchanging_ = false;
    if (landing_) landing_->view().setVisible(true);
    // The flight moved the deck's own tile, so it is put back into the slot remembered before the
    // start.
    if (leaving_) leaving_->view().setPosition(leavingHome_);
    unselect();
    decks_->invokeSelect();
}

}
