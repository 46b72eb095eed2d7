/*
 * Merges messages, notices and card requests into one timeline sorted by time, and keeps tallies
 * of the cards given to each asker. Both whole lists and single items pass through `take`, which
 * converts the time and counts a request's donations. Later donation packets adjust the tallies
 * one card at a time, along with the player's own cards and daily total. Listeners hear of each
 * step through a `ChatEvent`.
 */
#include "game/managers/chat/ChatManager.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"
#include "game/records/DesignationRecord.h"

namespace game::managers {

RecordList<ChatMessageBase> ChatEvent::messages() const {
    return common::system::reflection::TraitsOf<RecordList<ChatMessageBase>>::fromValue(data());
}

void ChatManager::describe(Describe<ChatManager>& type) {
    type.base<EventDispatcher>()
        .inject("request", &ChatManager::request_)
        .inject("user", &ChatManager::user_)
        .inject("cards", &ChatManager::cards_)
        .inject("designations", &ChatManager::designations_)
        .inject("arena", &ChatManager::arena_)
        .inject("arenaRecords", &ChatManager::arenaRecords_)
        .inject("timer", &ChatManager::timer_);
}

int ChatManager::maxMessageLength() const {
    return designations_->getInt("global", "max_length_clan_chat_message");
}

bool ChatManager::isMaxDayDonate() const {
    const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(arena_->level());
    return !arena || user_->donatedToday() >= arena->maxDonatesSizePerDay;
}

void ChatManager::requestCards(int cardId) {
    // The wait restarts when the request is sent, without the server's answer.
    user_->setTimeFromLastCardsRequest(0);
    request_->clanCardsRequest(cardId);
}

void ChatManager::parseOne(ChatMessageBase& item) {
    if (!take(item)) return;
    timeline_.sortBy(&ChatMessageBase::time);
    announce(ChatEvent::ADD_MESSAGE, item);
}

void ChatManager::parseList(List list, const RecordList<ChatMessageBase>& items) {
    // A full set of bits means the previous three lists are complete, so this list opens a new
    // round. On the very first round no bit is set, and nothing is cleared.
    if (listsIn_.all()) {
        listsIn_.reset();
        donatedByMe_.clear();
        timeline_.clear();
        announce(ChatEvent::CLEAR_MESSAGES);
    }
    for (const Ref<ChatMessageBase>& item : items)
        take(*item);
    timeline_.sortBy(&ChatMessageBase::time);
    // The lists may come in any order. A single message that arrives between them is announced by
    // itself and again within the whole timeline.
    if (listsIn_.set(list).all()) announce(ChatEvent::ADD_MESSAGES, Value::arrayOf(timeline_));
}

bool ChatManager::take(ChatMessageBase& item) {
    if (const ClanCardsRequest* request = as<ClanCardsRequest>(&item)) {
        // Refused before anything is stored, since the tallies are keyed by the sender's id.
        if (!request->sender) return false;
        countDonations(*request);
    }
    // An item arrives with its age and leaves with a moment on the timer's clock: at 1000.7, an
    // age of 40 becomes 960. Taking the same item twice would undo this.
    item.time = toInt(std::floor(timer_->time()) - item.time);
    timeline_.push_back(&item);
    return true;
}

void ChatManager::countDonations(const ClanCardsRequest& request) {
    // Donations of 2 by the player and 3 by another make a total of 5, with 2 as his own.
    double total = 0;
    if (request.donates) {
        for (const Ref<ClanCardsDonat>& donation : *request.donates)
            total += donation->count;
        const Ref<ClanCardsDonat> mine = request.donates->firstWith(&ClanCardsDonat::id, user_->id);
        donatedByMe_[request.sender->id] = mine ? mine->count : 0;
    }
    donated_[request.sender->id] = toInt(total);
}

// Each packet stands for one card. The giver's side and the receiver's side touch the player's
// collection only when he is that person; the total for the asker, `toId`, rises in either case.
void ChatManager::parseDonate(const ClanCardsDonate& data) {
    const auto next = [](int count) { return toInt(count + 1.0); };
    if (data.fromId == user_->id) {
        cards_->updateItemCount(data.cardId, toInt(cards_->getCard(data.cardId)->count - 1.0));
        donatedByMe_[data.toId] = next(getDonateByMe(data.toId));
        user_->setDonatedToday(next(user_->donatedToday()));
    }
    donated_[data.toId] = next(getDonateCount(data.toId));
    if (data.toId == user_->id) cards_->updateItemCount(data.cardId, next(cards_->getCard(data.cardId)->count));
    announce(ChatEvent::CLAN_CARDS_DONATE);
}

void ChatManager::parseRemoveCardRequest(const ClanCardsRequestRemove& data) {
    // Here `fromId` is the player who asked, the key of both maps, whereas in `parseDonate` it is
    // the giver.
    donated_.erase(data.fromId);
    donatedByMe_.erase(data.fromId);
    announce(ChatEvent::REMOVE_CARDS_DONATE, data.fromId);
}

void ChatManager::announce(std::string_view event, const Value& data) {
    dispatchEventAs<ChatEvent>(event, false, data);
}

}
