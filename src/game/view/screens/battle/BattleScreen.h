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

    /// The heads-up display, with the opponent's panel, the timer and the hand.
    const Elements& deck() const { return controls(); }
    /// Finds the panel, the timer and the counts of crowns in it, then puts it on top and lays it out at once.
    void setDeck(const Elements& deck);

    /// Null keeps the badge there is.
    void setClanIcon(const Ref<Texture>& texture) const;
    std::string userName() const { return userName_->text(); }
    void setUserName(const std::string& text) const { userName_->setText(text); }
    std::string clanName() const { return clanName_->text(); }
    void setClanName(const std::string& text) const { clanName_->setText(text); }
    std::string rating() const { return rating_->text(); }
    void setRating(const std::string& text) const { rating_->setText(text); }
    /// The rating and its icon.
    void setRatingVisible(bool visible) const;
    std::string remainingTime() const { return remainingTime_->text(); }
    void setRemainingTime(const std::string& text) const { remainingTime_->setText(text); }
    std::string remainingTimeTitle() const { return remainingTimeTitle_->text(); }
    void setRemainingTimeTitle(const std::string& text) const { remainingTimeTitle_->setText(text); }

private:
    Weak<TextLabel> userName_, clanName_, rating_, remainingTime_, remainingTimeTitle_;
    Weak<stage::display::TextureBox> clanIcon_;
    Weak<DisplayObject> ratingIcon_;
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
