#pragma once

#include "game/view/screens/battle/BaseBattleScreen.h"

namespace game::modules {
class FullScreenManager;
}

namespace game::view {

namespace battle {
class DeckMediator;
}

class BattleScreenView : public BaseBattleScreenView {
public:
    static void describe(Describe<BattleScreenView>& type);

    void showOpponent(const PlayerFightInfo& opponent);
    void setRemainingTime(const std::string& text) { controls().text("timer/time").setText(text); }
};

/// The screen of a ranked or a training fight.
class BattleScreenMediator : public BaseBattleScreenMediator {
public:
    static void describe(Describe<BattleScreenMediator>& type);

    BattleScreenView& view() const override { return static_cast<BattleScreenView&>(BaseBattleScreenMediator::view()); }
    battle::DeckMediator& deck() const { return *deck_; }
    IAnimatable& animation() override;
    IEventDispatcher& target() override;
    void setRemainingTime(const std::string& text) override { view().setRemainingTime(text); }

private:
    Elements createControls() override;
    bool hosts(const Location& location) const override;
    void onBattleLoaded(Location& location) override;
    void askToExit();
    void exit();

    Weak<TimerManager> timer_;
    Weak<ServerRequest> request_;
    Weak<UserManager> userManager_;
    Weak<Configuration> configuration_;
    Weak<WindowsManager> windowsManager_;
    Weak<FullScreenManager> fullScreenManager_;
    Ref<battle::DeckMediator> deck_;
};

}
