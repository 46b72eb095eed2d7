#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/UserPayloads.h"

namespace game::managers {

/// The players' statistics that have come in this run. Ask with `ServerRequest::getStats`, and wait for "change".
class StatsManager : public EventDispatcher {
public:
    static void describe(Describe<StatsManager>& type);

    /// Empty until that player's have come; what it gives always has its `userInfo`.
    Ref<StatSummary> getStats(int userId) const;
    void update(StatSummary& data);
    /// Asks again for the player whose statistics came last.
    void updateLast();

private:
    Weak<ServerRequest> request_;
    std::map<int, Ref<StatSummary>> byUser_;
    /// -1 until a summary has come.
    int lastUserId_ = -1;
};

}
