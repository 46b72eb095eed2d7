/*
 * Presents found or upgraded cards one at a time, with a progress bar and a row for each property
 * that rose. Ids wait in a queue: the first is shown at once, and each tap brings the next or,
 * when none is left, tells the behaviour that the presentation is complete. For each card the
 * mediator gathers the record, the copies held and the property changes, and passes them to the
 * view and its rows. Animations run on the kit's juggler, which has to be set before they start.
 */
#include "game/view/screens/openCard/OpenCardScreen.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/Ambience.h"
#include "game/view/kit/Entrances.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double FILL_SECONDS = 1;

}

OpenCardProperty::OpenCardProperty() : ListRow({}), tween_(make<Tween>()) {}

OpenCardProperty::~OpenCardProperty() = default;

void OpenCardProperty::setValue(const std::string& text) const {
    ui().setText("value", text);
    // Writes the same rise again just to move it, since a new value can have another width.
    setBonusValue(ui().text("bonusValue").text());
}

void OpenCardProperty::setBonusValue(const std::string& text) const {
    const TextLabel& value = ui().text("value");
    // With the value at x 10 and 40 wide, the rise starts at 10 + 40 + 6 = 56.
    ui().setText("bonusValue", text).setX(value.x() + value.width() + OFFSET);
}

void OpenCardProperty::setIcon(const Ref<Texture>& texture) const {
    if (texture) ui().get<stage::display::TextureBox>("icon").setTexture(texture);
}

void OpenCardProperty::animate(int index) const {
    popInRow(view(), index, *tween_, *juggler_);
}

void OpenCardProperty::removeFromContainer() const {
    if (Container* parent = view().parent()) parent->cut(&view());
}

void OpenCardProperty::show(const CardLevelChange& change, int index) {
    const ViewKit& kit = ui().kit();
    setTitle(kit.localize(change.name));
    setValue(std::to_string(change.value));
    // A value of 120 with a rise of 15 reads "120" and "+15".
    setBonusValue("+" + std::to_string(change.diff));
    setIcon(kit.texture(change.icon));
    // Must precede animate, which dereferences the juggler.
    setJuggler(kit.juggler());
    animate(index);
}

OpenCardView::OpenCardView() : fill_(make<Tween>()) {
    hAlign = vAlign = true;
}

OpenCardView::~OpenCardView() = default;

void OpenCardView::onSetContent() {
    // Measured while the bar still has its layout width. Every later width is a share of this one,
    // so measuring after a progress update could take a shortened bar for a full one.
    fullWidth_ = ui()["progressBar"].width();
}

bool OpenCardView::updateContentViewSize() {
    const bool laidOut = ScreenView::updateContentViewSize();
    tileAtContentScale(*this);
    return laidOut;
}

void OpenCardView::setCardTexture(const Ref<Texture>& texture) const {
    if (texture) ui().get<stage::display::TextureBox>("icon").setTexture(texture);
}

void OpenCardView::setProgress(int current, int total, bool animate) {
    total_ = total;
    // Keeps the bar from outgrowing its frame when more copies are held than needed. 10 of 20
    // fills half; 30 of 20 is measured against 30, so the bar ends full while the text still reads
    // "30/20".
    scaleEnd_ = std::max(current, total);
    // A fill still running from the card before would otherwise go on overwriting the new
    // progress.
    fill_->stop();
    showProgress(animate ? 0 : current);
    if (!animate) return;
    fill_->reset(*this, FILL_SECONDS, easing::easeOutBack)
        .drive(0, current, {this, [this](double value) { showProgress(value); }})
        .start(juggler());
}

// A total of zero or less gives an empty bar. Above that scaleEnd_ is at least 1, so the division
// is sound.
void OpenCardView::showProgress(double value) const {
    // The easing overshoots its end a little, and so does the bar.
    const double share = total_ <= 0 ? 0 : value / scaleEnd_;
    ui()["progressBar"].setWidth(fullWidth_ * share);
    ui()["progressGlow"].setWidth(fullWidth_ * share);
    // The text follows the animated value, so the number counts up along with the bar.
    ui().setText("progressText", formatString("{0}/{1}", toInt(value), total_));
}

void OpenCardMediator::describe(Describe<OpenCardMediator>& type) {
    using Self = OpenCardMediator;
    type.base<IMediator>()
        .inject("kit", &Self::kit_)
        .inject("cards", &Self::cards_)
        .inject("records", &Self::records_)
        .inject("upgrades", &Self::upgrades_)
        .inject("properties", &Self::properties_)
        .inject("behaviour", &Self::behaviour_);
}

void OpenCardMediator::mediate(Object& target) {
    view_ = cast<OpenCardView>(target);
    // The animated progress in setCard starts on this clock, so it has to be there before any card
    // is shown.
    view_->setJuggler(kit_->juggler());
    const Elements scene = kit_->build(LayoutEmbeds::OPEN_CARD_SCENE);
    showBackdrop(*view_, kit_->build(LayoutEmbeds::MAIN_SCANE_BATTLE_BACKGROUND));
    view_->setContent(&scene.root());
    scene.button({}, {this, &OpenCardMediator::onTap});
    rows_ = {scene.box("container"), [this] {
                 const Ref<OpenCardProperty> row = make<OpenCardProperty>();
                 row->setContainer(kit_->build(LayoutEmbeds::OPEN_CARD_PROPERTY));
                 return row;
             }};

    runWhileOnStage(view_->particle(), *view_, kit_->juggler());
    const auto playFanfare = [this] { kit_->play(Sounds::SOUND_SHOW_CARD); };
    view_->addEventListener(stage::Event::ADDED_TO_STAGE, {this, playFanfare});
    // A view that is on stage already has had its ADDED_TO_STAGE, so the sound is played here
    // instead.
    if (view_->stage()) playFanfare();
}

void OpenCardMediator::unmediate() {
    // Stops a running fill and leaves the bar empty at "0/1".
    if (view_) view_->setDefaults();
}

void OpenCardMediator::enqueue(int cardId) {
    queue_.push_back(cardId);
    // Only an idle screen shows the card at once. With 5 and then 8 added, 5 appears and 8 waits;
    // the first tap shows 8, the second completes.
    if (shownId_ == -1) showNext();
}

// Needs a card in the queue: enqueue has just added one, and onTap checks first.
void OpenCardMediator::showNext() {
    shownId_ = queue_.front();
    queue_.pop_front();
    setCard(shownId_);
}

void OpenCardMediator::onTap() {
    // Cleared before complete is called, so a card added during or after that call is shown at
    // once and does not wait for a tap.
    shownId_ = -1;
    queue_.empty() ? behaviour_->complete() : showNext();
    kit_->play(Sounds::INTERFACE_CLICK_CLOSE_WINDOW);
}

void OpenCardMediator::setCard(int id) {
    const Ref<CardRecord> record = records_->getById(id);
    if (!record) return;
    view_->setTitle(kit_->localize(record->name));
    view_->setCardTexture(kit_->texture(record->icon));
    const Ref<Card> card = cards_->getCard(id);
    view_->setProgress(card->count, upgrades_->getCardCount(record->cardType, nextLevel(card->level)), true);
    // The card already has its new level, so the changes are asked for from the level before: a
    // card now at 5 passes 4.
    setProperties(properties_->getCardNextChangeProperties(id, toInt(card->level - 1.0)));
}

void OpenCardMediator::setProperties(const std::vector<CardLevelChange>& changes) {
    int index = 0;
    rows_.fill(changes, [&](OpenCardProperty& row, const CardLevelChange& change) {
        // Rows stand 97 + 58 = 155 apart, at 0, 155, 310 and so on. The index moves on in the next
        // line, after both uses.
        row.view().setY(index * (PROPERTY_HEIGHT + GAP));
        row.show(change, index++);
    });
}

}
