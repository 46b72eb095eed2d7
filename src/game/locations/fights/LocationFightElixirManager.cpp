/*
 * Keeps a whole number of elixir for a player and one countdown shared by all. Once the battle has
 * loaded, the countdown follows the step clock's `POST_STEP`; amounts change separately, through
 * the calls that add, remove or update.
 */
#include "game/locations/fights/LocationFightElixirManager.h"

#include "game/configurations/Configuration.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void LocationFightElixirManager::describe(Describe<LocationFightElixirManager>& type) {
    type.base<LocationManager>()
        .inject("cardRecordMap", &LocationFightElixirManager::cardRecordMap_)
        .inject("fightManager", &LocationFightElixirManager::fightManager_)
        .inject("deckManager", &LocationFightElixirManager::deckManager_);
}

void LocationFightElixirManager::initialize() {
    listen(location(), LocationEvent::LOADED, {this, &LocationFightElixirManager::onLoaded});
}

void LocationFightElixirManager::onLoaded() {
    // Listening starts here and not in `initialize`, so steps announced before the load is done
    // leave the countdown alone.
    listen(*fightManager_, StepEvent::POST_STEP, {this, &LocationFightElixirManager::onPostStep});
}

int LocationFightElixirManager::total() const {
    return Configuration::elixirTotal;
}

int LocationFightElixirManager::getElixir(int ownerId) const {
    const auto found = elixir_.find(ownerId);
    return found == elixir_.end() ? 0 : found->second;
}

// The amount is stored before the event goes out, so a listener that asks for the elixir gets the
// new value; the event itself carries just the owner's id. Taking 3 from 7 stores 4.
void LocationFightElixirManager::change(int ownerId, double by, std::string_view key) {
    update(ownerId, toInt(getElixir(ownerId) + by));
    dispatchEventAs<ElixirEvent>(key, false, ownerId);
}

int LocationFightElixirManager::getNeedElixirByCard(int ownerId, int cardId) const {
    const DeckUseCards* log = deckManager_->getUseCards(ownerId);
    // Without a log of used cards, a card stands for itself. If the log names another card to
    // spawn and that one costs 4, the answer is 5. If that other card has no record, the card's
    // own cost counts, and 0 if it has none either.
    const int spawnCard = log ? log->getSpawnCardByCard(cardId) : cardId;
    if (const Ref<CardRecord> repeated = spawnCard != cardId ? cardRecordMap_->getById(spawnCard) : nullptr)
        return repeated->deployCost + 1;
    const Ref<CardRecord> card = cardRecordMap_->getById(cardId);
    return card ? card->deployCost : 0;
}

void LocationFightElixirManager::setup(int elixirRegenerationSpeed, int elixirRegenerationLeft) {
    period_ = elixirRegenerationSpeed / MILLISECONDS;
    countdown_ = elixirRegenerationLeft / MILLISECONDS;
}

double LocationFightElixirManager::percentToNextOne() const {
    // With a period of 2 and 0.5 left this gives 0.75. A period of 0, as before `setup`, must not
    // be divided by, and the clamp covers a countdown longer than the period.
    return period_ > 0 ? std::clamp((period_ - countdown_) / period_, 0.0, 1.0) : 0;
}

bool LocationFightElixirManager::availableTimeToSpawn() const {
    return countdown_ <= Configuration::elixirNextAvailableTime;
}

void LocationFightElixirManager::advanceTime(double time) {
    // During an advance the clock has already taken this time off, so an interval that crosses the
    // mark counts double in full. Extra time adds 60 to a clock at or below 0, so it runs at the
    // double pace too.
    const double pace = fightManager_->remainingTime() <= REMAINING_MIN ? ELIXIR_MULTIPLY : 1;
    countdown_ = std::max(0.0, countdown_ - time * pace);
}

}
