#pragma once

#include "game/view/screens/battle/BaseBattleScreen.h"
#include "stage/animation/Juggler.h"

namespace game::view {

class TouchController;

/// A recorded fight under its close, play and speed buttons.
class ReplayScreenView : public BaseBattleScreenView, public IAnimatable {
public:
    static void describe(Describe<ReplayScreenView>& type);

    const Elements& ui() const { return controls(); }
    /// Finds the buttons and the counts of crowns in that layer, makes the buttons pressable, then puts the layer over
    /// the battlefield.
    void setUi(const Elements& layer);

    bool isPlay() const { return playing_; }
    void setIsPlay(bool playing);
    std::string speedButtonTitle() const { return speedButtonTitle_->text(); }
    void setSpeedButtonTitle(const std::string& text) const { speedButtonTitle_->setText(text); }

    TouchController& closeTouch() const { return *closeTouch_; }
    TouchController& playTouch() const { return *playTouch_; }
    TouchController& speedTouch() const { return *speedTouch_; }

    /// Nothing here moves with the battle.
    void advanceTime(double) override {}

protected:
    /// Beneath the two layers once the controls are there, else on top.
    void insertContent(const Ref<DisplayObject>& content) override;

private:
    bool playing_ = true;
    Weak<DisplayObject> closeButton_, playPauseButton_, play_, pause_, speedButton_;
    Weak<TextLabel> speedButtonTitle_;
    Weak<TouchController> closeTouch_, playTouch_, speedTouch_;
};

/// The screen of a recorded fight, which the watcher can pause, speed up and leave.
class ReplayScreenMediator : public BaseBattleScreenMediator {
public:
    static void describe(Describe<ReplayScreenMediator>& type);

    ReplayScreenView& view() const override { return static_cast<ReplayScreenView&>(BaseBattleScreenMediator::view()); }
    IAnimatable& animation() override { return view(); }
    IEventDispatcher& target() override { return *this; }

private:
    void createControls() override;
    void wireControls() override;
    bool hosts(const Location& location) const override;
    void onBattleLoaded(Location& location) override;
    void togglePause();
    void nextSpeed();
    void updatePlayState();
    void updateSpeedTitle();
};

}
