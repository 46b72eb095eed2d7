#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ChatPayloads.h"
#include "game/view/kit/Elements.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatEvent.h"

namespace game::view {

class ViewKit;

/// On a card request's row view, when one of its buttons is tapped; no data.
struct DonateMessageEvent : EventOf<DonateMessageEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view DONATE_TRIGGER = "donateEvent";
    static constexpr std::string_view INFO_TRIGGER = "infoEvent";
};

/// The display of one row of the clan's chat, built from its layout.
class ChatMessageViewBase : public EventDispatcher {
public:
    static void describe(Describe<ChatMessageViewBase>& type) { type.base<EventDispatcher>(); }

    /// Set before `initialize`.
    const Elements& content() const { return content_; }
    void setContent(const Elements& content) { content_ = content; }
    /// The interface's animation clock; members' messages and card requests are given it.
    Juggler* juggler() const { return juggler_.get(); }
    void setJuggler(Juggler& juggler) { juggler_ = &juggler; }

    /// Finds the elements of the content.
    virtual void initialize() {}
    // No kind of row animates its coming or going.
    virtual void show() {}
    virtual void hide() {}

private:
    Elements content_;
    Weak<Juggler> juggler_;
};

/// What a member has said, on a bubble that grows with it.
class ChatMessageView : public ChatMessageViewBase {
public:
    static void describe(Describe<ChatMessageView>& type) { type.base<ChatMessageViewBase>(); }

    static constexpr double ABOVE_THE_TEXT = 57, BELOW_THE_TEXT = 65;

    void initialize() override;

    void setUserName(std::string_view value) const { content().setText("userName", value); }
    void setClanStatus(std::string_view value) const { content().setText("clanStatus", value); }
    void setTime(std::string_view value) const { content().text("time").setText(value); }
    /// The bubble grows with the text, and the time sits inside its bottom edge.
    void setText(std::string_view value) const;
    bool timeVisible() const { return content()["time"].visible(); }
    void setTimeVisible(bool value) const;

private:
    Weak<DisplayObject> background_;
};

/// One line on a member who has joined or risen.
class ChatJoinView : public ChatMessageViewBase {
public:
    static void describe(Describe<ChatJoinView>& type) { type.base<ChatMessageViewBase>(); }

    TextLabel& message() const { return content().text("message"); }
    void setText(std::string_view value) const { message().setText(value); }
};

/// One line on a member who has left or fallen.
class ChatLeaveView : public ChatMessageViewBase {
public:
    static void describe(Describe<ChatLeaveView>& type) { type.base<ChatMessageViewBase>(); }

    TextLabel& message() const { return content().text("message"); }
    void setText(std::string_view value) const { message().setText(value); }
};

/// The logic of one row of the clan's chat: it fills its view with one item, and follows the language for as long as
/// it lives.
class ChatMessageMediatorBase : public EventDispatcher {
public:
    static void describe(Describe<ChatMessageMediatorBase>& type);

    ChatMessageViewBase& view() const { return *view_; }
    void setView(const Ref<ChatMessageViewBase>& view) { view_ = view; }

    /// Starts the listening. Runs once, after injection and the view.
    virtual void initialize();
    /// Keeps the item and fills the view.
    virtual void setContent(ChatMessageBase& message) { message_ = &message; }
    /// Stops all listening.
    void dispose() override;
    /// Who asks for cards; 0 in any other row.
    virtual int requesterId() const { return 0; }

protected:
    /// Puts the texts that follow the language into the view.
    virtual void localizationHandler() {}
    std::string localize(std::string_view key) const;
    /// The item's age in seconds.
    double age() const;

    Weak<LocalizationManager> localization_;
    Weak<TimerManager> timer_;
    Weak<UserManager> user_;
    Weak<ChatManager> chat_;
    Ref<ChatMessageBase> message_;

private:
    Ref<ChatMessageViewBase> view_;
};

/// A member's message.
class ChatMessageMediator : public ChatMessageMediatorBase {
public:
    static void describe(Describe<ChatMessageMediator>& type);

    /// Younger messages do not show their age.
    static constexpr double MIN_TIME = 120;

    void setContent(ChatMessageBase& message) override;
    void dispose() override;

protected:
    void localizationHandler() override;

private:
    ChatMessage& message() const { return cast<ChatMessage>(*message_); }
    ChatMessageView& messageView() const { return cast<ChatMessageView>(view()); }
    bool isOwn() const;
    void updateTime() const;

    std::string agoText_;
};

/// A notice on a member who has come, gone or changed his rank: the mediators `ChatJoinMediator`,
/// `ChatJoinByInviteMediator`, `ChatJoinAcceptMediator`, `ChatLeaveMediator`, `ChatKickMediator`,
/// `ChatPromoteMediator`, `ChatDemotedMediator`, `ChatDemotedBySystemMediator` and `ChatPromotedToLeaderMediator` are
/// the entries of the factory's table, which give each its text key and whether it names a second member.
class ChatNoticeMediator : public ChatMessageMediatorBase {
public:
    static void describe(Describe<ChatNoticeMediator>& type);

    /// `name` is the family member that it stands for.
    ChatNoticeMediator(std::string_view name, std::string_view textKey, bool namesAnother)
        : name_(name), textKey_(textKey), namesAnother_(namesAnother) {}

    const std::string& name() const { return name_; }
    void setContent(ChatMessageBase& message) override;

protected:
    void localizationHandler() override;

private:
    std::string name_, textKey_;
    bool namesAnother_;
};

}
