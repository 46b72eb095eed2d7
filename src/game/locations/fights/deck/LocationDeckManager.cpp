/*
 * Holds a hand and a log of plays for each player, and carries the user's own plays from payment
 * to the server's answer. A play goes through spawn, which checks the elixir and locks the card,
 * and then useCard, which logs the price, takes the elixir and sends the request. A refusal comes
 * back through cancelBy, which reverses those steps. Outside replays the step event of the fight
 * drives the waits of the hands.
 */
#include "game/locations/fights/deck/LocationDeckManager.h"

#include "game/Texts.h"
#include "game/configurations/Configuration.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/locations/ui/LocationUIDeckManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"
#include "game/view/notifications/NotificationManager.h"

namespace game::locations {

void LocationDeckManager::describe(Describe<LocationDeckManager>& type) {
    type.base<LocationManager>()
        .inject("configuration", &LocationDeckManager::configuration_)
        .inject("userManager", &LocationDeckManager::userManager_)
        .inject("cardRecordMap", &LocationDeckManager::cardRecordMap_)
        .inject("request", &LocationDeckManager::request_)
        .inject("notifications", &LocationDeckManager::notifications_)
        .inject("fightManager", &LocationDeckManager::fightManager_)
        .inject("elixirManager", &LocationDeckManager::elixirManager_)
        .inject("buildManager", &LocationDeckManager::buildManager_)
        .inject("uiDeckManager", &LocationDeckManager::uiDeckManager_);
}

void LocationDeckManager::initialize() {
    listen(location(), LocationEvent::LOADED, {this, &LocationDeckManager::onLoaded});
}

void LocationDeckManager::onLoaded() {
    // A replay gets no step listener here, so its hands move on only when advanceTime is called
    // from elsewhere.
    if (!location().isReplay()) listen(*fightManager_, StepEvent::PRE_STEP, {this, &LocationDeckManager::onPreStep});
}

// Ends the life of the hands and logs, so pointers from getDeck and getUseCards must not be kept
// beyond this.
void LocationDeckManager::deinitialize() {
    deckMap_.clear();
    deckQueueMap_.clear();
    deckUseMap_.clear();
}

// Calling this again for the same player replaces the hand and starts an empty log. The lag is
// divided because DeckQueue counts in seconds.
void LocationDeckManager::setup(int ownerId, const std::vector<Ref<FightInfoDeckCard>>& deck, int lag) {
    std::vector<DeckCard> cards;
    for (const Ref<FightInfoDeckCard>& card : deck)
        cards.push_back({card->cardId, card->level});
    deckMap_.insert_or_assign(ownerId, deck);
    deckQueueMap_.insert_or_assign(ownerId, DeckQueue(std::move(cards), configuration_->deckCards, lag / MILLISECONDS,
                                                      configuration_->oneCardDekLagTime));
    deckUseMap_.insert_or_assign(ownerId, DeckUseCards(*cardRecordMap_));
}

DeckQueue* LocationDeckManager::getDeck(int ownerId) {
    const auto found = deckQueueMap_.find(ownerId);
    return found == deckQueueMap_.end() ? nullptr : &found->second;
}

DeckQueue* LocationDeckManager::getUserDeck() {
    return getDeck(userManager_->id);
}

DeckUseCards* LocationDeckManager::getUseCards(int ownerId) {
    const auto found = deckUseMap_.find(ownerId);
    return found == deckUseMap_.end() ? nullptr : &found->second;
}

bool LocationDeckManager::availableCard(int ownerId, int cardId) {
    // A player without a log can play nothing, so the answer is false for an ordinary card too.
    const DeckUseCards* plays = getUseCards(ownerId);
    return plays && plays->availableToSpawn(cardId);
}

int LocationDeckManager::getSpawnCardByCard(int cardId) {
    const DeckUseCards* plays = getUseCards(userManager_->id);
    // Without a log there is nothing to repeat, so even a mirror answers with its own id.
    return plays ? plays->getSpawnCardByCard(cardId) : cardId;
}

int LocationDeckManager::getCardLevel(int cardId) {
    const DeckQueue* hand = getUserDeck();
    return hand ? hand->getCardLevel(cardId) : DeckQueue::NONE;
}

void LocationDeckManager::advanceTime(double deltaTime) {
    for (auto& [ownerId, hand] : deckQueueMap_)
        hand.update(deltaTime);
}

bool LocationDeckManager::spawn(int cardId) {
    const int user = userManager_->id;
    // The user may be one elixir short when the elixir manager allows it: a card of 5 passes with
    // 4 in hand, since 5 - 1 is not more than 4.
    const int credit = elixirManager_->availableTimeToSpawn() ? 1 : 0;
    if (elixirManager_->getNeedElixirByCard(user, cardId) - credit > elixirManager_->getElixir(user)) {
        notifications_->error(Texts::ENOUGH_ELIXIR);
        return false;
    }
    // Nothing is paid yet; the lock keeps the card from being played twice before the server
    // answers. The user must have been set up, or at throws.
    deckQueueMap_.at(user).lock(cardId);
    uiDeckManager_->update(cardId);
    return true;
}

// The price is stored with the play so that a refusal can return exactly that sum, even if the
// card would cost something else by then.
void LocationDeckManager::useCard(Point coords, int cardId, int step) {
    const int user = userManager_->id;
    // A mirror's price is the same before and after its own entry, which it never repeats.
    deckUseMap_.at(user).useCard(cardId, elixirManager_->getNeedElixirByCard(user, cardId));
    elixirManager_->removeElixirByCard(user, cardId);
    request_->useCard(coords, cardId, step);
}

void LocationDeckManager::cancelBy(int cardId) {
    const int user = userManager_->id;
    DeckQueue* hand = getDeck(user);
    DeckUseCards* plays = getUseCards(user);
    if (!hand || !plays) return;
    // What was paid for that play comes back, and only while the server has neither confirmed nor refused it.
    if (const DeckUseCards::Play* play = plays->lastOpen(cardId)) {
        // The price is read before the log entry is removed, because play points into the log. As
        // cardUsed confirms a card's plays from the oldest on, the newest open one is also the
        // newest of all, which is the one that cancelBy removes.
        elixirManager_->addElixir(user, play->price);
        plays->cancelBy(cardId);
    }
    // From here on everything runs even if no open play was found, so that the card does not stay
    // locked. The whole hand is redrawn, since a shorter log can change what a mirror repeats.
    hand->unlock(cardId);
    buildManager_->cancelLastBy(cardId);
    uiDeckManager_->updateAll();
}

void LocationDeckManager::cancel() {
    // Takes no card id, so it drops the newest entry whatever its card. The ghosts and the display
    // are reset even when the user has no hand.
    if (DeckUseCards* plays = getUseCards(userManager_->id)) plays->cancel();
    if (DeckQueue* hand = getUserDeck()) hand->unlockAll();
    buildManager_->cancel();
    uiDeckManager_->updateAll();
}

}
