/*
 * Keeps the battle screen's hand in step with the user's deck and elixir. Once the location is
 * loaded, the hand is looked up and each fight step leads to advanceTime, which writes elixir,
 * slots, selection, next card and clock anew. In the other direction, number keys select a slot on
 * the hand, and the hand's own event sets the selection in the deck. Without a hand, hand_ is
 * empty and the refresh methods do nothing.
 */
#include "game/locations/ui/LocationUIDeckManager.h"

#include "game/Sounds.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/hotkey/HotKeyManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/CardRecord.h"
#include "game/view/screens/battle/BattleScreen.h"

namespace game::locations {

namespace {

// Slots count from 0 and keys from 1, so slot 0 answers to key "1".
std::string keyOf(int slot) {
    return std::to_string(slot + 1);
}

}

void LocationUIDeckManager::describe(Describe<LocationUIDeckManager>& type) {
    type.base<LocationManager>()
        .inject("screen", &LocationUIDeckManager::screen_)
        .inject("fightManager", &LocationUIDeckManager::fightManager_)
        .inject("elixirManager", &LocationUIDeckManager::elixirManager_)
        .inject("deckManager", &LocationUIDeckManager::deckManager_)
        .inject("soundManager", &LocationUIDeckManager::soundManager_)
        .inject("cardRecordMap", &LocationUIDeckManager::cardRecordMap_)
        .inject("textures", &LocationUIDeckManager::textures_)
        .inject("timer", &LocationUIDeckManager::timer_)
        .inject("hotKeys", &LocationUIDeckManager::hotKeys_);
}

void LocationUIDeckManager::initialize() {
    wasFull_ = false;
    listen(location(), LocationEvent::LOADED, {this, &LocationUIDeckManager::onLoaded});
}

/// A replay has no hand; nor has a fight that the user only watches, whose hand would be nobody's.
void LocationUIDeckManager::onLoaded() {
    if (location().isReplay()) unmapKeys();
    // It is also empty when the screen's target is not a battle hand, which is why the methods
    // that can run without one test hand_.
    hand_ = location().isUserPlaying() ? as<IBattleHand>(&screen_->target()) : nullptr;
    if (hand_) {
        hand_->resetElixir();
        listen(*hand_, Event::TRIGGERED, {this, &LocationUIDeckManager::onTriggered});
        // The handlers carry this as their owner. unmapKeys relies on that, since the lambdas
        // themselves are not kept anywhere.
        for (int slot = 0; slot < IBattleHand::SLOTS; ++slot)
            hotKeys_->map(keyOf(slot)).keyUp.add({this, [this, slot] { onKey(slot); }});
        listen(*fightManager_, StepEvent::POST_STEP, {this, &LocationUIDeckManager::onPostStep});
    }
    // Attached with or without a hand; onAdditionalTime makes the check itself.
    listen(*fightManager_, LocationEvent::ADDITIONAL_TIME, {this, &LocationUIDeckManager::onAdditionalTime});
    if (hand_) hand_->setAvailableRedBackground(false);
}

void LocationUIDeckManager::unmapKeys() {
    for (int slot = 0; slot < IBattleHand::SLOTS; ++slot)
        hotKeys_->map(keyOf(slot)).keyUp.removeAllOf(this);
}

void LocationUIDeckManager::deinitialize() {
    // The key maps belong to hotKeys_, so the handlers must be taken off here or a key would still
    // call into this manager after the fight.
    unmapKeys();
    hand_.reset();
}

DeckQueue& LocationUIDeckManager::deck() const {
    // There is no check for a missing deck here; the refresh methods look at hand_ before they
    // come this far.
    return *deckManager_->getUserDeck();
}

int LocationUIDeckManager::elixir() const {
    return elixirManager_->getElixir(location().userId());
}

void LocationUIDeckManager::onTriggered(const Event& event) {
    // The event's data is the slot number. The next refresh reads it back from the deck and
    // selects it on the hand.
    deck().setSelected(event.data().toInt());
}

void LocationUIDeckManager::onAdditionalTime() {
    if (hand_) hand_->setAvailableRedBackground(true);
}

/// Whatever the slot holds: a card that is not ready cannot be put down, and says so.
void LocationUIDeckManager::onKey(int slot) {
    if (hand_) hand_->select(slot);
}

void LocationUIDeckManager::update(int cardId) {
    // The search does not stop at the first match, so a card held in two slots is refreshed in
    // both.
    for (int slot = 0; hand_ && slot < IBattleHand::SLOTS; ++slot)
        if (deck().getId(slot) == cardId) showSlot(slot, elixir());
}

void LocationUIDeckManager::updateAll() {
    for (int slot = 0; hand_ && slot < IBattleHand::SLOTS; ++slot)
        showSlot(slot, elixir());
}

void LocationUIDeckManager::onPostStep(const StepEvent& event) {
    advanceTime(event.time());
}

void LocationUIDeckManager::advanceTime(double) {
    if (!hand_) return;
    const int whole = elixir(), total = elixirManager_->total();
    const double fraction = elixirManager_->percentToNextOne();
    hand_->setElixir(whole, total, fraction);
    // The sound plays once for each filling. With a total of 10, going from 9 to 10 plays it,
    // staying at 10 does not, and dropping to 6 clears wasFull_ so that the next filling is heard
    // again.
    if (!wasFull_ && whole == total) {
        wasFull_ = true;
        soundManager_->fx().play(Sounds::SOUND_ELEXIR_ENOUGH);
    } else if (whole < total) {
        wasFull_ = false;
    }

    // Slots get the fraction as well: 3 whole and 0.5 towards the next make 3.5, so a card that
    // costs 4 stays shut while the hand can show how near it is.
    for (int slot = 0; slot < IBattleHand::SLOTS; ++slot)
        showSlot(slot, whole + fraction);
    hand_->select(deck().selected());
    showNext();
    hand_->shake(whole == total);
    // A screen with another kind of view shows no clock, and the rest of the refresh is not
    // affected.
    if (auto* view = as<game::view::BattleScreenView>(&screen_->view()))
        view->setRemainingTime(timer_->formatWith(fightManager_->remainingTime()));
}

void LocationUIDeckManager::showSlot(int slot, double elixir) {
    // A deck may hold fewer cards than the hand has slots. The spare ones are hidden before deck()
    // is indexed, which would otherwise run past its end.
    if (slot >= int(deck().deck().size())) return hand_->visibleAt(slot, false);

    const DeckCard& card = deck().deck()[std::size_t(slot)];
    const int user = location().userId();
    const int cost = elixirManager_->getNeedElixirByCard(user, card.cardId);
    hand_->updateCard(slot, card.cardId, card.level);
    hand_->updateCardCost(slot, cost);
    hand_->visibleAt(slot, deck().availableAt(slot));
    hand_->setTime(deck().lag());
    // Enough elixir alone does not open a card: the deck manager must also allow it for this user.
    hand_->cardEnabled(slot, cost <= elixir && deckManager_->availableCard(user, card.cardId), cost, elixir);
    // Without a record the slot keeps the picture it had.
    if (const Ref<CardRecord> record = cardRecordMap_->getById(card.cardId))
        hand_->updateCardTexture(slot, textures_->getTexture(record->icon));
}

void LocationUIDeckManager::showNext() {
    const DeckCard* next = deck().next();
    // With no next card, or none in the table, nothing is written and the earlier picture stays.
    // Otherwise the card counts as ready once the deck's lag has run down to 0.
    const Ref<CardRecord> record = next ? cardRecordMap_->getById(next->cardId) : nullptr;
    if (record) hand_->updateNext(textures_->getTexture(record->icon), deck().lag() <= 0, record->deployCost);
}

}
