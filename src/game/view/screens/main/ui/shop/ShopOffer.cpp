/*
 * Shows the timed special offer at the shop's top and hides it when there is none or its time is
 * up. A change of the offer leads to `update`, which either fills the section and listens to the
 * clock, or hides it and stops listening. Each tick then writes the time left, until the tick that
 * finds the offer over calls `update` again. The price is also rewritten when the store tells its
 * prices.
 */
#include "game/view/screens/main/ui/shop/ShopOffer.h"

#include "game/managers/offers/OfferManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::view {

using stage::display::TextureBox;

void ShopOfferCard::setIcon(const Ref<Texture>& value) const {
    if (value) ui().get<TextureBox>("content/icon").setTexture(value);
}

void ShopOfferCard::setCount(int value) const {
    ui().setText("content/text", "X" + std::to_string(value));
}

void ShopOffer::describe(Describe<ShopOffer>& type) {
    type.base<EventDispatcher, IInitialize>()
        .inject("offers", &ShopOffer::offers_)
        .inject("records", &ShopOffer::records_)
        .inject("timer", &ShopOffer::timer_)
        .inject("social", &ShopOffer::social_);
}

ShopOffer::ShopOffer(Elements content, ShopMediator& shopMediator)
    : ui_(std::move(content)), shopMediator_(&shopMediator), checkout_(ui_.kit().create<Checkout>()),
      cards_(ui_.box("container"), [this] { return createShopCard(); }) {}

void ShopOffer::initialize() {
    // The product is put together at the tap, so it is the offer of that moment and not the one
    // present at initialization. This purchase is not noted in the log.
    ui_.button("button", {this, [this] { checkout_->buy(product(), false); }});
    offers_->addEventListener(Event::CHANGE, {this, &ShopOffer::update});
    // The store may tell its prices after the offer is already on show; the button text is then
    // replaced.
    checkout_->watchPrices({this, &ShopOffer::fillPrice});
    update();
}

ShopOfferCard* ShopOffer::getCard(int cardId) const {
    const auto found = byId_.find(cardId);
    return found == byId_.end() ? nullptr : found->second.get();
}

Ref<ShopOfferCard> ShopOffer::createShopCard() const {
    return make<ShopOfferCard>(shopMediator_->createByLayout(LayoutEmbeds::ACTION_CARD));
}

// Both conditions count: an offer that the manager still holds is off as soon as its time reaches
// 0.
bool ShopOffer::isOn() const {
    return offers_->offer() && timeLeft() > 0;
}

double ShopOffer::timeLeft() const {
    return timer_->timeUntil(offers_->time());
}

Checkout::Product ShopOffer::product() const {
    const int id = offers_->productId();
    // Store and portal know an offer by the same id, so one number fills both fields.
    return {.storeId = id, .portalId = id, .price = offers_->price(), .gems = offers_->crystals()};
}

void ShopOffer::update() {
    const bool on = isOn();
    ui_.root().setVisible(on);
    // Hiding alone would leave a gap at the section's place; out of the layout, it lets the
    // sections below move up.
    ui_.root().setIncludeInLayout(on);
    // A hidden offer needs no clock. The change event turns the ticks on again with the next
    // offer.
    if (!on) return timer_->removeEventListener(TimerEvent::TICK, {this, &ShopOffer::onTick});
    fillTexts();
    fillCards();
    timer_->addEventListener(TimerEvent::TICK, {this, &ShopOffer::onTick});
}

// Written once for each offer: another language shows with the next one.
void ShopOffer::fillTexts() const {
    const LocalizationManager& words = ui_.kit().localization();
    setTitle(words.localize(Texts::ACTION_TEXT));
    setCrystals(std::to_string(offers_->crystals()) + " " + words.localize(Texts::CRYSTALS));
    setTimeTitle(words.localize(Texts::TIME_LEFT));
    setButtonText(words.localize(Texts::BUY));
    fillPrice();
}

// In the portal's currency, with its word. Outside a portal there is no word, and the button pays the store: its
// own price text then stands there, as on the gem packs, rather than a figure of no currency.
std::string ShopOffer::priceText() const {
    const int price = offers_->price();
    const std::string word = social_ ? social_->getCurrencyPrefix(price) : std::string();
    // A price of 5 with a portal word gives "5", a space and the word. Without a word the store's
    // text is used, and if that is not known either, the bare "5".
    if (!word.empty()) return std::to_string(price) + " " + word;
    return checkout_->storePrice(offers_->productId()).value_or(std::to_string(price));
}

void ShopOffer::fillPrice() const {
    // The store can tell its prices while no offer runs, and there is then no price to write.
    if (isOn()) setPrice(priceText());
}

// No card list counts as an empty one. Cards without a record are left out first, which is why the
// callback can use the record's icon without a check.
void ShopOffer::fillCards() {
    const auto known = offers_->cards().value_or(RecordList<ItemCount>()).where([this](const ItemCount& card) {
        return bool(records_->getById(card.id));
    });
    byId_.clear();
    cards_.fill(known, [this](ShopOfferCard& tile, const Ref<ItemCount>& card) {
        tile.setId(card->id);
        tile.setIcon(ui_.kit().texture(records_->getById(card->id)->icon));
        tile.setCount(card->count);
        // If an offer lists the same card twice, both get a tile, but `getCard` finds the later
        // one.
        byId_[card->id] = &tile;
    });
    row_.validate(container());
}

void ShopOffer::onTick() {
    // The time ran out since the last tick: `update` hides the section and ends the ticks, and no
    // time is written.
    if (!isOn()) return update();
    setTimeValue(timer_->formatWith(timeLeft()));
}

}
