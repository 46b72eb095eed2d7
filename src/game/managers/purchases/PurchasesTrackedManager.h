#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ShopPayloads.h"

namespace game::managers {

/// Asks the server for the purchases that the client has not acknowledged, and acknowledges them.
class PurchasesTrackedManager : public Object {
public:
    static void describe(Describe<PurchasesTrackedManager>& type);

    PurchasesTrackedManager(ServerRequest& request, AuthManager& auth);

    /// One request is out at a time. All the calls that come meanwhile make one more, after its answer.
    void getNotTrackedPurchases();
    /// Ignored while the player is not logged in.
    void updateNotTrackedPurchases(const RecordList<PurchaseProduct>& list);

private:
    void endWait() { waiting_ = repeat_ = false; }

    Weak<ServerRequest> request_;
    Weak<AuthManager> auth_;
    bool waiting_ = false, repeat_ = false;
};

}
