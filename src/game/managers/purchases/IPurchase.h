#pragma once

#include "game/Prelude.h"

namespace game::managers {

/// The server's verdict on an order. The store is told to finish one that has either of the first two.
struct PurchaseStatus {
    static constexpr int SUCCESS = 0, PROCESSED = 1, ERROR = 2, ERROR_TOKEN = 3;
};

/// The store's products and the purchases owned have been read, or reading them has failed.
struct PurchaseEvent : EventOf<PurchaseEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view RESTORED = "restored", FAILED = "failed";
};

/// The store that sells for money. A `productId` is that of a `GemRecord`, or the `id` of a `PaidItem`.
class IPurchase : public virtual IEventListener {
public:
    static void describe(Describe<IPurchase>& type) { type.base<IEventListener>(); }

    /// What was bought comes from the server, afterwards.
    virtual void purchase(int productId) = 0;
    /// The store's own texts; none until it has reported them.
    virtual std::optional<std::string> getPrice(int productId) const = 0;
    virtual std::optional<std::string> getName(int productId) const = 0;
    virtual void adjustPurchase(const std::string& orderId, int status) = 0;
    virtual bool restored() const = 0;
    virtual bool failed() const = 0;
};

}
