#pragma once

#include "game/managers/Fwd.h"

namespace game::managers {

/// It ends by dispatching "complete", or "cancel" to have the step before it run again. It may be run many times.
class ITutorialStep : public virtual IEventListener, public virtual IDisposable {
public:
    static void describe(Describe<ITutorialStep>& type);

    /// Looks at the state of the game, and either ends at once or waits for the player.
    virtual void run() = 0;
    virtual void completeImmediately() = 0;
    virtual void cancelImmediately() = 0;
};

/// A run lasts until the step ends or runs again, and whatever it listened to is let go with it.
class TutorialStep : public EventDispatcher, public ITutorialStep {
public:
    static void describe(Describe<TutorialStep>& type);

    void run() final;
    void completeImmediately() final;
    void cancelImmediately() final;
    void dispose() final;

protected:
    virtual void onRun() = 0;
    /// Takes back what a run has shown. It may be called when there is nothing.
    virtual void cleanUp() {}

    // The key must be a constant.
    void listen(IEventListener& source, std::string_view key, const EventListener& listener);
    void listen(stage::EventDispatcher& source, std::string_view key, const Listener<stage::Event&>& listener);
    template <class Source>
    void runAgainOn(Source& source, std::string_view key) {
        listen(source, key, {this, &TutorialStep::run});
    }

    bool trainingWithAWin() const;
    bool onMainScreen() const;

    void dispatchComplete() { dispatchEventWith(Event::COMPLETE); }
    void dispatchCancel() { dispatchEventWith(Event::CANCEL); }

    Weak<UserManager> user_;
    Weak<ScreenManager> screens_;

private:
    template <class Source, class... Args>
    void subscribe(Source& source, std::string_view key, const Listener<Args...>& listener);
    void complete();

    std::vector<std::function<void()>> subscriptions_;
    unsigned runs_ = 0;
};

}
