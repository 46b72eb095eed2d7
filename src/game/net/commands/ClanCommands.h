/*
 * Carries clan and chat packets from the network to the managers that keep their state. Each
 * handler receives a payload of its own type, fetches a manager with `get` and passes the payload
 * on, so the rules for merging, storing and showing the data lie in the managers. Clan data goes
 * to `ClanManager`; messages, card requests and donations go to `ChatManager`. Only the system
 * notices do more: after parsing they may also refresh the window that is open.
 */
#pragma once

#include "game/managers/chat/ChatManager.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/net/commands/PacketCommand.h"

// The handlers of the clans and their chat.
namespace game::net {

// The template arguments are the handler itself, its payload and then each manager that `handle`
// fetches. A handler that starts to use another manager has to list it here too.
struct UserClanInfoCommand : PacketCommand<UserClanInfoCommand, UserClanInfo, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(UserClanInfo& info) override { get<ClanManager>()->setUserClanInfo(info); }
};

struct ClanUpdateCommand : PacketCommand<ClanUpdateCommand, UserClanInfo, ClanManager> {
    using PacketCommand::PacketCommand;

    // The payload is the same type that `UserClanInfoCommand` takes, but only the icon is used;
    // whatever else the packet holds is not applied from here.
    void handle(UserClanInfo& info) override { get<ClanManager>()->setUserClanIcon(info.icon); }
};

struct ClanInfoCommand : PacketCommand<ClanInfoCommand, ClanInfo, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanInfo& info) override { get<ClanManager>()->setClanInfo(info); }
};

struct ClansCommand : PacketCommand<ClansCommand, Clans, ClanManager> {
    using PacketCommand::PacketCommand;

    // Hands over the bare items, whereas the other list handlers in this file pass the whole
    // payload object.
    void handle(Clans& list) override { get<ClanManager>()->setClansList(list.items); }
};

struct ClanRatingCommand : PacketCommand<ClanRatingCommand, ClanRating, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanRating& rating) override { get<ClanManager>()->setClanRating(rating); }
};

struct ClanInvitationCommand : PacketCommand<ClanInvitationCommand, ClanInvitation, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanInvitation& invitation) override { get<ClanManager>()->setClanInvitation(invitation); }
};

struct ClanInvitationsCommand : PacketCommand<ClanInvitationsCommand, ClanInvitations, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanInvitations& list) override { get<ClanManager>()->setClanInvitations(list); }
};

struct ClanRemoveInvitationsCommand : PacketCommand<ClanRemoveInvitationsCommand, ClanRemoveInvitations, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanRemoveInvitations& which) override { get<ClanManager>()->setClanRemoveInvitations(which); }
};

struct ClanRequestCommand : PacketCommand<ClanRequestCommand, ClanRequest, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanRequest& request) override { get<ClanManager>()->setClanRequest(request); }
};

struct ClanRequestsCommand : PacketCommand<ClanRequestsCommand, ClanRequests, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanRequests& list) override { get<ClanManager>()->setClanRequests(list); }
};

struct ClanRemoveRequestCommand : PacketCommand<ClanRemoveRequestCommand, ClanRemoveRequest, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanRemoveRequest& which) override { get<ClanManager>()->setClanRemoveRequest(which); }
};

// From here on the payloads go to `ChatManager`, with separate parse methods for a single entry
// and for a list.
struct ChatMessageCommand : PacketCommand<ChatMessageCommand, ChatMessage, ChatManager> {
    using PacketCommand::PacketCommand;

    void handle(ChatMessage& message) override { get<ChatManager>()->parseMessage(message); }
};

struct ChatMessagesCommand : PacketCommand<ChatMessagesCommand, ChatMessages, ChatManager> {
    using PacketCommand::PacketCommand;

    void handle(ChatMessages& list) override { get<ChatManager>()->parseMessages(list); }
};

/// A notice can mean that ranks or members have changed, so a window that shows them asks for them again.
template <class Self, class Payload, auto Parse>
struct NoticeCommand : PacketCommand<Self, Payload, ChatManager, WindowsManager, StatsManager, ClanManager> {
    using PacketCommand<Self, Payload, ChatManager, WindowsManager, StatsManager, ClanManager>::PacketCommand;

    // `Parse` is a member function of `ChatManager`, fixed at compile time by the derived handler.
    // The manager is dereferenced first and the member called on the result. The word `template`
    // is needed because the base class depends on the template parameters.
    void handle(Payload& notices) override {
        (*this->template get<ChatManager>().*Parse)(notices);
        // Read after the notices are parsed, so the choice below rests on the window that is
        // current at that point.
        const auto window = this->template get<WindowsManager>()->getCurrentId(WindowType::WINDOWS);
        // Window ids are compared by address, not by content, so `window` has to point at the very
        // `WindowId` object. With any other window open, nothing is asked for again.
        if (window == &WindowId::PLAYER_PROFILE) this->template get<StatsManager>()->updateLast();
        if (window == &WindowId::CLAN_INFO) this->template get<ClanManager>()->updateLastClanInfo();
    }
};

// Binds the parser for a single notice; the payload type must be the one that this parser accepts.
struct ChatSystemMessageCommand
    : NoticeCommand<ChatSystemMessageCommand, ChatSystemMessage, &ChatManager::parseSystemMessage> {
    using NoticeCommand::NoticeCommand;
};
// Same handling for a list of notices: the window is refreshed at most once for the whole packet,
// not once for each notice.
struct ChatSystemMessagesCommand
    : NoticeCommand<ChatSystemMessagesCommand, ChatSystemMessages, &ChatManager::parseSystemMessages> {
    using NoticeCommand::NoticeCommand;
};

struct ClanCardsRequestCommand : PacketCommand<ClanCardsRequestCommand, ClanCardsRequest, ChatManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanCardsRequest& request) override { get<ChatManager>()->parseCardRequest(request); }
};

struct ClanCardsRequestsCommand : PacketCommand<ClanCardsRequestsCommand, ClanCardsRequests, ChatManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanCardsRequests& list) override { get<ChatManager>()->parseCardRequests(list); }
};

struct ClanCardsDonateCommand : PacketCommand<ClanCardsDonateCommand, ClanCardsDonate, ChatManager> {
    using PacketCommand::PacketCommand;

    void handle(ClanCardsDonate& donation) override { get<ChatManager>()->parseDonate(donation); }
};

struct ClanCardsRequestRemoveCommand
    : PacketCommand<ClanCardsRequestRemoveCommand, ClanCardsRequestRemove, ChatManager> {
    using PacketCommand::PacketCommand;

    // Goes to `ChatManager`, as the card requests themselves do, so that adding and removing them
    // stay with one owner.
    void handle(ClanCardsRequestRemove& which) override { get<ChatManager>()->parseRemoveCardRequest(which); }
};

}
