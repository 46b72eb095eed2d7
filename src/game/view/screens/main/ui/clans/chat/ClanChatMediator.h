#pragma once

#include "game/view/screens/main/ui/clans/ClanSubPage.h"
#include "game/view/screens/main/ui/clans/chat/ChatFooterMediator.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatInfoMediator.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatView.h"
#include "game/view/screens/main/ui/clans/placeholders/ChatMessageFabric.h"

namespace game::managers {
struct ChatEvent;
}

namespace game::view {

/// The chat of the player's clan. It shows what the `ChatManager` announces, and never a message that the server has
/// not sent back.
class ClanChatMediator : public ClanSubPage {
public:
    static void describe(Describe<ClanChatMediator>& type);

    /// Past so many rows, the oldest goes as the next comes.
    static constexpr size_t MOST_ROWS = 50;

    void initialize() override;

    ClanChatView& view() const { return *view_; }

private:
    void addMessages();
    void onMessage(ChatEvent& event);
    /// Answers whether the item has got a row.
    bool addMessage(ChatMessageBase& item);
    void onRemoveDonateMessage(Event& event);
    void removeDonateMessage(int senderId);
    /// Off the list, out of both stores, and disposed.
    void remove(const Ref<ChatMessageMediatorBase>& row);
    void clear();

    Weak<ChatManager> chat_;
    Ref<ClanChatView> view_;
    Ref<ChatMessageFabric> chatFabric_;
    Ref<ClanChatInfoMediator> header_;
    Ref<ChatFooterMediator> footer_;
    /// Oldest first, as in the list.
    std::vector<Ref<ChatMessageMediatorBase>> mediators_;
    /// Each sender's one request row.
    std::map<int, Ref<ChatMessageMediatorBase>> mediatorDonate_;
};

}
