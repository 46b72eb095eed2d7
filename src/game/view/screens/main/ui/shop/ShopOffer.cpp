#include "game/view/screens/main/ui/shop/ShopOffer.h"

#include "game/managers/offers/OfferManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::view {

namespace {

constexpr double CARD_GAP = 10;

}

void ShopOfferCard::update(std::string_view icon, int count) const {
    ui().setTexture("content/icon", icon);
    ui().setText("content/text", "X" + std::to_string(count));
}

void ShopOffer::describe(Describe<ShopOffer>& type) {
    type.base<EventDispatcher, IInitialize>()
        .inject("offers", &ShopOffer::offers_)
        .inject("records", &ShopOffer::records_)
        .inject("timer", &ShopOffer::timer_);
}

ShopOffer::ShopOffer(Elements content)
    : ui_(std::move(content)), checkout_(ui_.kit().create<Checkout>()),
      cards_(ui_.box("container"), [this] { return make<ShopOfferCard>(ui_.kit().build(LayoutEmbeds::ACTION_CARD)); }) {
}

void ShopOffer::initialize() {
    ui_.bind("title", Texts::ACTION_TEXT);
    ui_.bind("timeTitle", Texts::TIME_LEFT);
    ui_.bind("button/text", Texts::BUY);
    ui_.button("button", {this, [this] { checkout_->buy(product()); }});
    offers_->addEventListener(Event::CHANGE, {this, &ShopOffer::update});
    ui_.kit().localization().addEventListener(LocalizationEvent::CHANGE, {this, &ShopOffer::update});
    checkout_->watchPrices({this, &ShopOffer::update});
    update();
}

bool ShopOffer::isOn() const {
    return offers_->offer() && offers_->remainingTime() > 0;
}

Checkout::Product ShopOffer::product() const {
    const int id = offers_->productId();
    return {.storeId = id, .portalId = id, .price = offers_->price(), .gems = offers_->crystals()};
}

void ShopOffer::update() {
    const bool on = isOn();
    ui_.root().setVisible(on);
    ui_.root().setIncludeInLayout(on);
    if (!on) return timer_->removeEventListener(TimerEvent::TICK, {this, &ShopOffer::onTick});
    fillTexts();
    fillCards();
    timer_->addEventListener(TimerEvent::TICK, {this, &ShopOffer::onTick});
}

void ShopOffer::fillTexts() const {
    ui_.setText("crystals", std::to_string(offers_->crystals()) + " " + ui_.kit().localize(Texts::CRYSTALS));
    ui_.setText("price", checkout_->priceText(product()));
}

void ShopOffer::fillCards() {
    const auto known =
        offers_->cards().where([this](const ItemCount& card) { return bool(records_->getById(card.id)); });
    cards_.fill(known, [this](ShopOfferCard& tile, const Ref<ItemCount>& card) {
        tile.update(records_->getById(card->id)->icon, card->count);
    });
    HorizontalLayoutSupport(CARD_GAP, AlignLayout::CENTER).validate(ui_.box("container"));
}

void ShopOffer::onTick() {
    if (!isOn()) return update();
    ui_.text("timeValue").setText(timer_->formatWith(offers_->remainingTime()));
}

}
