/*
 * Turns the chat manager's events into rows of the clan's chat list. An item goes through the
 * fabric, which makes its row or none, and the row is then kept in mediators_ and shown by the
 * view. Card requests are also kept by sender in mediatorDonate_, so that a later event can find
 * the row to take away. Rows leave singly through remove or all at once through clear, and both
 * keep the two stores and the view in step.
 */
#include "game/view/screens/main/ui/clans/chat/ClanChatMediator.h"

#include "game/managers/chat/ChatManager.h"

namespace game::view {

void ClanChatMediator::describe(Describe<ClanChatMediator>& type) {
    type.base<ClanSubPage>().inject("chat", &ClanChatMediator::chat_);
}

void ClanChatMediator::initialize() {
    view_ = kit_->create<ClanChatView>();
    view_->initialize();
    ui_ = view_->content();
    chatFabric_ = kit_->create<ChatMessageFabric>();

    header_ = kit_->create<ClanChatInfoMediator>();
    header_->setContent(view_->clanInfoContainer());
    header_->initialize();
    footer_ = kit_->create<ChatFooterMediator>();
    footer_->initialize(view_->footer());

    // The view and the fabric must stand before this point, as the direct call below uses both.
    // That call shows the messages that the manager already holds.
    chat_->addEventListener(ChatEvent::ADD_MESSAGES, {this, &ClanChatMediator::addMessages});
    chat_->addEventListener(ChatEvent::REMOVE_CARDS_DONATE, {this, &ClanChatMediator::onRemoveDonateMessage});
    chat_->addEventListener(ChatEvent::ADD_MESSAGE, {this, &ClanChatMediator::onMessage});
    chat_->addEventListener(ChatEvent::CLEAR_MESSAGES, {this, &ClanChatMediator::clear});
    addMessages();
}

// The batch is the whole timeline, also what came singly while its lists were on their way, which would otherwise
// stand twice.
void ClanChatMediator::addMessages() {
    clear();
    for (const Ref<ChatMessageBase>& item : chat_->getMessages())
        addMessage(*item);
    view_->scrollForceEnd();
}

void ClanChatMediator::onMessage(ChatEvent& event) {
    if (const Ref<ChatMessageBase> item = event.message(); item && addMessage(*item)) view_->scrollEnd();
}

bool ClanChatMediator::addMessage(ChatMessageBase& item) {
    const Ref<ChatMessageMediatorBase> row = chatFabric_->create(item);
    if (!row) return false;
    // The check runs before the new row is added, so 51 rows can stand: at 50 nothing goes, and at
    // 51 the oldest leaves first.
    if (mediators_.size() > MOST_ROWS) remove(mediators_.front());
    if (const int senderId = row->requesterId(); as<ClanCardsRequest>(&item)) {
        // The sender's earlier request goes first. Otherwise the new entry would replace it in the
        // map, and its row would stay in the list with nothing to find it by.
        removeDonateMessage(senderId);
        mediatorDonate_[senderId] = row;
        row->addEventListener(ClanChatEvent::REMOVE_DONATE_MESSAGE, {this, &ClanChatMediator::onRemoveDonateMessage});
    }
    mediators_.push_back(row);
    view_->addMessage(row->view());
    return true;
}

void ClanChatMediator::onRemoveDonateMessage(Event& event) {
    // Data that is not a number becomes 0, which removeDonateMessage ignores.
    removeDonateMessage(event.data().isNumber() ? event.data().toInt() : 0);
}

void ClanChatMediator::removeDonateMessage(int senderId) {
    if (senderId == 0) return;
    if (const auto found = mediatorDonate_.find(senderId); found != mediatorDonate_.end()) remove(found->second);
}

void ClanChatMediator::remove(const Ref<ChatMessageMediatorBase>& row) {
    // The argument may refer to an element of mediators_ or of the map, which the erasures below
    // would destroy or overwrite. This copy keeps the row alive until it is disposed.
    const Ref<ChatMessageMediatorBase> leaving = row;
    view_->removeMessage(leaving->view());
    std::erase(mediators_, leaving);
    // Another row with the same requester id must not take out the entry of a request that still
    // stands, so the row itself is compared too.
    if (const auto found = mediatorDonate_.find(leaving->requesterId());
        found != mediatorDonate_.end() && found->second == leaving)
        mediatorDonate_.erase(found);
    leaving->dispose();
}

void ClanChatMediator::clear() {
    // The loop runs over a copy, so a change to mediators_ during a row's disposal cannot upset
    // it.
    for (const Ref<ChatMessageMediatorBase>& row : std::vector(mediators_))
        row->dispose();
    mediators_.clear();
    mediatorDonate_.clear();
    view_->clear();
}

}
