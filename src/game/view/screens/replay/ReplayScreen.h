#pragma once

#include "game/view/screens/battle/BaseBattleScreen.h"
#include "stage/animation/Juggler.h"

namespace game::view {

class ReplayScreenView : public BaseBattleScreenView, public IAnimatable {
public:
    static void describe(Describe<ReplayScreenView>& type);

    void setIsPlay(bool playing);
    void setSpeed(double timeScale);

    /// Nothing here moves with the battle.
    void advanceTime(double) override {}
};

/// The screen of a recorded fight, which the watcher can pause, speed up and leave.
class ReplayScreenMediator : public BaseBattleScreenMediator {
public:
    static void describe(Describe<ReplayScreenMediator>& type);

    ReplayScreenView& view() const override { return static_cast<ReplayScreenView&>(BaseBattleScreenMediator::view()); }
    IAnimatable& animation() override { return view(); }
    IEventDispatcher& target() override { return *this; }

private:
    Elements createControls() override;
    bool hosts(const Location& location) const override;
    void onBattleLoaded(Location& location) override;
    void togglePause();
    void nextSpeed();
    void updateButtons();
};

}
