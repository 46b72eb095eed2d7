#pragma once

#include "game/modules/net/NetHandler.h"

namespace game::net {

template <class Collaborator>
struct Uses {
    Weak<Collaborator> collaborator;
};

/// The base of a handler that hands its payload on. It is injected with the collaborators that it lists:
///
///     struct RatingCommand : PacketCommand<RatingCommand, Rating, UserManager> {
///         void handle(Rating& rating) override { get<UserManager>()->setRating(rating.quantity); }
///     };
template <class Self, class Payload, class... Collaborators>
class PacketCommand : public NetCommandOf<Payload>, public Uses<Collaborators>... {
public:
    static void describe(Describe<Self>& type) {
        type.template base<NetCommand>();
        (type.inject(nameOf(typeid(Collaborators)).c_str(), &Uses<Collaborators>::collaborator), ...);
    }

    explicit PacketCommand(std::vector<NetCommandFlag> flags = {}) : NetCommandOf<Payload>(std::move(flags)) {
        classOf<Self>();
    }

protected:
    template <class Collaborator>
    const Weak<Collaborator>& get() const {
        return Uses<Collaborator>::collaborator;
    }
};

/// The base of the handler of a packet that the client accepts and has no use for.
template <class Self, class Payload>
class IgnoredPacketCommand : public PacketCommand<Self, Payload> {
public:
    using PacketCommand<Self, Payload>::PacketCommand;

private:
    void handle(Payload&) override {}
};

}
