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

    static constexpr size_t MOST_ROWS = 51;

    void initialize() override;

private:
    void addMessages();
    void onMessage(ChatEvent& event);
    /// Answers whether the item has got a row.
    bool addMessage(ChatMessageBase& item);
    void onRequestEnded(Event& event);
    void removeDonateMessage(int senderId);
    void remove(size_t index);
    void clear();

    Weak<ChatManager> chat_;
    Ref<ClanChatView> list_;
    Ref<ChatMessageFabric> chatFabric_;
    Ref<ClanChatInfoMediator> header_;
    Ref<ChatFooterMediator> footer_;
    /// Oldest first, as in the list. It owns them: a row that leaves it stops listening.
    std::vector<Ref<ChatMessageMediatorBase>> mediators_;
};

}
