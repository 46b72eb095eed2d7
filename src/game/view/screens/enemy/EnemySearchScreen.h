#pragma once

#include "game/managers/Fwd.h"
#include "game/view/ContentView.h"
#include "stage/animation/Tween.h"

namespace game::managers {
struct TimerEvent;
}

namespace game::view {

class EnemySearchScreenView : public ScreenView {};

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
    void setOfferAlpha(double alpha);
    void stop();
    void train();

    Weak<ViewKit> kit_;
    Weak<ScreenManager> screens_;
    Weak<ServerRequest> request_;
    Weak<TimerManager> timer_;
    Elements ui_;
    double elapsed_ = 0;
    Ref<Tween> fade_ = make<Tween>();
};

}
