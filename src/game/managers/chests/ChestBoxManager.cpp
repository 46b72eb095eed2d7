/*
 * Runs the chest slots on the client: it takes the server's state in update(), counts the opening
 * chest down on timer ticks, and turns taps into a start, a purchase or a collection. A countdown
 * is stored as a finish time on the timer's clock, so the time left is computed when asked for. A
 * purchase goes through the validator first, and its callback pays the gems and then collects.
 * Changes made here are announced once the slots are up to date.
 */
#include "game/managers/chests/ChestBoxManager.h"

#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ShopRecords.h"

namespace game::managers {

void ChestBoxManager::describe(Describe<ChestBoxManager>& type) {
    type.base<EventDispatcher>()
        .constructor<TimerManager&, ItemManager&, ItemValidatorManager&, ServerRequest&, ChestRecordMap&>();
}

ChestBoxManager::ChestBoxManager(TimerManager& timer, ItemManager& items, ItemValidatorManager& validator,
                                 ServerRequest& request, ChestRecordMap& records)
    : timer_(timer), items_(items), validator_(validator), request_(request), records_(records) {
    // Each slot holds an item from the start, so hasEmpty() can read its id before the first
    // update().
    for (Ref<ChestBoxItem>& slot : slots_)
        slot = make<ChestBoxItem>();
}

void ChestBoxManager::update(int position, double timeForOpeningChest, const Ref<ChestBoxItem>& chestId1,
                             const Ref<ChestBoxItem>& chestId2, const Ref<ChestBoxItem>& chestId3,
                             const Ref<ChestBoxItem>& chestId4) {
    slots_ = {chestId1, chestId2, chestId3, chestId4};
    for (Ref<ChestBoxItem>& slot : slots_) {
        // A null item or an id of 0 or less gets a fresh empty item, which keeps the slots free of
        // null for the methods that dereference them.
        if (slot && slot->id > 0) continue;
        slot = make<ChestBoxItem>();
        slot->update(ChestBoxItem::EMPTY, false);
    }
    // The slots must be in place first: with no time left, startOpen() marks the slot as opened at
    // once.
    startOpen(position, timeForOpeningChest);
    initialized_ = true;
    dispatchEventWith(Event::CHANGE);
}

Ref<ChestBoxItem> ChestBoxManager::getChest(int index) const {
    if (!isSlot(index)) throw RangeError("there is no chest slot " + std::to_string(index));
    return slots_[index];
}

bool ChestBoxManager::hasEmpty() const {
    // A slot counts as empty when its id has no chest record, so an id that the records don't know
    // is empty too.
    for (const Ref<ChestBoxItem>& chest : slots_)
        if (!records_->getById(chest->id)) return true;
    return false;
}

double ChestBoxManager::remainingTime() const {
    return timer_->timeUntil(finishTime_);
}

void ChestBoxManager::openChest(int position) {
    // The slot views and the slot's window only offer a tap on a slot that holds a chest.
    const Ref<ChestBoxItem> chest = getChest(position);
    if (chest->opened) return collect(position);
    if (position == openingPosition_) return completeOpening(position);
    const ChestRecord& record = *records_->getById(chest->id);
    // Another chest is opening, so this one is bought at its full opening time. The opening chest
    // was dealt with above, at the price of its remaining time.
    if (hasOpeningChest()) return buyTime(position, record.time);

    startOpen(position, record.time);
    request_->startOpen(position);
    dispatchEventWith(Event::CHANGE);
}

void ChestBoxManager::completeOpening(int position) {
    buyTime(position, remainingTime());
}

void ChestBoxManager::startOpen(int position, double remainingTime) {
    openingPosition_ = isSlot(position) ? position : NONE;
    // With the clock at 100 and 30 seconds to go, the finish time is 130. Zero or less finishes
    // here without waiting for a tick.
    finishTime_ = timer_->time() + remainingTime;
    if (remainingTime > 0)
        timer_->addEventListener(TimerEvent::TICK, {this, &ChestBoxManager::onTick});
    else
        finishOpening();
}

void ChestBoxManager::onTick() {
    if (remainingTime() > 0) return;
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChestBoxManager::onTick});
    finishOpening();
}

void ChestBoxManager::finishOpening() {
    // The chest may have been bought before its time was up. The tick listener then runs on to the
    // finish time and finds nothing to open.
    if (!hasOpeningChest()) return;
    // The position is cleared before the event goes out, so listeners see an opened chest and none
    // opening.
    slots_[std::exchange(openingPosition_, NONE)]->opened = true;
    dispatchEventWith(Event::CHANGE);
}

void ChestBoxManager::buyTime(int position, double seconds) {
    const int price = ItemManager::getPriceByTime(seconds);
    // The callback holds the price worked out here, so the sum that is validated is also the sum
    // that is taken, however far the countdown has moved on.
    const auto payAndCollect = [this, position, price] {
        items_->decreaseItemValue(ItemType::GEM, price);
        collect(position);
    };
    validator_->validate(ItemType::GEM, price, {this, payAndCollect});
}

void ChestBoxManager::collect(int position) {
    request_->openChest(position);
    if (isSlot(position)) slots_[position]->update(ChestBoxItem::EMPTY, false);
    // Buying a different chest leaves the countdown alone: with slot 0 opening, collecting slot 2
    // keeps slot 0 as the opening position.
    if (position == openingPosition_) openingPosition_ = NONE;
    dispatchEventWith(Event::CHANGE);
}

}
