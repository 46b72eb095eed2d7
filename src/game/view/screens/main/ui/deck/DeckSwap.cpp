#include "game/view/screens/main/ui/deck/DeckSwap.h"

#include "game/managers/decks/DeckManager.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/deck/DeckSections.h"
#include "stage/animation/Tween.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"

namespace game::view {

namespace {

constexpr double DRAG_THRESHOLD = 10;

}

void DeckSwap::describe(Describe<DeckSwap>& type) {
    type.base<modules::IInitialize>()
        .inject("stage", &DeckSwap::stage_)
        .inject("kit", &DeckSwap::kit_)
        .inject("decks", &DeckSwap::decks_);
}

DeckSwap::DeckSwap(DeckMediator& page)
    : page_(page), collectionFade_(make<Tween>()), layerFade_(make<Tween>()), floatingMove_(make<Tween>()),
      exchange_(make<Tween>()) {}

DeckSwap::~DeckSwap() = default;

DisplayObject& DeckSwap::layer() const {
    return page_->ui()["selection"];
}

DisplayObject& DeckSwap::collection() const {
    return page_->opened().content().root();
}

void DeckSwap::initialize() {
    floating_ = page_->header().createCard();
    page_->ui().box("selection/container").insert(&floating_->view());
    layer().setAlpha(0);
    layer().setTouchable(false);
    stage_->addEventListener(TouchEvent::TOUCH, {this, &DeckSwap::onTouch});
}

void DeckSwap::select(CardView& tile) {
    if (exchange_->isRunning()) return;
    if (tile_) tile_->show();
    tile_ = tile;
    tile.hide();
    layer().setTouchable(true);
    collection().setTouchable(false);
    for (const Ref<CardView>& deckTile : page_->header().cards())
        deckTile->startShake();

    collection().setAlpha(1);
    collectionFade_->reset(collection(), ANIMATION_TIME).fadeTo(0).start(kit_->juggler());
    DisplayObject& banner = page_->ui()["selection/header"];
    layer().setAlpha(1);
    banner.setAlpha(0);
    layerFade_->reset(banner, ANIMATION_TIME).fadeTo(1).start(kit_->juggler());

    floating_->copyFrom(tile);
    floating_->view().setPosition(placeOf(tile));
    floatHome();
    kit_->play(Sounds::SOUND_SELECT_ITEM);
}

void DeckSwap::unselect() {
    if (collection().alpha() != 1 || collectionFade_->isRunning()) {
        fadeCollectionIn();
        layerFade_->reset(layer(), ANIMATION_TIME).fadeTo(0).start(kit_->juggler());
    }
    for (const Ref<CardView>& deckTile : page_->header().cards())
        deckTile->stopShake();
    layer().setTouchable(false);
    collection().setTouchable(true);
    if (tile_) std::exchange(tile_, nullptr)->show();
    floatingMove_->stop();
    forgetFinger();
    unlock();
}

void DeckSwap::lock() {
    page_->ui().root().setTouchable(false);
    page_->scrollContainer().setVerticalScrollPosition(0);
    page_->scrollContainer().setVerticalScrollPolicy(ScrollPane::Policy::Off);
    page_->scrollContainer().validate();
    page_->mainScreen().lock();
}

void DeckSwap::unlock() {
    page_->ui().root().setTouchable(true);
    page_->scrollContainer().setVerticalScrollPosition(0);
    if (!selected()) page_->scrollContainer().setVerticalScrollPolicy(ScrollPane::Policy::Auto);
    page_->mainScreen().unlock();
}

void DeckSwap::fadeCollectionIn() {
    collectionFade_->reset(collection(), ANIMATION_TIME).fadeTo(1).start(kit_->juggler());
}

/// Where the floating card would cover the tile.
Point DeckSwap::placeOf(const CardView& tile) const {
    return floating_->view().parent()->globalToLocal(tile.view().localToGlobal());
}

void DeckSwap::floatHome() {
    lock();
    floatingMove_->reset(floating_->view(), ANIMATION_TIME)
        .moveTo(0, 0)
        .onComplete({this, &DeckSwap::unlock})
        .start(kit_->juggler());
}

/// Only a touch that begins in swap mode counts, so the tap that starts the mode does not end it.
void DeckSwap::onTouch(TouchEvent& event) {
    if (!selected() || exchange_->isRunning() || event.touches().empty()) return;
    const Touch& touch = *event.touches().front();
    const bool held = finger_ && finger_->grip;
    if (touch.phase() == TouchPhase::Began && !held) return press(touch);
    if (!finger_ || finger_->id != touch.id()) return;
    if (touch.phase() == TouchPhase::Moved && held) drag(touch);
    if (touch.phase() == TouchPhase::Ended) held ? drop(touch) : tap(touch);
}

void DeckSwap::press(const Touch& touch) {
    finger_ = Finger{touch.id()};
    if (!touch.isTouching(floating_->view())) return;
    finger_->grip = touch.getLocation(floating_->view());
    page_->mainScreen().lock();
}

void DeckSwap::drag(const Touch& touch) {
    if (!finger_->dragging) {
        const Point way = touch.position() - touch.startPosition();
        finger_->dragging = std::max(std::abs(way.x), std::abs(way.y)) > DRAG_THRESHOLD;
        return;
    }
    Container& card = floating_->view();
    card.setPosition(touch.getLocation(*card.parent()) - *finger_->grip);
    dropTarget_ = nullptr;
    for (const Ref<CardView>& deckTile : page_->header().cards()) {
        const bool hit = deckTile->view().hitTest(touch.getLocation(deckTile->view()));
        hit ? deckTile->scaleUp() : deckTile->scaleDown();
        if (hit) dropTarget_ = deckTile;
    }
}

// The page stays locked while the card flies, but the pager is free again as soon as the finger is up.
void DeckSwap::drop(const Touch& touch) {
    CardView* target = touch.isCancelled() ? nullptr : dropTarget_.get();
    forgetFinger();
    target ? swapTo(*target) : floatHome();
    page_->mainScreen().unlock();
}

void DeckSwap::tap(const Touch& touch) {
    forgetFinger();
    if (touch.isCancelled()) return;
    // A swipe that turns the page is no choice of the card that it began on.
    if (!touch.isClaimed())
        for (const Ref<CardView>& deckTile : page_->header().cards())
            if (touch.isTouching(deckTile->view())) return swapTo(*deckTile);
    unselect();
}

void DeckSwap::forgetFinger() {
    finger_.reset();
    if (dropTarget_) std::exchange(dropTarget_, nullptr)->scaleDown();
}

void DeckSwap::swapTo(CardView& deckTile) {
    lock();
    const int leaving = deckTile.id();
    // The tile may have been refilled since, but the floating card is still the one that the player chose.
    decks_->swap(decks_->index(), leaving, floating_->id(), false);
    page_->opened().updateItems();
    CardView* landing = page_->opened().getById(leaving);
    if (!landing) return finishSwap();

    tile_->show();
    tile_ = *landing;
    landing->hide();
    fadeCollectionIn();

    const Point slot = placeOf(deckTile), home = deckTile.view().position(), away = landing->view().position();
    floatingMove_->reset(floating_->view(), ANIMATION_TIME).moveTo(slot.x, slot.y).start(kit_->juggler());
    const auto onArrival = [this, &view = deckTile.view(), home] {
        view.setPosition(home);
        layer().setAlpha(0);
        finishSwap();
    };
    exchange_->reset(deckTile.view(), ANIMATION_TIME)
        .moveTo(away.x, std::min(away.y + CONTAINER_OFFSET, CONTAINER_MAX_OFFSET))
        .onComplete({this, onArrival})
        .start(kit_->juggler());
    kit_->play(Sounds::SOUND_SWIPE_CARD);
}

void DeckSwap::finishSwap() {
    unselect();
    decks_->invokeSelect();
}

}
