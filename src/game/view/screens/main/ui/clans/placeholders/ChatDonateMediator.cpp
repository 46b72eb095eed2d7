#include "game/view/screens/main/ui/clans/placeholders/ChatDonateMediator.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/notifications/NotificationManager.h"

namespace game::view {

void ChatDonateMediator::describe(Describe<ChatDonateMediator>& type) {
    type.base<ChatMessageMediatorBase>()
        .inject("cards", &ChatDonateMediator::cards_)
        .inject("upgrades", &ChatDonateMediator::upgrades_)
        .inject("arena", &ChatDonateMediator::arena_)
        .inject("arenaRecords", &ChatDonateMediator::arenaRecords_)
        .inject("request", &ChatDonateMediator::request_)
        .inject("notifications", &ChatDonateMediator::notifications_);
}

ChatDonateMediator::ChatDonateMediator(Elements layout, const ClanCardsRequest& request, const CardRecord& card)
    : ChatMessageMediatorBase(std::move(layout)), message_(&request), sender_(request.sender), cardType_(card.cardType),
      fullBarWidth_(ui()["progress"].width()) {
    ui().setTexture("cardIcon", card.icon);
    ui().show("rare", cardType_ == CardType::RARE);
}

void ChatDonateMediator::initialize() {
    showSender("name", sender_->id, sender_->name);
    ui().bind("requestText", Texts::CHAT_DONATE_TEXT);
    ui().bind("youHaveText", Texts::CHAT_DONATE_MY);
    ui().bind("cardsReceiveText", Texts::CHAT_DONATE_GET);
    ui().bind("donateContainer/donateText", Texts::CHAT_DONATE_GIVE);
    ui().button("donateContainer", {this, &ChatDonateMediator::tapDonate});
    ui().button("infoButton", {this, &ChatDonateMediator::tapInfo});
    addEventListener(DonateMessageEvent::DONATE_TRIGGER, {this, &ChatDonateMediator::donate});
    addEventListener(DonateMessageEvent::INFO_TRIGGER, {this, &ChatDonateMediator::showInfo});
    followAge(*message_);

    chat_->addEventListener(ChatEvent::CLAN_CARDS_DONATE, {this, &ChatDonateMediator::onDonation});
    cards_->addEventListener(CardEvent::COUNT_CHANGE, {this, &ChatDonateMediator::update});
    // A tap reads the new limit at once; the look follows at the next change of counts.
    arena_->addEventListener(Event::CHANGE, {this, &ChatDonateMediator::updateLimit});
    user_->addEventListener(UserEvent::DONATED_TODAY_COUND, {this, &ChatDonateMediator::update});
    updateLimit();
    update();
}

void ChatDonateMediator::onDonation() {
    if (chat_->getDonateCount(sender_->id) < message_->maxCards) return update();
    dispatchEventAs<ClanChatEvent>(ClanChatEvent::REMOVE_DONATE_MESSAGE, false, sender_->id);
}

void ChatDonateMediator::update() const {
    const Ref<Card> held = cards_->getCard(message_->cardId);
    const int needed = upgrades_->getCardCount(cardType_, nextLevel(held->level));
    ui().setText("haveCardsContainer/haveValue", held->count);
    ui().setText("haveCardsContainer/haveMax", "/" + std::to_string(needed));

    const int received = chat_->getDonateCount(sender_->id);
    ui().setText("donateValue", outOf(received, message_->maxCards));
    ui()["progress"].setWidth(fullBarWidth_ * std::clamp(double(received) / message_->maxCards, 0.0, 1.0));

    const bool availableDonate = refusal() == nullptr;
    ui()["donateContainer"].setSaturated(availableDonate);
    ui()["cardIcon"].setSaturated(availableDonate);
}

// Epic and legendary cards keep the limit they had, 0, so that no copy of them is ever given.
void ChatDonateMediator::updateLimit() {
    const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(arena_->level());
    if (arena && cardType_ == CardType::COMMON) maxDonate_ = arena->maxNormalCardsCountDonate;
    if (arena && cardType_ == CardType::RARE) maxDonate_ = arena->maxRareCardsCountDonate;
}

const char* ChatDonateMediator::refusal() const {
    if (sender_->id == user_->id) return Texts::CHAT_DONATE_ERROR3;
    if (cards_->getCard(message_->cardId)->count <= 0) return Texts::CHAT_DONATE_ERROR1;
    if (chat_->getDonateByMe(sender_->id) >= maxDonate_) return Texts::CHAT_DONATE_ERROR4;
    if (chat_->isMaxDayDonate()) return Texts::CHAT_DONATE_ERROR2;
    return nullptr;
}

void ChatDonateMediator::tapDonate() {
    dispatchEventAs<DonateMessageEvent>(DonateMessageEvent::DONATE_TRIGGER);
}

void ChatDonateMediator::tapInfo() {
    dispatchEventAs<DonateMessageEvent>(DonateMessageEvent::INFO_TRIGGER);
}

void ChatDonateMediator::donate() const {
    if (const char* reason = refusal()) return notifications_->notify(reason);
    request_->clanCardsDonate(sender_->id);
}

}
