/*
 * Queues the steps and starts the engine once the player's profile and the views are both there,
 * whichever comes first. The two flags stay set, so a later profile starts the engine again while
 * the player is still in training. A login that succeeds disposes of the engine just as a lost one
 * does.
 */
#include "game/managers/tutorial/TutorialManager.h"

#include "game/managers/auth/AuthManager.h"
#include "game/managers/tutorial/steps/BattleSteps.h"
#include "game/managers/tutorial/steps/ChestSteps.h"
#include "game/managers/tutorial/steps/UpgradeSteps.h"
#include "game/managers/user/UserManager.h"
#include "game/view/ViewContext.h"

namespace game::managers {

class TutorialConfiguration : public IConfigurable {
public:
    static void describe(Describe<TutorialConfiguration>& type) {
        type.base<IConfigurable>().inject("manager", &TutorialConfiguration::manager_);
    }

    void config(IContext&) override {
        enqueue<Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10>();
    }

private:
    // A comma fold runs from left to right, so the steps are queued in the order listed. Step2
    // relies on it: its goTo(0) must reach Step0.
    template <class... Steps>
    void enqueue() {
        (manager_->enqueue(make<Steps>()), ...);
    }

    Weak<TutorialManager> manager_;
};

void TutorialExtension::extend(IContext& context) {
    context.install<TutorialManager, TutorialConfiguration>();
}

void TutorialManager::describe(Describe<TutorialManager>& type) {
    type.base<EventDispatcher>().constructor<UserManager&, ViewContext&, AuthManager&>();
}

TutorialManager::TutorialManager(UserManager& user, ViewContext& viewContext, AuthManager& auth)
    : user_(user), viewContext_(viewContext) {
    const auto noting = [this](bool& ready) {
        return EventListener(this, [this, &ready] {
            ready = true;
            tryToStart();
        });
    };
    user.addEventListener(UserEvent::INITIALIZE, noting(hasUserInfo_));
    viewContext.addEventListener(ViewContextEvent::INITIALIZED, noting(hasViews_));
    for (const std::string_view key : {AuthEvent::LOST, AuthEvent::SUCCESS})
        auth.addEventListener(key, {engine_.get(), &TutorialEngine::dispose});
}

// The steps are made without arguments, so the injection has to fill their fields before the
// engine can run them.
void TutorialManager::enqueue(const Ref<ITutorialStep>& step) {
    viewContext_->injector().inject(*step);
    engine_->enqueue(step);
}

void TutorialManager::tryToStart() {
    // Before the first profile trainingMode() is false, since the win count starts at its limit of
    // 4.
    if (!hasUserInfo_ || !hasViews_ || !user_->trainingMode() || !viewContext_->initialized()) return;
    engine_->run();
    // Only now: a first run that had nothing to teach is not announced.
    engine_->addEventListener(Event::COMPLETE, {this, &TutorialManager::onComplete});
}

}
