#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/journal/JournalCard.h"

namespace game::net {
struct Combat;
struct CombatUser;
}

namespace game::view {

/// One side of a battle row: the player, his clan and his deck. His name opens his profile, and a card its description.
class CombatUserMediator : public Object {
public:
    static void describe(Describe<CombatUserMediator>& type);

    explicit CombatUserMediator(Elements side);

    void show(const CombatUser& user, bool hasProfile);
    /// Under the name "You".
    void showOwn(const CombatUser& user);

    int id = -1, crown = 0;

private:
    void showCards(const CombatUser& user);
    Ref<JournalCard> createTile();
    void openProfile() const;

    Weak<CardRecordMap> cardRecords_;
    Weak<WindowsManager> windows_;
    Elements ui_;
    RowList<JournalCard> tiles_;
};

/// One recorded fight, as the journal and the TV page list it. Its watch button dispatches "triggered", with the
/// fight's id.
class AttackPlaceholderMediator : public EventDispatcher {
public:
    static void describe(Describe<AttackPlaceholderMediator>& type);

    /// Once, after injection.
    void initialize();
    Container& view() const { return ui_.root(); }

    /// One of the player's own fights, with him on the left.
    void update(const Combat& combat);
    /// Anybody's fight. Its result stays covered until it has been watched.
    void updateTV(const Combat& combat);

private:
    void showFight(const Combat& combat);
    void watch();

    Weak<ViewKit> kit_;
    Weak<UserManager> user_;
    Weak<TimerManager> timer_;
    Elements ui_;
    Ref<CombatUserMediator> left_, right_;
    int combatId_ = 0;
    bool watched_ = false;
};

}
