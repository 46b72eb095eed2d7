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

    /// The source is a dispatcher of the game's, or of the stage's. The key must be a constant.
    template <class Source, class Handler>
    void listen(Source& source, std::string_view key, Handler handler) {
        constexpr bool ofGame = std::is_base_of_v<IEventListener, Source>;
        using SourceEvent = std::conditional_t<ofGame, Event, stage::Event>;
        using SourceListener = std::conditional_t<ofGame, EventListener, Listener<stage::Event&>>;
        const Listener<SourceEvent&> handle(this, handler);
        // A dispatch that is under way still calls a listener that has been removed.
        const SourceListener listener(this, [this, run = runs_, handle](SourceEvent& event) {
            if (run == runs_) handle(event);
        });
        source.addEventListener(key, listener);
        subscriptions_.push_back([source = Weak<Source>(source), key, listener] {
            if (source) source->removeEventListener(key, listener);
        });
    }

    template <class Source>
    void runAgainOn(Source& source, std::string_view key) {
        listen(source, key, &TutorialStep::run);
    }

    bool trainingWithAWin() const;
    bool onMainScreen() const;

    void dispatchComplete() { dispatchEventWith(Event::COMPLETE); }
    void dispatchCancel() { dispatchEventWith(Event::CANCEL); }

    Weak<UserManager> user_;
    Weak<ScreenManager> screens_;

private:
    void complete();

    std::vector<std::function<void()>> subscriptions_;
    unsigned runs_ = 0;
};

}
