#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/CombatPayloads.h"

namespace game::managers {

/// Other players' recorded fights, of one arena at a time: the player's own, until he steps to another. Arena 0 has
/// none. Dispatches "change" when the list of that arena has come.
class TVManager : public EventDispatcher, public IConfigurable {
public:
    static void describe(Describe<TVManager>& type);

    void config(IContext& context) override;

    /// Empty until the first list has come.
    const Ref<CombatJournal>& getTVBattles() const { return list_; }
    /// A text key.
    std::string arenaName() const;
    /// Asks for the replay.
    void viewCommbat(int combatId);

    // To the next or the previous arena, round the ends. They are ignored while a list is awaited.
    void rightButton();
    void leftButton();

    void updateData(CombatJournal& combatJournal);
    void change() { dispatchEventWith(Event::CHANGE); }

private:
    static constexpr int FIRST_LEVEL = 1;

    void show(int level);
    void onArenaChange();
    void onLogin();
    void endWait() { askedLevel_.reset(); }

    Weak<ServerRequest> request_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<AuthManager> auth_;
    Ref<CombatJournal> list_;
    int level_ = FIRST_LEVEL;
    /// Of the one request that is out.
    std::optional<int> askedLevel_;
    /// The list of `level_` is wanted and has not come.
    bool isListOwed_ = false;
};

}
