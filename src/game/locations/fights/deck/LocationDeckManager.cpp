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
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"
#include "game/view/notifications/NotificationManager.h"

namespace game::locations {

void LocationDeckManager::describe(Describe<LocationDeckManager>& type) {
    type.base<LocationManager>()
        .inject("configuration", &LocationDeckManager::configuration_)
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
    if (!location().isReplay()) listen(*fightManager_, StepEvent::PRE_STEP, {this, &LocationDeckManager::onPreStep});
}

void LocationDeckManager::setup(int ownerId, const std::vector<Ref<FightInfoDeckCard>>& deck, int lag) {
    std::vector<DeckCard> cards;
    for (const Ref<FightInfoDeckCard>& card : deck)
        cards.push_back({card->cardId, card->level});
    DeckQueue hand(std::move(cards), configuration_->deckCards, lag / LocationConstants::MILLISECONDS,
                   configuration_->oneCardDekLagTime);
    players_.insert_or_assign(ownerId, Player{deck, std::move(hand), DeckUseCards(*cardRecordMap_)});
}

LocationDeckManager::Player* LocationDeckManager::find(int ownerId) {
    const auto found = players_.find(ownerId);
    return found == players_.end() ? nullptr : &found->second;
}

DeckQueue* LocationDeckManager::getDeck(int ownerId) {
    Player* player = find(ownerId);
    return player ? &player->hand : nullptr;
}

DeckQueue* LocationDeckManager::getUserDeck() {
    return getDeck(location().userId());
}

DeckUseCards* LocationDeckManager::getUseCards(int ownerId) {
    Player* player = find(ownerId);
    return player ? &player->plays : nullptr;
}

bool LocationDeckManager::availableCard(int ownerId, int cardId) {
    const DeckUseCards* plays = getUseCards(ownerId);
    return plays && plays->availableToSpawn(cardId);
}

int LocationDeckManager::getSpawnCardByCard(int cardId) {
    const DeckUseCards* plays = getUseCards(location().userId());
    return plays ? plays->getSpawnCardByCard(cardId) : cardId;
}

int LocationDeckManager::getCardLevel(int cardId) {
    const DeckQueue* hand = getUserDeck();
    return hand ? hand->getCardLevel(cardId) : DeckQueue::NONE;
}

void LocationDeckManager::advanceTime(double deltaTime) {
    for (auto& [ownerId, player] : players_)
        player.hand.update(deltaTime);
}

bool LocationDeckManager::spawn(int cardId) {
    const int user = location().userId();
    const int credit = elixirManager_->availableTimeToSpawn() ? 1 : 0;
    if (elixirManager_->getNeedElixirByCard(user, cardId) - credit > elixirManager_->getElixir(user)) {
        notifications_->error(Texts::ENOUGH_ELIXIR);
        return false;
    }
    players_.at(user).hand.lock(cardId);
    uiDeckManager_->update(cardId);
    return true;
}

void LocationDeckManager::useCard(Point coords, int cardId, int step) {
    const int user = location().userId();
    // A mirror's price is the same before and after its own entry, which it never repeats.
    players_.at(user).plays.useCard(cardId, elixirManager_->getNeedElixirByCard(user, cardId));
    elixirManager_->removeElixirByCard(user, cardId);
    request_->useCard(coords, cardId, step);
}

void LocationDeckManager::cancelBy(int cardId) {
    Player* user = find(location().userId());
    const DeckUseCards::Play* play = user ? user->plays.lastOpen(cardId) : nullptr;
    if (!play) return;
    elixirManager_->addElixir(location().userId(), play->price);
    user->plays.cancelBy(cardId);
    user->hand.unlock(cardId);
    buildManager_->cancelLastBy(cardId);
    uiDeckManager_->updateAll();
}

void LocationDeckManager::cancel() {
    if (Player* user = find(location().userId())) {
        user->plays.cancel();
        user->hand.unlockAll();
    }
    buildManager_->cancel();
    uiDeckManager_->updateAll();
}

}
