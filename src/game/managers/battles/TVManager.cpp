/*
 * Shows one arena's recorded fights and awaits at most one answer at a time. `show` picks the
 * arena and asks for its list, and `updateData` takes the answer or asks again. A change of the
 * player's own arena and a login lead back to `show`.
 */
#include "game/managers/battles/TVManager.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/auth/AuthManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"

namespace game::managers {

void TVManager::describe(Describe<TVManager>& type) {
    type.base<EventDispatcher, IConfigurable>()
        .inject("request", &TVManager::request_)
        .inject("arena", &TVManager::arena_)
        .inject("arenaRecords", &TVManager::arenaRecords_)
        .inject("auth", &TVManager::auth_);
}

void TVManager::config(IContext&) {
    arena_->addEventListener(Event::CHANGE, {this, &TVManager::onArenaChange});
    auth_->addEventListener(AuthEvent::LOST, {this, &TVManager::endWait});
    auth_->addEventListener(AuthEvent::SUCCESS, {this, &TVManager::onLogin});
}

std::string TVManager::arenaName() const {
    const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(level_);
    return arena ? arena->name : "";
}

void TVManager::viewCommbat(int combatId) {
    request_->getFight(combatId, true);
}

void TVManager::rightButton() {
    if (!askedLevel_) show(level_ < arenaRecords_->maxLevel() ? level_ + 1 : FIRST_LEVEL);
}

void TVManager::leftButton() {
    if (!askedLevel_) show(level_ > FIRST_LEVEL ? level_ - 1 : arenaRecords_->maxLevel());
}

void TVManager::show(int level) {
    level_ = std::max(level, FIRST_LEVEL);
    isListOwed_ = true;
    // While an answer is awaited only the wanted level moves; `updateData` catches up with it.
    if (askedLevel_) return;
    askedLevel_ = level_;
    request_->getTVBattles(level_);
}

void TVManager::updateData(CombatJournal& combatJournal) {
    // With 3 asked for and the player moved to 5 meanwhile, the list of 3 is dropped and 5 is
    // requested. The wait must end before `show`, which would otherwise send nothing.
    const bool isOfAnotherArena = askedLevel_ && askedLevel_ != level_;
    endWait();
    if (isOfAnotherArena) return show(level_);
    isListOwed_ = false;
    list_ = &combatJournal;
    change();
}

void TVManager::onArenaChange() {
    show(arena_->currentArenaLevel());
}

void TVManager::onLogin() {
    // Ending the wait lets `show` repeat a request whose list is still owed.
    endWait();
    if (isListOwed_) show(level_);
}

}
