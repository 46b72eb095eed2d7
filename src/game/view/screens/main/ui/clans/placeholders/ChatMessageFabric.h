#pragma once

#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"
#include "game/view/tooltips/IToolTipBinder.h"

namespace game::view {

struct ChatSystemMessageType {
    static constexpr int NONE = 0, JOIN = 1, JOIN_BY_INVITE = 2, JOIN_REQUEST_ACCEPT = 3;
    static constexpr int LEAVE = 4, LEAVE_BY_KICK_USER = 5, LEAVE_BY_KICK_SYSTEM = 6;
    static constexpr int PROMOTE = 7, DEMOTED = 8, DEMOTED_BY_SYSTEM = 9, PROMOTE_TO_LEADER = 10;
};

/// What makes the row of one kind of system notice.
struct ChatEntity {
    /// The notice mediator of the family that the row's logic is.
    std::string mediator;
    /// Makes the row's view.
    std::function<Ref<ChatMessageViewBase>()> view;
    LayoutReference layout;
    /// The text, with "{0}" for the member and, when `namesAnother`, "{1}" for the one who acted.
    std::string textKey;
    bool namesAnother = false;
};

/// Makes the row of one item of the chat: its layout's tree, its view and its mediator, filled with the item.
class ChatMessageFabric : public Object {
public:
    static void describe(Describe<ChatMessageFabric>& type);

    ChatMessageFabric();

    /// Empty for an item that has no row: a message from nobody, a notice of a silent type, a request for a card
    /// without a record or for no copy, and anything else.
    Ref<ChatMessageMediatorBase> create(ChatMessageBase& item) const;

    /// The entry of that notice type, if it has one.
    const ChatEntity* entryOf(int type) const;

private:
    void add(int type, std::string mediator, std::function<Ref<ChatMessageViewBase>()> view,
             const LayoutReference& layout, std::string textKey, bool namesAnother);
    Ref<ChatMessageMediatorBase> build(const Ref<ChatMessageMediatorBase>& mediator,
                                       const Ref<ChatMessageViewBase>& view, const LayoutReference& layout,
                                       bool withClock, ChatMessageBase& item) const;

    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<ViewKit> kit_;
    Weak<IInjector> injector_;
    Weak<UserManager> user_;
    Weak<Juggler> juggler_;
    Weak<IToolTipBinder> toolTips_;
    Weak<CardRecordMap> cardRecords_;
    std::map<int, ChatEntity> dictionarySystem_;
};

}
