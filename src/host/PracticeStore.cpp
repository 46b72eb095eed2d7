#include "host/PracticeStore.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "host/Store.h"
#include "host/System.h"

#include <utility>

namespace host {
namespace {

const std::string ORDERS = "practice-store.json";

}

PracticeStore::PracticeStore(Host& host) : host_(host) {
    host.polled.add({this, &PracticeStore::poll});
}

void PracticeStore::later(Answer answer, std::function<Outcome()> work) {
    waiting_.push_back([answer, work] {
        Outcome outcome = Outcome::Failure;
        guarded([&] { outcome = work(); });
        answer(outcome);
    });
}

void PracticeStore::poll() {
    for (const auto& step : std::exchange(waiting_, {}))
        guarded(step);
}

Value PracticeStore::readOrders() const {
    try {
        return parseJson(host_->store().read(ORDERS).value_or("{}"));
    } catch (const SyntaxError&) {
        Log::warning(ORDERS + " is damaged and was moved to " + host_->store().setAside(ORDERS));
        return Value::map();
    }
}

void PracticeStore::start(const std::string&, Answer answer) {
    later(answer, [] { return Outcome::Success; });
}

void PracticeStore::load(const std::vector<std::string>& productIds, Answer answer) {
    later(answer, [this, count = productIds.size()] {
        loadedOrders_ = readOrders();
        return count <= MOST_PRODUCTS_A_LOAD ? Outcome::Success : Outcome::Failure;
    });
}

std::optional<Billing::Product> PracticeStore::product(const std::string&) const {
    // It takes no money, so it quotes no sum that would read as a price.
    return Product{.price = "", .title = "", .practice = true};
}

std::optional<Billing::Order> PracticeStore::order(const std::string& productId) const {
    const Value& orderId = loadedOrders_[productId];
    if (!orderId.isText()) return std::nullopt;
    return Order{orderId.toString(), productId, toJson(Value::map({{"orderId", orderId}, {"productId", productId}})),
                 "unsigned"};
}

void PracticeStore::buy(const std::string& productId, const std::string&, Answer answer) {
    waiting_.push_back([this, productId, answer] { showDialog(productId, answer); });
}

void PracticeStore::showDialog(const std::string& productId, Answer answer) {
    const Listener<> onDismissed{this, [this, productId, answer] {
                                     later(answer, [this, productId] { return takeOrder(productId); });
                                     waiting_.push_back([this] { host_->window().activeChanged(true); });
                                 }};
    host_->window().activeChanged(false);
    host_->system().alert("Practice store", "This store is a stand-in for a real one.\nIt takes no money.", "Take it",
                          onDismissed);
}

Billing::Outcome PracticeStore::takeOrder(const std::string& productId) {
    Value orders = readOrders();
    if (orders.has(productId)) return Outcome::AlreadyOwned;
    const std::string orderId =
        "practice-" + toFixed(host_->clock().wallTime(), 0) + "-" + toHex(toUint(host_->random() * 0x1p32));
    host_->store().write(ORDERS, toJson(orders.set(productId, orderId)));
    return Outcome::Success;
}

void PracticeStore::consume(const std::string& productId, Answer answer) {
    later(answer, [this, productId] {
        Value orders = readOrders();
        if (!orders.erase(productId)) return Outcome::Failure;
        host_->store().write(ORDERS, toJson(orders));
        return Outcome::Success;
    });
}

}
