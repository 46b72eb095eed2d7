#pragma once

#include "base/Value.h"
#include "host/Billing.h"

#include <functional>

namespace host {

class Host;

/// Stands in for a real store when the game plays against the local server. It sells anything, takes no money and says
/// so. Its orders are kept in the local store until they are consumed.
class PracticeStore final : public Billing {
public:
    explicit PracticeStore(Host& host);

    void start(const std::string& publicKey, Answer answer) override;
    void load(const std::vector<std::string>& productIds, Answer answer) override;
    std::optional<Product> product(const std::string& productId) const override;
    std::optional<Order> order(const std::string& productId) const override;
    void buy(const std::string& productId, const std::string& type, Answer answer) override;
    void consume(const std::string& productId, Answer answer) override;

private:
    /// Does the work in the next frame. An error in it is logged, and is a failure.
    void later(Answer answer, std::function<Outcome()> work);
    void poll();
    void showDialog(const std::string& productId, Answer answer);
    Outcome takeOrder(const std::string& productId);
    /// Order ids by product.
    Value readOrders() const;

    Weak<Host> host_;
    std::vector<std::function<void()>> waiting_;
    Value loadedOrders_;
};

}
