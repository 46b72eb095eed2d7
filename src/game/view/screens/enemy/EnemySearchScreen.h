#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/ScreenFit.h"
#include "stage/animation/Tween.h"

namespace game::managers {
struct TimerEvent;
}

namespace game::view {

class TouchController;

/// The search's time, and the buttons that end it. Both buttons drop a second tap within 2 s of the last.
class EnemySearchScreenView : public ScreenView {
public:
    static void describe(Describe<EnemySearchScreenView>& type);

    TextLabel& time() const { return *time_; }
    TextLabel& title() const { return *title_; }
    TextLabel& find() const { return *find_; }
    DisplayObject& particle() const { return *particle_; }
    DisplayObject& stopButton() const { return *stopButton_; }
    TextLabel& stopButtonTitle() const { return *stopButtonTitle_; }
    SpriteBox& startBattleButton() const { return *startBattleButton_; }
    TextLabel& startBattleButtonTitle() const { return *startBattleButtonTitle_; }
    TouchController& stopTouch() const { return *stopTouch_; }
    TouchController& startTouch() const { return *startTouch_; }

protected:
    /// Finds every element at once, so a layout that lacks one fails here and not during a search.
    void onSetContent() override;
    bool updateContentViewSize() override;

private:
    Weak<TextLabel> time_, title_, find_, stopButtonTitle_, startBattleButtonTitle_;
    Weak<DisplayObject> particle_, stopButton_;
    Weak<SpriteBox> startBattleButton_;
    Weak<TouchController> stopTouch_, startTouch_;
};

/// Counts the time while the server looks for an opponent, and after a while offers a training fight instead. Whoever
/// shows it starts the search.
class EnemySearchMediator : public IMediator {
public:
    static void describe(Describe<EnemySearchMediator>& type);

    static constexpr double WAIT_TIME = 30, ANIMATION_FADE_TIME = 1;

    void mediate(Object& target) override;
    void unmediate() override {}

private:
    void onShown();
    void onHidden();
    void onTick(TimerEvent& tick);
    void hideOffer() const;
    void stop();
    void train();

    Weak<ViewKit> kit_;
    Weak<ScreenManager> screens_;
    Weak<ServerRequest> request_;
    Weak<TimerManager> timer_;
    Weak<EnemySearchScreenView> view_;
    double elapsed_ = 0;
    /// The training offer has begun to show during this showing; until then its button ignores taps.
    bool shown_ = false;
    Ref<Tween> fade_ = make<Tween>();
};

}
