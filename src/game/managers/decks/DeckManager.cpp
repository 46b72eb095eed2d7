#include "game/managers/decks/DeckManager.h"

#include "common/system/Assert.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/CardRecord.h"

namespace game::managers {

namespace {

/// Puts a card in the place of another, unless the deck lacks the one or already holds the other.
bool replaceCard(Deck& deck, int leaving, int entering) {
    if (!deck.contains(leaving) || deck.contains(entering)) return false;
    *std::find(deck.cards.begin(), deck.cards.end(), leaving) = entering;
    return true;
}

}

void DeckManager::describe(Describe<DeckManager>& type) {
    type.base<EventDispatcher>()
        .constructor<CardManager&>()
        .inject("user", &DeckManager::user_)
        .inject("records", &DeckManager::records_)
        .inject("request", &DeckManager::request_);
}

DeckManager::DeckManager(CardManager& cardManager) : cards_(cardManager) {
    for (int i = 0; i < DECKS; ++i)
        decks_.push_back(make<Deck>());
    cardManager.addEventListener(CardEvent::LEVEL_CHANGE, {this, &DeckManager::onLevelChange});
}

void DeckManager::update(const Decks& decks) {
    decks_ = decks.decks;
    index_ = hasDeck(user_->selectedDeck) ? user_->selectedDeck : 0;
    invokeChange();
}

void DeckManager::setIndex(int index) {
    if (index == index_) return;
    // The next list of decks takes its selection from the profile.
    user_->selectedDeck = index_ = index;
    request_->selectDeck(index);
    invokeChange();
}

const std::vector<int>& DeckManager::current() const {
    static const std::vector<int> none;
    return hasDeck(index_) ? decks_[index_]->cards : none;
}

bool DeckManager::inDeck(int cardId) const {
    return std::any_of(decks_.begin(), decks_.end(), [&](const Ref<Deck>& deck) { return deck->contains(cardId); });
}

bool DeckManager::inCurrentDeck(int cardId) const {
    return hasDeck(index_) && decks_[index_]->contains(cardId);
}

RecordList<Card> DeckManager::opened() const {
    return cards_->opened().where([&](const Card& card) { return !inCurrentDeck(card.id); });
}

double DeckManager::averageCost() const {
    double cost = 0, count = 0;
    for (const int id : current()) {
        if (const Ref<CardRecord> record = records_->getById(id)) {
            cost += record->deployCost;
            ++count;
        }
    }
    return count > 0 ? cost / count : NaN;
}

std::string DeckManager::formatedAverageCost() const {
    return toFixed(toInt(averageCost() * 10) / 10.0, 1);
}

int DeckManager::getIndexInCurrenDeckCardToUpgrade(bool checkGold) const {
    const std::vector<int>& slots = current();
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        if (cards_->availableToUpgrade(slots[slot], checkGold)) return slot;
    return -1;
}

bool DeckManager::hasInCurrenDeckUpgradedCards() const {
    return std::any_of(current().begin(), current().end(),
                       [&](int id) { return records_->getById(id) && cards_->getCard(id)->level > 1; });
}

void DeckManager::swap(int deckIndex, int cardFromDeck, int cardToDeck, bool dispathEvent) {
    common::system::Assert::isTrue(hasDeck(deckIndex));
    if (!replaceCard(*decks_[deckIndex], cardFromDeck, cardToDeck)) return;
    request_->swapCards(deckIndex, cardFromDeck, cardToDeck);
    if (dispathEvent) invokeSelect();
}

// A card found for the first time fills the first empty slot of each deck. The server does the same unasked. A card
// not yet found is in no deck of the server's, so a deck is not asked whether it holds the card already.
void DeckManager::onLevelChange(CardEvent& event) {
    const Ref<Card> card = event.card();
    if (card->level != 1) return;
    bool changed = false;
    for (const Ref<Deck>& deck : decks_) {
        const auto empty = std::find(deck->cards.begin(), deck->cards.end(), Deck::EMPTY_SLOT);
        if (empty == deck->cards.end()) continue;
        *empty = card->id;
        changed = true;
    }
    if (changed) invokeChange();
}

}
