#pragma once

#include "game/configurations/Configuration.h"
#include "game/managers/Fwd.h"
#include "game/managers/purchases/IPurchase.h"
#include "host/Billing.h"

namespace game::modules {
class ILogger;
}

namespace game::managers {

class PurchasesTrackedManager;

/// Sells through the device's store. Paying delivers nothing by itself: after each login a restore pass reads what the
/// player owns and sends it to the server, and an order is consumed only on the server's verdict. So a purchase
/// survives a crash or a lost link at any point. No operation throws.
class AndroidPurchase : public EventDispatcher, public IPurchase {
public:
    static void describe(Describe<AndroidPurchase>& type);

    /// The most products that one load asks the store for.
    static constexpr std::size_t MAX_ITEM = 10;
    /// The keys of the stand-in store's own words for the price and the name of a practice product.
    static constexpr const char *PRACTICE_PRICE = "practice_price", *PRACTICE_PURCHASE = "practice_purchase";

    AndroidPurchase(ILogger& logger, Configuration& configuration, UserManager& user);

    void purchase(int productId) override;
    std::optional<std::string> getPrice(int productId) const override;
    std::optional<std::string> getName(int productId) const override;
    std::optional<host::Billing::Product> getProduct(int productId) const;
    void adjustPurchase(const std::string& orderId, int status) override;
    bool restored() const override { return restored_; }
    bool failed() const override { return failed_; }

    /// Forgets the orders that wait for a verdict, and runs a pass unless one is running.
    void restore();

private:
    using Outcome = host::Billing::Outcome;

    void onStarted(Outcome outcome);
    void onUserInitialized();
    void runPass();
    void loadBatch(const char* heading);
    void onBatchLoaded(Outcome outcome);
    void takeProduct(const std::string& storeId);
    void endPass(bool loaded);
    void onConsumed(Outcome outcome);

    std::vector<std::string> batch() const;
    void note(const char* operation, const std::string& text) const;
    /// Logs what the step throws, and then answers false.
    bool attempt(const char* operation, const std::function<void()>& step) const;

    Weak<ILogger> logger_;
    Weak<Configuration> configuration_;
    Weak<PurchasesTrackedManager> tracker_;
    Weak<ServerRequest> request_;
    Weak<GemRecordMap> gems_;
    Weak<PaidItemsRecordMap> paidItems_;
    Weak<ILocalizeProvider> localize_;
    Ref<host::Billing> billing_;

    std::vector<std::string> storeIds_;
    /// What the running pass has yet to load.
    std::vector<std::string> pending_;
    std::map<std::string, host::Billing::Product> products_;
    /// Sent to the server, and waiting for its verdict.
    std::vector<host::Billing::Order> orders_;
    bool loading_ = false, consuming_ = false, restored_ = false, failed_ = false;
};

}
