/*
 * Runs the page that shows other players' fights. The view turns taps on its two arrows into
 * events, and the mediator answers them by showing a spinner and asking the TV manager to turn.
 * When the manager reports a change, the spinner goes, the arena name is bound anew, and the rows
 * are filled from the journal and laid out again.
 */
#include "game/view/screens/main/ui/tv/TvMediator.h"

#include "game/managers/battles/TVManager.h"
#include "game/view/touch/TouchController.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/widgets/Scrolling.h"

namespace game::view {

void TvView::onSetContent() {
    const auto arrow = [this](SpriteBox& target, std::string_view event) {
        // The handler keeps the string_view itself, not a copy of the text, so the event name has
        // to outlive the button. The static constants passed below do.
        TouchController::attach(target, true).addEventListener(TouchControllerEvent::CLICK, {this, [this, event] {
                                                                                                 dispatchEventWith(
                                                                                                     event);
                                                                                             }});
    };
    arrow(spriteBoxLeft(), ON_LEFT_BUTTON);
    arrow(spriteBoxRight(), ON_RIGHT_BUTTON);
}

void TvMediator::describe(Describe<TvMediator>& type) {
    type.base<MainUIMediator>()
        .inject("tv", &TvMediator::tv_)
        .inject("waiting", &TvMediator::waiting_)
        .inject("injector", &TvMediator::injector_);
}

TvMediator::TvMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND) {}

void TvMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    // Has to come before the lookups below, which search the layout set here.
    setContent(createByLayout(LayoutEmbeds::TV_SCENE));
    TvView& page = tvView();
    // Rows are made on demand by createRow, inside the same box that holds the header.
    rows_ = {page.spriteBox(), [this] { return createRow(); }};

    ScrollPane& pane = page.scrollContainer();
    culling_ = ScrollerController::cullRows(pane, page.spriteBox());
    pane.setClipContent(false);

    kit_->localization().bind(page.title(), Texts::TV);
    tv_->addEventListener(Event::CHANGE, {this, &TvMediator::updateContent});
    page.addEventListener(TvView::ON_LEFT_BUTTON, {this, [this] { step(&TVManager::leftButton); }});
    page.addEventListener(TvView::ON_RIGHT_BUTTON, {this, [this] { step(&TVManager::rightButton); }});
    kit_->toolTips().bind(page.spriteBoxLeft());
    kit_->toolTips().bind(page.spriteBoxRight());
    // Shows what the manager has already, without waiting for its next change.
    updateContent();
}

void TvMediator::unmediate() {
    // The weak reference is empty once the manager is gone, and then there is nothing to remove.
    if (tv_) tv_->removeEventListener(Event::CHANGE, {this, &TvMediator::updateContent});
}

// The manager lets a press go by while it waits for an answer; the spinner shows all the same.
void TvMediator::step(void (TVManager::*turn)()) {
    // The spinner goes up before the manager is called. If the change were announced within that
    // call, updateContent would hide the spinner at once; in the opposite order it would be left
    // showing.
    waiting_->showWait(pageView());
    std::invoke(turn, *tv_);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

Ref<AttackPlaceholderMediator> TvMediator::createRow() {
    const auto row = make<AttackPlaceholderMediator>();
    row->addEventListener(Event::TRIGGERED, {this, [this](Event& watch) { tv_->viewCommbat(watch.data().toInt()); }});
    // Injection comes first, so that initialize finds its dependencies in place.
    injector_->inject(*row);
    row->initialize();
    return row;
}

void TvMediator::updateContent() {
    // Done before the journal is checked, so the spinner goes even when there is no journal to
    // show.
    waiting_->hideWait(pageView());
    kit_->localization().bind(tvView().arena(), tv_->arenaName());
    const Ref<CombatJournal>& journal = tv_->getTVBattles();
    // Without a journal the present rows stay. A journal without combats differs: it fills the
    // page with an empty list.
    if (!journal) return;
    // A row that is there already goes to the end too, so that the rows follow the header in the journal's order.
    rows_.fill(journal->combats.value_or(RecordList<Combat>()), [this](auto& row, const Ref<Combat>& combat) {
        row.updateTV(*combat);
        tvView().spriteBox().insert(&row.view());
    });
    layOutRows();
}

// The header first, then the rows, each centred on the widest.
void TvMediator::layOutRows() {
    SpriteBox& list = tvView().spriteBox();
    layout_.validate(list.children(), list.contentWidth(), NaN);
    // The height is the one found by the validate call just above, so the order matters: the rows
    // are placed, the list takes their height, the pane readjusts to it, and the culling is
    // brought up to date last.
    list.setContentHeight(layout_.lastCalculatedHeight());
    tvView().scrollContainer().readjustLayout();
    culling_->validate();
}

}
