#include "game/view/screens/main/ui/clans/placeholders/ChatMessageFabric.h"

#include "game/managers/chat/ChatManager.h"
#include "game/managers/user/UserManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/clans/placeholders/ChatDonateMediator.h"

namespace game::view {

namespace {

enum class News { Good, Bad };

struct ChatEntity {
    int type;
    News news;
    /// Whether its text also names the member who acted.
    bool namesAnother;
};

using Type = ChatSystemMessageType;
// clang-format off
constexpr ChatEntity NOTICES[] = {
    {Type::JOIN,                News::Good, false},
    {Type::JOIN_BY_INVITE,      News::Good, true},
    {Type::JOIN_REQUEST_ACCEPT, News::Good, true},
    {Type::LEAVE,               News::Bad,  false},
    {Type::LEAVE_BY_KICK_USER,  News::Bad,  true},
    {Type::PROMOTE,             News::Good, true},
    {Type::DEMOTED,             News::Bad,  true},
    {Type::DEMOTED_BY_SYSTEM,   News::Bad,  false},
    {Type::PROMOTE_TO_LEADER,   News::Good, false},
};
// clang-format on

}

void ChatMessageFabric::describe(Describe<ChatMessageFabric>& type) {
    type.inject("kit", &ChatMessageFabric::kit_)
        .inject("user", &ChatMessageFabric::user_)
        .inject("chat", &ChatMessageFabric::chat_)
        .inject("cardRecords", &ChatMessageFabric::cardRecords_);
}

Ref<ChatMessageMediatorBase> ChatMessageFabric::create(ChatMessageBase& item) const {
    Ref<ChatMessageMediatorBase> row;
    if (auto* message = as<ChatMessage>(&item)) row = createMessage(*message);
    if (const auto* notice = as<ChatSystemMessage>(&item)) row = createNotice(*notice);
    if (const auto* request = as<ClanCardsRequest>(&item)) row = createRequest(*request);
    if (row) row->initialize();
    return row;
}

Ref<ChatMessageMediatorBase> ChatMessageFabric::createMessage(ChatMessage& message) const {
    if (!message.sender) return nullptr;
    const bool isOwn = message.sender->id == user_->id;
    const auto& layout = isOwn ? LayoutEmbeds::CHAT_MESSAGE_ME_PLACEHOLDER : LayoutEmbeds::CHAT_MESSAGE_PLACEHOLDER;
    return kit_->create<ChatMessageMediator>(kit_->build(layout), message);
}

Ref<ChatMessageMediatorBase> ChatMessageFabric::createNotice(const ChatSystemMessage& notice) const {
    for (const ChatEntity& kind : NOTICES) {
        if (kind.type != notice.type) continue;
        std::vector names{notice.userName};
        if (kind.namesAnother) names.push_back(notice.anotherUserName);
        const bool isGood = kind.news == News::Good;
        const auto& layout = isGood ? LayoutEmbeds::CHAT_JOIN_PLACEHOLDER : LayoutEmbeds::CHAT_LEAVE_PLACEHOLDER;
        return kit_->create<ChatNoticeMediator>(kit_->build(layout), notice.localizationKey(), std::move(names));
    }
    return nullptr;
}

Ref<ChatMessageMediatorBase> ChatMessageFabric::createRequest(const ClanCardsRequest& request) const {
    const Ref<CardRecord> card = cardRecords_->getById(request.cardId);
    const bool isOpen = request.maxCards > std::max(0, chat_->getDonateCount(request.sender->id));
    if (!card || !isOpen) return nullptr;
    return kit_->create<ChatDonateMediator>(kit_->build(LayoutEmbeds::CHAT_DONATE_PLACEHOLDER), request, *card);
}

}
