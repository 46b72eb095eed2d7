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

    /// Null keeps the badge there is.
    void setClanIcon(const Ref<Texture>& texture) const;
    std::string userName() const { return controls().text("user/name").text(); }
    void setUserName(const std::string& text) const { controls().setText("user/name", text); }
    std::string clanName() const { return controls().text("user/clanName").text(); }
    void setClanName(const std::string& text) const { controls().setText("user/clanName", text); }
    std::string rating() const { return controls().text("user/rating").text(); }
    void setRating(const std::string& text) const { controls().setText("user/rating", text); }
    /// The rating and its icon.
    void setRatingVisible(bool visible) const;
    std::string remainingTime() const { return controls().text("timer/time").text(); }
    void setRemainingTime(const std::string& text) const { controls().setText("timer/time", text); }
    std::string remainingTimeTitle() const { return controls().text("timer/remainingTime").text(); }
    void setRemainingTimeTitle(const std::string& text) const { controls().setText("timer/remainingTime", text); }
};

/// The screen of a ranked or a training fight.
class BattleScreenMediator : public BaseBattleScreenMediator {
public:
    static void describe(Describe<BattleScreenMediator>& type);

    BattleScreenView& view() const override { return static_cast<BattleScreenView&>(BaseBattleScreenMediator::view()); }
    battle::DeckMediator& deck() const { return *deck_; }
    IAnimatable& animation() override;
    IEventDispatcher& target() override;

private:
    void createControls() override;
    void wireControls() override;
    bool hosts(const Location& location) const override;
    void onBattleLoaded(Location& location) override;
    void showOpponent(const PlayerFightInfo& opponent) const;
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
