/*
 * Keeps a player's hand and the queue behind it, and a log of the cards played. Playing a card
 * swaps it with the front of the queue, and the newcomer takes over the wait that was running;
 * update then spends time on one waiting card after another. The log records what each play puts
 * on the board, which lets a mirror find its card and lets the server's answers be matched to open
 * plays.
 */
#include "game/locations/fights/deck/DeckQueue.h"

#include "game/records/CardRecord.h"

namespace game::locations {

DeckQueue::DeckQueue(std::vector<DeckCard> deck, int deckCards, double lag, double oneCardLagTime)
    : oneCardLagTime_(oneCardLagTime), deckCards_(deckCards), lag_(std::min(lag, oneCardLagTime)) {
    const auto endOfHand = deck.begin() + std::clamp(deckCards, 0, int(deck.size()));
    deck_.assign(deck.begin(), endOfHand);
    queue_.assign(endOfHand, deck.end());

    // What is left of the wait is shared out from the last slot backwards, and that slot comes last.
    double rest = lag - lag_;
    // With one card per 2 seconds and a lag of 7, lag_ keeps 2 and 5 remain, so there are 3
    // arrivals. From the last slot backwards the cards get lags 2, 2 and 1 and indexes 2, 1 and 0,
    // so the one that waits 1 second comes first.
    const int arrivals = rest > 0 && oneCardLagTime > 0 ? toInt(std::ceil(rest / oneCardLagTime)) : 0;
    for (auto card = deck_.rbegin(); card != deck_.rend() && rest > 0; ++card) {
        card->lag = std::min(rest, oneCardLagTime);
        card->index = arrivals - ++index_;
        rest -= card->lag;
    }
}

void DeckQueue::unlockAll() {
    for (DeckCard& card : deck_)
        card.lock = false;
}

bool DeckQueue::availableAt(int index) const {
    // The range check must come first, since the index may be NONE when nothing is selected.
    return holds(index) && deck_[std::size_t(index)].lag <= 0 && !deck_[std::size_t(index)].lock;
}

std::optional<std::size_t> DeckQueue::slotOf(int cardId) const {
    for (std::size_t slot = 0; slot < deck_.size(); ++slot)
        if (deck_[slot].cardId == cardId) return slot;
    return {};
}

std::optional<std::size_t> DeckQueue::firstWaiting() const {
    std::optional<std::size_t> first;
    for (std::size_t slot = 0; slot < deck_.size(); ++slot)
        if (deck_[slot].lag > 0 && (!first || deck_[slot].index < deck_[*first].index)) first = slot;
    return first;
}

int DeckQueue::getCardLevel(int cardId) const {
    const auto slot = slotOf(cardId);
    return slot ? deck_[*slot].level : NONE;
}

const DeckCard* DeckQueue::next() const {
    if (const auto slot = firstWaiting()) return &deck_[*slot];
    return queue_.empty() ? nullptr : &queue_.front();
}

double DeckQueue::lag() const {
    const auto slot = firstWaiting();
    return slot ? deck_[*slot].lag : lag_;
}

void DeckQueue::setLock(int cardId, bool lock) {
    if (const auto slot = slotOf(cardId)) deck_[*slot].lock = lock;
}

void DeckQueue::dequeue(int cardId) {
    const auto slot = slotOf(cardId);
    if (!slot) return;
    DeckCard& card = deck_[*slot];
    // The played card goes in before the front is read, so the queue is never empty here: with no
    // other card waiting, the same card comes back to its slot. It is built anew, which drops its
    // lock.
    queue_.emplace_back(card.cardId, card.level);
    card = queue_.front();
    card.index = ++index_;
    // With lag_ at 0 and a lag time of 2, the first replacement is usable at once, and one that
    // follows directly waits 2 seconds.
    card.lag = std::exchange(lag_, oneCardLagTime_);
    queue_.erase(queue_.begin());
}

void DeckQueue::update(double deltaTime) {
    while (deltaTime > 0) {
        const auto slot = firstWaiting();
        if (!slot) {
            lag_ = std::max(0.0, lag_ - deltaTime);
            return;
        }
        // Waits run one after another, and time left over passes to the next card: 3 seconds
        // against two waits of 2 leave 0 and 1.
        const double spent = std::min(deltaTime, deck_[*slot].lag);
        deck_[*slot].lag -= spent;
        deltaTime -= spent;
    }
}

DeckUseCards::DeckUseCards(CardRecordMap& cardRecordMap) : cardRecordMap_(cardRecordMap) {}

bool DeckUseCards::isMirror(int cardId) const {
    const Ref<CardRecord> card = cardRecordMap_->getById(cardId);
    return card && card->spellType == SpellType::MIRROR;
}

int DeckUseCards::lastOtherCard() const {
    // Only a play that puts itself down counts, which skips the mirrors, as their two cards
    // differ.
    const auto last =
        std::find_if(plays_.rbegin(), plays_.rend(), [](const Play& play) { return play.useCard == play.spawnCard; });
    return last == plays_.rend() ? NONE : last->useCard;
}

int DeckUseCards::getSpawnCardByCard(int cardId) const {
    return isMirror(cardId) ? lastOtherCard() : cardId;
}

int DeckUseCards::cardUsed(int cardId) {
    // The exchange runs only for a matching card, and passes over plays that were confirmed
    // before.
    for (Play& play : plays_)
        if (play.useCard == cardId && !std::exchange(play.spawned, true)) return play.spawnCard;
    return NONE;
}

int DeckUseCards::spawnCard(int cardId) {
    for (Play& play : plays_)
        if (play.spawnCard == cardId && !std::exchange(play.spawned, true)) return play.useCard;
    return NONE;
}

void DeckUseCards::cancel() {
    if (!plays_.empty()) plays_.pop_back();
}

const DeckUseCards::Play* DeckUseCards::lastOpen(int cardId) const {
    const auto found = std::find_if(plays_.rbegin(), plays_.rend(),
                                    [&](const Play& play) { return play.useCard == cardId && !play.spawned; });
    return found == plays_.rend() ? nullptr : &*found;
}

void DeckUseCards::cancelBy(int cardId) {
    const auto found =
        std::find_if(plays_.rbegin(), plays_.rend(), [&](const Play& play) { return play.useCard == cardId; });
    // A reverse iterator's base lies one element further on, so it is advanced first to make erase
    // hit the play that was found.
    if (found != plays_.rend()) plays_.erase(std::next(found).base());
}

}
