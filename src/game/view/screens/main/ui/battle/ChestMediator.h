#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"
#include "stage/animation/Tween.h"

namespace game::records {
struct ChestRecord;
}

namespace game::view {

/// One chest slot, in the look of its state: empty, locked, unlocking or ready to be collected.
class ChestMediator : public Object {
public:
    static void describe(Describe<ChestMediator>& type);

    ChestMediator(int index, Elements content);

    /// Once, after injection.
    void initialize();
    Container& content() const { return ui_.root(); }

private:
    void update();
    void showLocked(const ChestRecord& chest);
    void showUnlocking(const ChestRecord& chest);
    void showUnlocked(const ChestRecord& chest);
    void onTick();
    void onClick();

    Weak<ChestBoxManager> chests_;
    Weak<ChestRecordMap> records_;
    Weak<TimerManager> timer_;
    Weak<WindowsManager> windows_;

    int index_;
    Elements ui_;
    int shownPrice_ = 0;
    double titleRestY_;
    Ref<Tween> bobbing_ = make<Tween>();
};

/// The row of chest slots.
class MainBattleChestMediator : public Object {
public:
    explicit MainBattleChestMediator(const Elements& chests);

private:
    std::vector<Ref<ChestMediator>> slots_;
};

}
