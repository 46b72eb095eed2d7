#include "game/view/screens/main/ui/tv/TvMediator.h"

#include "game/managers/battles/TVManager.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/widgets/Scrolling.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 5;

}

void TvMediator::describe(Describe<TvMediator>& type) {
    type.base<MainUIMediator>().inject("tv", &TvMediator::tv_).inject("waiting", &TvMediator::waiting_);
}

TvMediator::TvMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND) {}

void TvMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    setContent(kit_->build(LayoutEmbeds::TV_SCENE));
    list_ = ui().at("scrollContainer/spriteBox");
    header_ = list_.at("headerBox");
    rows_ = {list_.root(), [this] { return createRow(); }};

    auto& pane = ui().get<ScrollPane>("scrollContainer");
    pane.setClipContent(false);
    culling_ = ScrollerController::cullRows(pane, list_.root());

    header_.bind("title", Texts::TV);
    wireArrow("spriteBoxLeft", &TVManager::leftButton);
    wireArrow("spriteBoxRight", &TVManager::rightButton);
    tv_->addEventListener(Event::CHANGE, {this, &TvMediator::updateContent});
    updateContent();
}

void TvMediator::unmediate() {
    if (tv_) tv_->removeEventListener(Event::CHANGE, {this, &TvMediator::updateContent});
}

void TvMediator::wireArrow(Elements::Path arrow, void (TVManager::*step)()) {
    const auto turn = [this, step] {
        waiting_->showWait(view());
        std::invoke(step, *tv_);
    };
    header_.button(arrow, {this, turn}, {.sound = Sounds::SOUND_SELECT_ITEM, .countDrags = true});
}

Ref<AttackPlaceholderMediator> TvMediator::createRow() {
    const auto row = kit_->create<AttackPlaceholderMediator>();
    row->initialize();
    row->addEventListener(Event::TRIGGERED, {this, [this](Event& watch) { tv_->viewCommbat(watch.data().toInt()); }});
    return row;
}

void TvMediator::updateContent() {
    waiting_->hideWait(view());
    header_.bind("arena", tv_->arenaName());
    if (const Ref<CombatJournal>& journal = tv_->getTVBattles())
        rows_.fill(journal->combats, [](auto& row, const Ref<Combat>& combat) { row.updateTV(*combat); });
    stackRows(list_.box({}), ROW_GAP);
    culling_->validate();
}

}
