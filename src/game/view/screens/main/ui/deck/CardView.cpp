/*
 * Draws one card of the deck page as a tile built from a layout tree, and a plainer tile for a
 * card not yet found. setContainer wires a tile: its content part takes taps, scaling and shaking,
 * while the level bar and the selection menu are helper objects, the menu's events being passed on
 * with the tile as data. Callers then fill the tile through setters, where the rarity has to be
 * set before the level. The tweens for fading, scaling and shaking are kept and reused, and run on
 * the clock given at construction.
 */
#include "game/view/screens/main/ui/deck/CardView.h"

#include "game/application/Environment.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/touch/TouchController.h"
#include "host/Host.h"
#include "stage/animation/Tween.h"

#include <numbers>

namespace game::view {

using stage::display::TextureBox;

namespace {

constexpr double CLICK_DELAY = 0.01;
constexpr int COLUMNS = 4;
constexpr double FADE_SECONDS = 0.2, FADE_DELAY_PER_COLUMN = 0.1;
constexpr double SCALE_SECONDS = 0.2, RAISED_SCALE = 1.1;
constexpr double DEGREE = std::numbers::pi / 180, SHAKE_FROM = -0.7 * DEGREE, SHAKE_TO = 1.4 * DEGREE;
constexpr double SHAKE_SECONDS = 0.15, SHAKE_SPREAD = 0.05;
constexpr int SHAKE_RUNS = 1000;

/// Layouts that never show gold packs may leave it out.
TextureBox* goldPicture(const Elements& content) {
    return content.find<TextureBox>("iconGold");
}

}

void showRarityFrame(const Elements& face, int cardType) {
    face.show("rare", cardType == CardType::RARE);
    face.show("epic", cardType == CardType::EPIC);
    face.show("legendary", cardType == CardType::LEGENDARY);
}

// The tweens are made in the initializer list because setContainer ends in setDefault, which
// already stops both scale tweens.
CardView::CardView(Elements container, Juggler& clock, LocalizationManager& localization, bool inDeck)
    : ListRow({}), clock_(clock), localization_(localization), fade_(make<Tween>()), shake_(make<Tween>()),
      scaleUp_(make<Tween>()), scaleDown_(make<Tween>()), inDeck_(inDeck) {
    setContainer(std::move(container));
}

void CardView::setContainer(Elements container) {
    if (!container) return;
    setUi(std::move(container));
    content_ = ui().at("content");
    // The listener waits for a click without a drag, so that scrolling the page with a finger on a
    // tile does not count as a tap.
    TouchController::attach(contentView(), true,
                            {.useScaleOffet = false, .clickDelay = CLICK_DELAY, .useSoundClick = false})
        .addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                          {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }});
    level_ = make<LevelView>(content_.at("level"), *clock_);
    menu_ = make<SelectedView>(ui().at("selection"), *localization_);
    const auto relay = [this](std::string_view type) {
        return EventListener{this, [this, type] { dispatchEventWith(type, false, this); }};
    };
    menu_->addEventListener(Event::SELECT, relay(Event::SELECT));
    menu_->addEventListener(Event::OPEN, relay(Event::OPEN));
    setDefault();
}

void CardView::setId(int id) {
    id_ = id;
    content_.setText("debug", "ID:" + std::to_string(id));
}

void CardView::setCardType(int cardType) {
    if (cardType == cardType_) return;
    cardType_ = cardType;
    showRarityFrame(content_, cardType);
}

void CardView::setDefault() {
    content_.show("level", false);
    showCost(false);
    setCardType(CardType::COMMON);
    resetScaleTween();
}

void CardView::setIcon(const Ref<Texture>& texture) {
    if (!texture) return;
    content_.get<TextureBox>("icon").setTexture(texture);
    content_.show("icon");
    if (TextureBox* gold = goldPicture(content_)) gold->setVisible(false);
}

// The gold picture and the normal icon replace each other. A layout without a gold picture returns
// before the icon is hidden, so the tile does not go blank.
void CardView::setIconGold(const Ref<Texture>& texture) {
    TextureBox* gold = goldPicture(content_);
    if (!texture || !gold) return;
    content_.show("icon", false);
    gold->setTexture(texture);
    gold->setVisible(true);
}

void CardView::setCost(int deployCost) {
    content_.setText("cost", deployCost);
    showCost(true);
}

void CardView::showCost(bool visible) {
    content_.show("cost", visible);
    content_.show("costBackground", visible);
}

void CardView::setLevel(int level, int current, int total, int golds, int requirementGolds, bool animate,
                        bool startOver) {
    content_.show("level");
    // The bar takes its rarity from the tile, so setCardType has to run before setLevel.
    level_->setCardType(cardType_);
    content_.setText("level/title", localization_->localize(Texts::LVL) + ": " + std::to_string(level));
    level_->setProgress(current, total, animate, startOver);
    requirementGolds_ = requirementGolds;
    // The two count tests are opposites, so just one holds: 3 copies of 4 pass true first and
    // false third, 4 of 4 the reverse. The middle flag, for use, is off on a deck tile.
    menu_->setButtons(current < total, !inDeck_, current >= total, golds, requirementGolds);
}

void CardView::setEmptyMode(bool empty) {
    ui().show("content", !empty);
    ui().show("empty", empty);
}

void CardView::copyFrom(const CardView& other) {
    setId(other.id_);
    setCardType(other.cardType_);
    content_.setText("cost", other.content_.text("cost").text());
    content_.get<TextureBox>("icon").setTexture(other.content_.get<TextureBox>("icon").texture());
    TextureBox *gold = goldPicture(content_), *otherGold = goldPicture(other.content_);
    if (gold && otherGold) gold->setTexture(otherGold->texture());
    content_.show("level", other.content_["level"].visible());
    level_->setCardType(other.level_->cardType());
    content_.setText("level/title", other.content_.text("level/title").text());
    // The target value is copied, not the one on display, so a bar still filling in the source is
    // copied at its end state.
    level_->setProgress(toInt(other.level_->targetValue()), toInt(other.level_->totalValue()));
    setEmptyMode(false);
}

void CardView::select() {
    if (std::exchange(selected_, true)) return;
    menu_->select();
}

void CardView::unselect() {
    if (!std::exchange(selected_, false)) return;
    menu_->unselect();
}

void CardView::animate() {
    view().setVisible(true);
    view().setAlpha(0);
    // Index 6 lies in column 2 and waits 0.2 seconds. Alpha is already 0 by then, so the tile
    // stays unseen while it waits.
    fade_->reset(view(), FADE_SECONDS).fadeTo(1).delay(index_ % COLUMNS * FADE_DELAY_PER_COLUMN).start(*clock_);
}

// The opposite tween is stopped first, since two running tweens would both write the scale.
// Clearing the other flag lets the next scaleDown through.
void CardView::scaleUp() {
    if (std::exchange(scaledUp_, true)) return;
    scaledDown_ = false;
    scaleDown_->stop();
    scaleUp_->reset(contentView(), SCALE_SECONDS).scaleTo(RAISED_SCALE).start(*clock_);
}

void CardView::scaleDown() {
    if (std::exchange(scaledDown_, true)) return;
    scaledUp_ = false;
    scaleUp_->stop();
    scaleDown_->reset(contentView(), SCALE_SECONDS).scaleTo(1).start(*clock_);
}

void CardView::resetScaleTween() {
    scaleUp_->stop();
    scaleDown_->stop();
    scaledUp_ = scaledDown_ = false;
    contentView().setScale(1);
}

void CardView::startShake(int) {
    contentView().setRotation(SHAKE_FROM);
    // The random share of the duration lets neighbouring tiles drift out of step instead of
    // swinging as one.
    shake_->reset(contentView(), SHAKE_SECONDS + SHAKE_SPREAD * currentHost().random())
        .rotateTo(SHAKE_TO)
        .repeat(SHAKE_RUNS, true)
        .start(*clock_);
}

void CardView::stopShake() {
    shake_->stop();
    // The stopped tween may leave the tile at a slant, so it is set upright here.
    contentView().setRotation(0);
}

CardClosedView::CardClosedView(Elements content) : ListRow(std::move(content)) {
    ui().button({}, {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }});
}

void CardClosedView::setLock(bool lock) {
    lock_ = lock;
    ui().show("icon", !lock);
    ui().show("iconLock", lock);
}

void CardClosedView::setTitle(const std::string& text) const {
    ui().setText("value", text);
}

// Only the texture changes; whether the picture or the lock shows is left to setLock, so the two
// calls can come in either order.
void CardClosedView::setIcon(const Ref<Texture>& texture) const {
    if (texture) ui().get<TextureBox>("icon").setTexture(texture);
}

}
