/*
 * Runs the row of a card request in the clan chat. setContent fills the row from its item; after
 * that, events from the card, chat, arena, user and timer managers refresh the parts they concern.
 * refusal alone decides whether a copy can be given, and both the look of the button and the tap
 * go through it. A tap sends a request to the server and changes no count itself. Once the request
 * is full, the mediator dispatches an event that asks for its removal.
 */
#include "game/view/screens/main/ui/clans/placeholders/ChatDonateMediator.h"

#include "game/Texts.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/controls/LayoutPanel.h"
#include "stage/display/TextureBoxes.h"

namespace game::view {

void ChatDonateView::initialize() {
    // Read while the bar still has the width of the layout. setDonateValue scales from this
    // number, so a reading taken after it would be of a bar already shortened.
    fullBarWidth_ = content()["progress"].width();
    content().button("donateContainer",
                     {this, [this] { dispatchEventAs<DonateMessageEvent>(DonateMessageEvent::DONATE_TRIGGER); }});
    content().button("infoButton",
                     {this, [this] { dispatchEventAs<DonateMessageEvent>(DonateMessageEvent::INFO_TRIGGER); }});
}

void ChatDonateView::setDonateSaturated(bool value) const {
    donateButton().setSaturated(value);
    content()["cardIcon"].setSaturated(value);
}

void ChatDonateView::setHaveValue(int value) const {
    content().setText("haveCardsContainer/haveValue", value);
    layOutHaveCards();
}

void ChatDonateView::setHaveMaxValue(std::string_view value) const {
    content().setText("haveCardsContainer/haveMax", value);
    layOutHaveCards();
}

void ChatDonateView::layOutHaveCards() const {
    auto& row = content().get<LayoutPanel>("haveCardsContainer");
    // A new number can change the width of its label, as from 9 to 10, so the row is marked stale
    // and laid out again at once.
    row.invalidate();
    row.validate();
}

void ChatDonateView::setDonateValue(int value, int maxValue) const {
    content().setText("donateValue", outOf(value, maxValue));
    // The lower bound of 1 avoids a division by zero, and the clamp keeps an overfull request
    // inside the bar: 3 of 10 gives 0.3 of the full width, 12 of 10 gives all of it.
    content()["progress"].setWidth(fullBarWidth_ * std::clamp(double(value) / std::max(maxValue, 1), 0.0, 1.0));
}

void ChatDonateView::setTimeVisible(bool value) const {
    // Runs at each tick by way of updateTime, so an unchanged state is left alone.
    if (timeVisible() != value) content().show("time", value);
}

void ChatDonateView::setIcon(const Ref<Texture>& texture) const {
    DisplayObject& icon = content()["cardIcon"];
    // Without a texture the present picture stays; the scale is set in either case.
    if (texture) cast<stage::display::TextureBox>(icon).setTexture(texture);
    icon.setScale(ICON_SCALE);
}

void ChatDonateMediator::describe(Describe<ChatDonateMediator>& type) {
    type.base<ChatMessageMediatorBase>()
        .inject("textures", &ChatDonateMediator::textures_)
        .inject("cardRecords", &ChatDonateMediator::cardRecords_)
        .inject("cards", &ChatDonateMediator::cards_)
        .inject("upgrades", &ChatDonateMediator::upgrades_)
        .inject("arena", &ChatDonateMediator::arena_)
        .inject("arenaRecords", &ChatDonateMediator::arenaRecords_)
        .inject("request", &ChatDonateMediator::request_)
        .inject("notifications", &ChatDonateMediator::notifications_);
}

void ChatDonateMediator::initialize() {
    ChatMessageMediatorBase::initialize();
    // The handlers read the item, so setContent has to run before the first of these events
    // arrives; ChatMessageFabric calls it right after this method.
    timer_->addEventListener(TimerEvent::TICK, {this, &ChatDonateMediator::updateTime});
    cards_->addEventListener(CardEvent::COUNT_CHANGE, {this, &ChatDonateMediator::onCountChange});
    chat_->addEventListener(ChatEvent::CLAN_CARDS_DONATE, {this, &ChatDonateMediator::onDonation});
    // A tap reads the new limit at once; the look follows at the next change of counts.
    arena_->addEventListener(Event::CHANGE, {this, &ChatDonateMediator::updateLimit});
    user_->addEventListener(UserEvent::DONATED_TODAY_COUND, {this, &ChatDonateMediator::updateLook});
    view().addEventListener(DonateMessageEvent::DONATE_TRIGGER, {this, &ChatDonateMediator::donate});
    view().addEventListener(DonateMessageEvent::INFO_TRIGGER, {this, &ChatDonateMediator::showInfo});
}

void ChatDonateMediator::setContent(ChatMessageBase& item) {
    ChatMessageMediatorBase::setContent(item);
    // Can be null. Then the icon stays as it is, the rare mark is hidden, the upgrade count is
    // that of a common card, and updateLimit changes nothing.
    card_ = cardRecords_->getById(message().cardId);
    localizationHandler();
    if (card_) donateView().setIcon(textures_->getTexture(card_->icon));
    // The mark is optional: a layout without it works too.
    if (DisplayObject* rare = view().content().find("rare"))
        rare->setVisible(card_ && card_->cardType == CardType::RARE);
    updateCardCounts();
    updateDonations();
    // Has to come before updateLook, which by way of refusal compares the copies given with this
    // limit.
    updateLimit();
    updateLook();
}

void ChatDonateMediator::dispose() {
    // The row does not own the managers, and they may outlive it, so each listener added in
    // initialize is taken off here. A new one needs a line in both methods.
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChatDonateMediator::updateTime});
    cards_->removeEventListener(CardEvent::COUNT_CHANGE, {this, &ChatDonateMediator::onCountChange});
    chat_->removeEventListener(ChatEvent::CLAN_CARDS_DONATE, {this, &ChatDonateMediator::onDonation});
    arena_->removeEventListener(Event::CHANGE, {this, &ChatDonateMediator::updateLimit});
    user_->removeEventListener(UserEvent::DONATED_TODAY_COUND, {this, &ChatDonateMediator::updateLook});
    view().removeEventListener(DonateMessageEvent::DONATE_TRIGGER, {this, &ChatDonateMediator::donate});
    view().removeEventListener(DonateMessageEvent::INFO_TRIGGER, {this, &ChatDonateMediator::showInfo});
    ChatMessageMediatorBase::dispose();
}

void ChatDonateMediator::localizationHandler() {
    const bool isOwn = senderId() == user_->id;
    // An item without a sender gets an empty name.
    donateView().setName(isOwn ? localize(Texts::YOU) : message().sender ? message().sender->name : std::string());
    donateView().setRequestCards(localize(Texts::CHAT_DONATE_TEXT));
    donateView().setHaveCardsText(localize(Texts::CHAT_DONATE_MY));
    donateView().setDonateText(localize(Texts::CHAT_DONATE_GIVE));
    donateView().setCardsReceiveText(localize(Texts::CHAT_DONATE_GET));
    // Set before updateTime, which appends it, and kept so that a tick needs no new lookup of the
    // text.
    agoText_ = " " + localize(Texts::AGO);
    updateTime();
}

// The look depends on the count too, since refusal asks for at least one copy held.
void ChatDonateMediator::onCountChange() const {
    updateCardCounts();
    updateLook();
}

void ChatDonateMediator::updateCardCounts() const {
    const Ref<Card> held = cards_->getCard(message().cardId);
    const int rarity = card_ ? card_->cardType : CardType::COMMON;
    donateView().setHaveValue(held->count);
    // The number after the slash is what the upgrade table gives for this rarity at the next
    // level. With 3 copies held and 10 in the table, the row reads "3" and "/10".
    donateView().setHaveMaxValue("/" + std::to_string(upgrades_->getCardCount(rarity, nextLevel(held->level))));
}

// Runs for a donation to anyone. It reads the counts of its own requester again, so a donation to
// another member leaves the same figures.
void ChatDonateMediator::onDonation() {
    updateDonations();
    updateLook();
}

// A request that is served already when its row is built asks to go before the page listens: it stays until the next
// donation or until the server withdraws it.
void ChatDonateMediator::updateDonations() {
    // The count is looked up by requester and not by message, and the removal event below names
    // the row by the same id.
    const int received = chat_->getDonateCount(senderId());
    donateView().setDonateValue(received, message().maxCards);
    if (received >= message().maxCards)
        dispatchEventAs<ClanChatEvent>(ClanChatEvent::REMOVE_DONATE_MESSAGE, false, senderId());
}

// Epic and legendary cards keep the limit they had, 0, so that no copy of them is ever given.
void ChatDonateMediator::updateLimit() {
    // Without a record for the arena's level the last limit stays. At the start that is 0, which
    // refusal takes as used up, since 0 given is already 0 of 0.
    const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(arena_->level());
    const int rarity = card_ ? card_->cardType : -1;
    if (arena && rarity == CardType::COMMON) maxDonate_ = arena->maxNormalCardsCountDonate;
    if (arena && rarity == CardType::RARE) maxDonate_ = arena->maxRareCardsCountDonate;
}

void ChatDonateMediator::updateLook() const {
    donateView().setDonateSaturated(availableDonate());
}

void ChatDonateMediator::updateTime() const {
    const double seconds = age();
    // The bound itself is still hidden: an age of 120 shows nothing, 121 shows the time.
    donateView().setTimeVisible(seconds > MIN_TIME);
    if (seconds > MIN_TIME) donateView().setTime(timer_->formatWith(seconds, true, true, false) + agoText_);
}

const char* ChatDonateMediator::refusal() const {
    // The first reason that holds is the one the player reads, so the order matters: his own
    // request, no copy held, the limit for this requester, the limit of the day. With a limit of
    // 4, a player who gave 3 passes the third test, and one who gave 4 does not.
    if (senderId() == user_->id) return Texts::CHAT_DONATE_ERROR3;
    if (cards_->getCard(message().cardId)->count <= 0) return Texts::CHAT_DONATE_ERROR1;
    if (chat_->getDonateByMe(senderId()) >= maxDonate_) return Texts::CHAT_DONATE_ERROR4;
    if (chat_->isMaxDayDonate()) return Texts::CHAT_DONATE_ERROR2;
    return nullptr;
}

void ChatDonateMediator::donate() const {
    // Asked again at the tap, because the look of the button may lag behind the limit.
    if (const char* reason = refusal()) return notifications_->notify(reason);
    request_->clanCardsDonate(senderId());
}

}
