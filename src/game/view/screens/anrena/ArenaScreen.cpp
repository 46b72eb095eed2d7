/*
 * Shows the arenas as a scrolling list of rows, each with its cards, and scrolls to the player's
 * own whenever the screen comes on stage. The mediator builds the layout, creates one row for each
 * record and keeps the rows for later updates. A change in the arena manager refreshes which rows
 * are available and which is the player's, then stacks them again. A tap on a card opens its
 * information or, in an arena not yet available, a notification.
 */
#include "game/view/screens/anrena/ArenaScreen.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/touch/TouchController.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/widgets/Scrolling.h"
#include "game/view/windows/info/InfoData.h"
#include "stage/display/Image.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 10;
// How far the panel behind a row runs on below its cards.
constexpr double PANEL_FOOT = 36;
constexpr double CARD_WIDTH = 250, CARD_HEIGHT = 334, CARD_GAP = 5;

}

void ArenaPlaceholder::describe(Describe<ArenaPlaceholder>& type) {
    type.base<Container>()
        .inject("kit", &ArenaPlaceholder::kit_)
        .inject("arenas", &ArenaPlaceholder::arenas_)
        .inject("cardRecords", &ArenaPlaceholder::cardRecords_)
        .inject("windows", &ArenaPlaceholder::windows_)
        .inject("notifications", &ArenaPlaceholder::notifications_);
}

// The kit is injected, so this cannot happen in a constructor. The row's content, its bindings and
// its availability all need the layout built here.
void ArenaPlaceholder::initialize() {
    ui_ = kit_->build(LayoutEmbeds::ARENA_PLACEHOLDER);
}

// The number is written once, in the language of the first showing; the bound texts follow the language.
void ArenaPlaceholder::setData(const Ref<ArenaRecord>& data) {
    record_ = data;
    const ArenaRecord& record = *data;
    level_ = record.level;
    content().setName("arena" + std::to_string(level_));
    ui().bind("myArenaTitle", Texts::YOUR_ARENA);
    ui().bind("arenaTitle", record.name);
    ui().bind("availableCardsText", Texts::AVAILABLE_CARDS);
    ui().setTexture("icon", record.icon);
    const ViewKit& kit = ui().kit();
    ui().setText("arenaNumberText", kit.localize(Texts::ARENA) + " " + std::to_string(level_));

    // Everybody starts in the first arena, which goes by its name alone.
    if (level_ == 0) {
        // The number line takes over the name for level 0, so the ribbon and the separate title
        // would repeat it, and the trophy requirement has no use there.
        for (const Elements::Path path : {"titleRibbon", "arenaTitle", "needTrophy", "needTrophyIcon"})
            ui().show(path, false);
        // Hidden elements are also left out of the parent's bounds, so that they reserve no room
        // in the row.
        for (const Elements::Path path : {"titleRibbon", "arenaTitle"})
            ui()[path].setIncludeInParentBounds(false);
        ui().setText("arenaNumberText", kit.localize(record.name));
    }
    ui().setText("needTrophy", std::to_string(record.rating) + "+");
    // Card ids without a record are skipped, so a gap in the records costs one picture and not the
    // row.
    for (const int id : arenas_->getCardIdsByArenaLevel(level_))
        if (const Ref<CardRecord> card = cardRecords_->getById(id)) addCard(*card);
    // The grid needs every card in place, since its height sets that of the panel.
    layOutCards();
}

// The flag also decides what a tap does, so the look and the behaviour of the cards change
// together.
void ArenaPlaceholder::setAvailable(bool available) {
    available_ = available;
    for (const Elements::Path path : {"icon", "cardContainer"})
        ui()[path].setSaturated(available);
}

void ArenaPlaceholder::addCard(const CardRecord& card) {
    const auto image = make<Image>(ui().kit().texture(card.icon));
    ui().box("cardContainer").insert(image);
    // The listener copies the id, because the record reference is good just for this call. A click
    // without a drag is asked for so that scrolling the list across a card does not open it.
    TouchController::attach(*image, true)
        .addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, [this, id = card.id] { onCardTap(id); }});
}

// The grid places the cards first, and its height then becomes the container's content height,
// from which the panel is measured.
void ArenaPlaceholder::layOutCards() const {
    SpriteBox& cards = ui().box("cardContainer");
    FlowLayoutSupport grid(CARD_WIDTH, CARD_HEIGHT, CARD_GAP, AlignLayout::CENTER, AlignLayout::NONE);
    grid.validate(cards);
    cards.setContentHeight(grid.calculateHeight(cards.children(), cards.contentWidth()));
    DisplayObject& panel = ui()["background"];
    // Runs from the panel's own top to the foot below the cards: with cards at y 300, 673 high,
    // and the panel at y 20, the height is 300 + 673 + 36 - 20 = 989.
    panel.setHeight(cards.y() + cards.contentHeight() + PANEL_FOOT - panel.y());
}

void ArenaPlaceholder::onCardTap(int cardId) const {
    if (available_) return windows_->open(WindowId::INFO, make<InfoData>(cardId, 1, false));
    const ViewKit& kit = ui().kit();
    // The level is the third argument, so it lands in the double angle brackets after the arena
    // word, as in "<<Arena 3>>".
    notifications_->notify(formatString("{0} <<{1} {2}>> {3}", kit.localize(Texts::AVAILABLE_ON),
                                        kit.localize(Texts::ARENA), level_, kit.localize(Texts::OR_HIGHER)));
}

// The tiles depend on the view's size, so their scale is set again after every layout; the base
// class's answer is passed on unchanged.
bool ArenaScreenView::updateContentViewSize() {
    const bool laidOut = ScreenView::updateContentViewSize();
    tileAtContentScale(*this);
    return laidOut;
}

void ArenaMediator::describe(Describe<ArenaMediator>& type) {
    type.base<IMediator>()
        .inject("kit", &ArenaMediator::kit_)
        .inject("arenas", &ArenaMediator::arenas_)
        .inject("arenaRecords", &ArenaMediator::arenaRecords_)
        .inject("screens", &ArenaMediator::screens_);
}

// The rows must exist before the first refresh, which goes through them. The two listeners are
// added once and stay, as unmediate does nothing.
void ArenaMediator::mediate(Object& target) {
    auto& view = cast<ArenaScreenView>(target);
    view.hAlign = view.vAlign = true;
    showBackdrop(view, kit_->build(LayoutEmbeds::MAIN_SCANE_BATTLE_BACKGROUND));
    ui_ = kit_->build(LayoutEmbeds::ARENA_SCENE);
    view.setContent(&ui_.root());

    ui_.bind("closeButton/title", Texts::CLOSE);
    const auto close = [this] {
        screens_->showScreen(ScreenId::MAIN);
        kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
    };
    ui_.button("closeButton", {this, close});
    createRows();
    arenas_->addEventListener(Event::CHANGE, {this, &ArenaMediator::refresh});
    refresh();
    view.addEventListener(stage::Event::ADDED_TO_STAGE, {this, &ArenaMediator::onShown});
}

void ArenaMediator::createRows() {
    SpriteBox& box = ui_.box("scrollContainer/box");
    for (const Ref<ArenaRecord>& arena : arenaRecords_->collection()) {
        const auto row = kit_->create<ArenaPlaceholder>();
        row->initialize();
        row->setData(arena);
        rows_.push_back(row);
        box.insert(&row->content());
    }
    // Culling is set up on the filled box, before the rows get their first positions.
    ScrollerController::cullRows(ui_.get<ScrollPane>("scrollContainer"), box);
    stack();
}

void ArenaMediator::stack() {
    stackRows(ui_.box("scrollContainer/box"), ROW_GAP, AlignLayout::LEFT);
}

void ArenaMediator::refresh() {
    for (const Ref<ArenaPlaceholder>& row : rows_) {
        row->setAvailable(arenas_->availableArena(row->level()));
        row->setMyArena(row->level() == arenas_->currentArenaLevel());
    }
    // Showing or hiding the title of the player's arena can alter a row's extent, so the positions
    // are worked out anew.
    stack();
}

// Finds the row whose level is the current one and scrolls to its y. With no such row the list
// opens at the top.
void ArenaMediator::onShown() {
    double top = 0;
    for (const Ref<ArenaPlaceholder>& row : rows_)
        if (row->level() == arenas_->currentArenaLevel()) top = row->content().y();
    ui_.get<ScrollPane>("scrollContainer").setVerticalScrollPosition(top);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

}
