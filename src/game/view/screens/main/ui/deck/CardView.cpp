#include "game/view/screens/main/ui/deck/CardView.h"

#include "game/application/Environment.h"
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
constexpr Elements::Path PICTURES[] = {"icon", "iconGold"};

}

void showRarityFrame(const Elements& face, int cardType) {
    face.show("rare", cardType == CardType::RARE);
    face.show("epic", cardType == CardType::EPIC);
    face.show("legendary", cardType == CardType::LEGENDARY);
}

CardView::CardView(Elements container, bool inDeck)
    : ListRow(std::move(container)), content_(ui().at("content")),
      level_(make<LevelView>(content_.at("level"), clock())),
      menu_(make<SelectedView>(ui().at("selection"), ui().kit().localization())), fade_(make<Tween>()),
      shake_(make<Tween>()), scale_(make<Tween>()), inDeck_(inDeck) {
    const auto relay = [this](std::string_view type) {
        return EventListener{this, [this, type] { dispatchEventWith(type, false, this); }};
    };
    TouchController::attach(
        contentView(), {.useScale = true, .useScaleOffet = false, .clickDelay = CLICK_DELAY, .useSoundClick = false})
        .addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                          {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }});
    menu_->addEventListener(Event::SELECT, relay(Event::SELECT));
    menu_->addEventListener(Event::OPEN, relay(Event::OPEN));
    setDefault();
}

Juggler& CardView::clock() const {
    return ui().kit().juggler();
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

void CardView::setCard(const CardRecord& card) {
    setId(card.id);
    setCardType(card.cardType);
    setCost(card.deployCost);
    setIcon(ui().kit().texture(card.icon, CardView::UNKNOWN_PICTURE));
}

void CardView::showPicture(Elements::Path path, const Ref<Texture>& texture) {
    if (!texture) return;
    content_.get<TextureBox>(path).setTexture(texture);
    for (const Elements::Path name : PICTURES)
        content_.show(name, name == path);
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
    level_->setCardType(cardType_);
    showLevelTitle(level);
    level_->setProgress(current, total, animate, startOver);
    requirementGolds_ = requirementGolds;
    menu_->setButtons(current < total, !inDeck_, current >= total, golds, requirementGolds);
}

void CardView::showLevelTitle(int level) {
    shownLevel_ = level;
    content_.bindAs("level/title", Texts::LVL,
                    [level](const std::string& word) { return word + ": " + std::to_string(level); });
}

void CardView::setEmptyMode(bool empty) {
    ui().show("content", !empty);
    ui().show("empty", empty);
}

void CardView::copyFrom(const CardView& other) {
    setId(other.id_);
    setCardType(other.cardType_);
    content_.setText("cost", other.content_.text("cost").text());
    for (const Elements::Path name : PICTURES)
        if (other.content_[name].visible()) showPicture(name, other.content_.get<TextureBox>(name).texture());
    content_.show("level", other.content_["level"].visible());
    level_->setCardType(other.level_->cardType());
    showLevelTitle(other.shownLevel_);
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
    show();
    view().setAlpha(0);
    fade_->reset(view(), FADE_SECONDS).fadeTo(1).delay(index_ % COLUMNS * FADE_DELAY_PER_COLUMN).start(clock());
}

void CardView::scaleUp() {
    scaleContent(RAISED_SCALE);
}

void CardView::scaleContent(double scale) {
    if (std::exchange(wantedScale_, scale) != scale)
        scale_->reset(contentView(), SCALE_SECONDS).scaleTo(scale).start(clock());
}

void CardView::resetScaleTween() {
    scale_->stop();
    contentView().setScale(wantedScale_ = 1);
}

void CardView::startShake(int) {
    contentView().setRotation(SHAKE_FROM);
    shake_->reset(contentView(), SHAKE_SECONDS + SHAKE_SPREAD * currentHost().random())
        .rotateTo(SHAKE_TO)
        .repeat(SHAKE_RUNS, true)
        .start(clock());
}

void CardView::stopShake() {
    shake_->stop();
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

void CardClosedView::setIcon(const Ref<Texture>& texture) const {
    if (texture) ui().get<TextureBox>("icon").setTexture(texture);
}

}
