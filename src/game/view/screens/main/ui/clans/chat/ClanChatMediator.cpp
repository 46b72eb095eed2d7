#include "game/view/screens/main/ui/clans/chat/ClanChatMediator.h"

#include "game/managers/chat/ChatManager.h"

namespace game::view {

void ClanChatMediator::describe(Describe<ClanChatMediator>& type) {
    type.base<ClanSubPage>().inject("chat", &ClanChatMediator::chat_);
}

void ClanChatMediator::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_CHAT);
    list_ = make<ClanChatView>(ui_);
    chatFabric_ = kit_->create<ChatMessageFabric>();

    header_ = kit_->create<ClanChatInfoMediator>(ui_.at("clanInfoContainer"));
    footer_ = kit_->create<ChatFooterMediator>(ui_.at("footerContainer"));
    header_->initialize();
    footer_->initialize();

    chat_->addEventListener(ChatEvent::ADD_MESSAGES, {this, &ClanChatMediator::addMessages});
    chat_->addEventListener(ChatEvent::ADD_MESSAGE, {this, &ClanChatMediator::onMessage});
    chat_->addEventListener(ChatEvent::REMOVE_CARDS_DONATE, {this, &ClanChatMediator::onRequestEnded});
    chat_->addEventListener(ChatEvent::CLEAR_MESSAGES, {this, &ClanChatMediator::clear});
    addMessages();
}

// The batch is the whole timeline, with whatever came singly while its lists were on their way.
void ClanChatMediator::addMessages() {
    clear();
    for (const Ref<ChatMessageBase>& item : chat_->getMessages())
        addMessage(*item);
    list_->scrollForceEnd();
}

void ClanChatMediator::onMessage(ChatEvent& event) {
    if (const Ref<ChatMessageBase> item = event.message(); item && addMessage(*item)) list_->scrollEnd();
}

bool ClanChatMediator::addMessage(ChatMessageBase& item) {
    const Ref<ChatMessageMediatorBase> row = chatFabric_->create(item);
    if (!row) return false;
    if (mediators_.size() >= MOST_ROWS) remove(0);
    removeDonateMessage(row->requesterId());
    row->addEventListener(ClanChatEvent::REMOVE_DONATE_MESSAGE, {this, &ClanChatMediator::onRequestEnded});
    mediators_.push_back(row);
    list_->addMessage(row->view());
    return true;
}

void ClanChatMediator::onRequestEnded(Event& event) {
    removeDonateMessage(event.data().toInt());
}

void ClanChatMediator::removeDonateMessage(int senderId) {
    for (size_t i = 0; senderId != 0 && i < mediators_.size(); ++i)
        if (mediators_[i]->requesterId() == senderId) return remove(i);
}

void ClanChatMediator::remove(size_t index) {
    mediators_[index]->view().cutFromParent();
    mediators_.erase(mediators_.begin() + std::ptrdiff_t(index));
}

void ClanChatMediator::clear() {
    while (!mediators_.empty())
        remove(mediators_.size() - 1);
}

}
