/*
 * Chooses mediator, view and layout by the kind of chat item and joins them into a finished row.
 * Player messages, system notices and card requests are tried in that order. Notices go through a
 * table, filled in the constructor, from the notice's type to its view, layout and text. The three
 * kinds all end in build, where the order of the steps matters. The caller has to expect an empty
 * result.
 */
#include "game/view/screens/main/ui/clans/placeholders/ChatMessageFabric.h"

#include "game/managers/user/UserManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/clans/placeholders/ChatDonateMediator.h"

namespace game::view {

namespace {

template <class View>
std::function<Ref<ChatMessageViewBase>()> viewOf() {
    // The table stores this maker and not a view, so each notice gets a new view of its own.
    return [] { return make<View>(); };
}

}

void ChatMessageFabric::describe(Describe<ChatMessageFabric>& type) {
    type.inject("uiBuilder", &ChatMessageFabric::uiBuilder_)
        .inject("kit", &ChatMessageFabric::kit_)
        .inject("injector", &ChatMessageFabric::injector_)
        .inject("user", &ChatMessageFabric::user_)
        .inject("juggler", &ChatMessageFabric::juggler_)
        .inject("toolTips", &ChatMessageFabric::toolTips_)
        .inject("cardRecords", &ChatMessageFabric::cardRecords_);
}

ChatMessageFabric::ChatMessageFabric() {
    using Type = ChatSystemMessageType;
    // Arrivals and promotions share one layout and view class, departures and demotions the other.
    // A type without a line below, such as LEAVE_BY_KICK_SYSTEM, gets no row.
    const LayoutReference &join = LayoutEmbeds::CHAT_JOIN_PLACEHOLDER, &leave = LayoutEmbeds::CHAT_LEAVE_PLACEHOLDER;
    // clang-format off
    add(Type::JOIN,                "ChatJoinMediator",             viewOf<ChatJoinView>(),  join,  "chat_clan_join",        false);
    add(Type::JOIN_BY_INVITE,      "ChatJoinByInviteMediator",     viewOf<ChatJoinView>(),  join,  "chat_clan_invite",      true);
    add(Type::JOIN_REQUEST_ACCEPT, "ChatJoinAcceptMediator",       viewOf<ChatJoinView>(),  join,  "chat_clan_accept",      true);
    add(Type::LEAVE,               "ChatLeaveMediator",            viewOf<ChatLeaveView>(), leave, "chat_clan_exit",        false);
    add(Type::LEAVE_BY_KICK_USER,  "ChatKickMediator",             viewOf<ChatLeaveView>(), leave, "chat_clan_kick",        true);
    add(Type::PROMOTE,             "ChatPromoteMediator",          viewOf<ChatJoinView>(),  join,  "chat_clan_promote",     true);
    add(Type::DEMOTED,             "ChatDemotedMediator",          viewOf<ChatLeaveView>(), leave, "chat_clan_demote",      true);
    add(Type::DEMOTED_BY_SYSTEM,   "ChatDemotedBySystemMediator",  viewOf<ChatLeaveView>(), leave, "chat_clan_autodemot",   false);
    add(Type::PROMOTE_TO_LEADER,   "ChatPromotedToLeaderMediator", viewOf<ChatJoinView>(),  join,  "chat_clan_autopromote", false);
    // clang-format on
}

void ChatMessageFabric::add(int type, std::string mediator, std::function<Ref<ChatMessageViewBase>()> view,
                            const LayoutReference& layout, std::string textKey, bool namesAnother) {
    // A second call with the same type replaces the entry.
    dictionarySystem_.insert_or_assign(
        type, ChatEntity{std::move(mediator), std::move(view), layout, std::move(textKey), namesAnother});
}

// The pointer leads into the map. It holds for the life of this object, since entries are added in
// the constructor and not removed.
const ChatEntity* ChatMessageFabric::entryOf(int type) const {
    const auto found = dictionarySystem_.find(type);
    return found == dictionarySystem_.end() ? nullptr : &found->second;
}

Ref<ChatMessageMediatorBase> ChatMessageFabric::create(ChatMessageBase& item) const {
    if (auto* message = as<ChatMessage>(&item)) {
        // The layout follows the sender, without whom a message is nobody's.
        if (!message->sender) return nullptr;
        const bool isOwn = message->sender->id == user_->id;
        const auto& layout = isOwn ? LayoutEmbeds::CHAT_MESSAGE_ME_PLACEHOLDER : LayoutEmbeds::CHAT_MESSAGE_PLACEHOLDER;
        return build(make<ChatMessageMediator>(), make<ChatMessageView>(), layout, true, item);
    }
    if (const auto* notice = as<ChatSystemMessage>(&item)) {
        const ChatEntity* entry = entryOf(notice->type);
        if (!entry) return nullptr;
        // Text key and flag go in at construction, because setContent already builds the text from
        // them.
        const auto mediator = make<ChatNoticeMediator>(entry->mediator, entry->textKey, entry->namesAnother);
        return build(mediator, entry->view(), entry->layout, false, item);
    }
    // A request needs its card's record, and room for a copy at least.
    const auto* request = as<ClanCardsRequest>(&item);
    // Tested from left to right: the pointer is null for an item of another kind, so it has to be
    // checked before the fields are read.
    if (request && request->sender && request->maxCards > 0 && cardRecords_->getById(request->cardId)) {
        const auto row = build(make<ChatDonateMediator>(), make<ChatDonateView>(),
                               LayoutEmbeds::CHAT_DONATE_PLACEHOLDER, true, item);
        // Possible only after build, which gives the view the tree where the button is looked up.
        toolTips_->bind(cast<ChatDonateView>(row->view()).donateButton());
        return row;
    }
    return nullptr;
}

Ref<ChatMessageMediatorBase> ChatMessageFabric::build(const Ref<ChatMessageMediatorBase>& mediator,
                                                      const Ref<ChatMessageViewBase>& view,
                                                      const LayoutReference& layout, bool withClock,
                                                      ChatMessageBase& item) const {
    const Elements tree(uiBuilder_->createByLayout(layout), kit_);
    // Has to come before the mediator's initialize, which adds listeners to the injected managers.
    injector_->inject(*mediator);
    if (withClock) view->setJuggler(*juggler_);
    // The tree goes in before initialize, which searches it: ChatDonateView wires its buttons and
    // measures its bar there.
    view->setContent(tree);
    view->initialize();
    // The mediator needs its view before initialize, where ChatDonateMediator listens to it. The
    // item comes last, since filling the row writes into the view and uses the injected managers.
    mediator->setView(view);
    mediator->initialize();
    mediator->setContent(item);
    return mediator;
}

}
