#pragma once

#include "common/events/Event.h"
#include "game/Prelude.h"

namespace game::view {

/// The clan chat's own events.
struct ClanChatEvent : EventOf<ClanChatEvent> {
    using EventOf::EventOf;
    /// On the message entry, once it has slid away.
    static constexpr std::string_view HIDE_ENTER_MESSAGE = "hide";
    /// On a card request's row, with the sender's id, once the request is served.
    static constexpr std::string_view REMOVE_DONATE_MESSAGE = "removeDonateMessage";

    /// The data when it is a number, else 0.
    int senderId() const { return data().isNumber() ? data().toInt() : 0; }
};

}
