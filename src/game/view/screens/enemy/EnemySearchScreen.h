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

    TextLabel& time() const { return ui().text("time"); }
    TextLabel& title() const { return ui().text("title"); }
    TextLabel& find() const { return ui().text("find"); }
    DisplayObject& particle() const { return ui()["particle"]; }
    DisplayObject& stopButton() const { return ui()["stopButton"]; }
    TextLabel& stopButtonTitle() const { return ui().text("stopButton/title"); }
    SpriteBox& startBattleButton() const { return ui().box("startBattleButton"); }
    TextLabel& startBattleButtonTitle() const { return ui().text("startBattleButton/title"); }
    TouchController& stopTouch() const { return *stopTouch_; }
    TouchController& startTouch() const { return *startTouch_; }

protected:
    void onSetContent() override;
    bool updateContentViewSize() override;

private:
    Elements ui() const { return contentLayout(*this); }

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
