/*
 * Fills a list of fights from the journal's log. A request hides the pane under a spinner, the
 * journal's change event queues the rows as stages, and the end of those stages shows the pane and
 * takes the spinner away. The change listener stays for good, so a log that arrives while another
 * tab is selected is built too, but kept hidden.
 */
#include "game/view/windows/journal/AttackViewMediator.h"

#include "game/managers/battles/JournalManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/kit/Entrances.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/waiting/WaitingManager.h"

namespace game::view {

namespace {

constexpr int STEPS_PER_FRAME = 1;
constexpr double ROWS_PER_SECOND = 15;

}

void AttackViewMediator::describe(Describe<AttackViewMediator>& type) {
    type.base<JournalList>()
        .inject("journal", &AttackViewMediator::journal_)
        .inject("request", &AttackViewMediator::request_)
        .inject("waiting", &AttackViewMediator::waiting_);
}

AttackViewMediator::AttackViewMediator(std::string_view id, const Elements& scroll, Container& window)
    : JournalList(id, scroll), window_(window), rows_(box(), [this] { return createRow(); }),
      stages_(make<StagedFill>(scroll.kit().juggler(), STEPS_PER_FRAME)) {}

void AttackViewMediator::initialize() {
    journal_->addEventListener(Event::CHANGE, {this, &AttackViewMediator::build});
    // A log that came before this tab existed sends no further event, so it is built at once.
    if (journal_->combats()) build();
}

void AttackViewMediator::requestLog() {
    waiting_->showWait(*window_);
    scrollContainer().setVisible(false);
    request_->getFightLogs();
}

void AttackViewMediator::abandon() {
    // Stops only the building. The request goes on, and a late answer still runs `build`.
    stages_->cancel();
    waiting_->hideWait(*window_);
}

void AttackViewMediator::build() {
    if (!journal_->combats()) return;
    rows_.fill(*stages_, *journal_->combats(),
               [](AttackPlaceholderMediator& row, const Ref<Combat>& fight) { row.update(*fight); });
    // Queued behind the rows: stacking can place only what is already in the box.
    stages_->enqueue([this] { layOut(); });
    stages_->start({this, &AttackViewMediator::onBuilt});
}

Ref<AttackPlaceholderMediator> AttackViewMediator::createRow() {
    const auto row = ui_.kit().create<AttackPlaceholderMediator>();
    row->initialize();
    row->addEventListener(Event::TRIGGERED, {this, &AttackViewMediator::onWatch});
    return row;
}

void AttackViewMediator::onBuilt() {
    scrollContainer().setVisible(selected());
    waiting_->hideWait(*window_);
    fadeInChildren(box(), ROWS_PER_SECOND, ui_.kit().juggler());
}

void AttackViewMediator::onWatch(Event& event) {
    dispatchEventWith(Event::TRIGGERED, false, event.data());
}

}
