#pragma once

#include "game/managers/tutorial/TutorialEngine.h"

namespace game::managers {

/// Runs the tutorial for a player in training, from its first step after every login. It keeps no progress: each step
/// sees for itself whether its lesson is over. Dispatches "complete" when all the steps have run.
class TutorialManager : public EventDispatcher {
public:
    static void describe(Describe<TutorialManager>& type);

    TutorialManager(UserManager& user, ViewContext& viewContext, AuthManager& auth);

    /// Injects the step.
    void enqueue(const Ref<ITutorialStep>& step);
    void goTo(int index) { engine_->goTo(index); }
    int step() const { return engine_->step(); }

private:
    void tryToStart();
    void onComplete() { dispatchEventWith(Event::COMPLETE); }

    Ref<TutorialEngine> engine_ = make<TutorialEngine>();
    Weak<UserManager> user_;
    Weak<ViewContext> viewContext_;
    bool hasUserInfo_ = false, hasViews_ = false;
};

struct TutorialExtension : ExtensionOf<TutorialExtension> {
    void extend(IContext& context) override;
};

}
