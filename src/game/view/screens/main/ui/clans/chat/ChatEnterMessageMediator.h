#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatEvent.h"

namespace game::view {

/// The field in which a chat message is typed. It slides up over the footer, and goes at a touch anywhere else.
class ChatEnterMessageMediator : public EventDispatcher {
public:
    static void describe(Describe<ChatEnterMessageMediator>& type);

    static constexpr double ANIM_TIME = 0.3;

    explicit ChatEnterMessageMediator(Elements entry);

    void show();
    void hide();

private:
    void slideTo(double y, const Listener<>& done) const;
    void onShown();
    void onHidden();
    void onStageTouch(TouchEvent& event);
    void onFocusOut();
    void send() const;
    void sendAndHide();

    Weak<ServerRequest> request_;
    Weak<ChatManager> chat_;
    Elements ui_;
    Weak<TextEntry> input_;
    Weak<TouchController> sendButton_;
    Weak<Stage> stage_;
    Ref<Tween> slide_;
    bool open_ = false;
};

}
