#pragma once

#include "game/Prelude.h"

namespace game::view {
class ILayer;
}

namespace game::modules {

/// Where each step of the start-up ends on the loading bar.
struct Progress {
    static constexpr double PACKAGE = 0.25, ASSETS = 0.5, DOWNLOADS = 0.75, PACKS = 0.98;
};

class IPreloaderViewMediator : public virtual Object {
public:
    virtual DisplayObject& getView() = 0;
    virtual void setProgress(double ratio) = 0;
    virtual void setMessage(std::string_view message) = 0;
    virtual void close() = 0;
    virtual void open() = 0;
    virtual void setContainer(Container& container) = 0;
};

struct PreloaderDependencyEvent : EventOf<PreloaderDependencyEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view COMPLETE = "preloaderDependencyEvent.complete";
};

/// Holds the loading view open. It dispatches a `PreloaderDependencyEvent` on itself once it has become ready.
class IPreloaderDependency : public virtual IEventListener {
public:
    static void describe(Describe<IPreloaderDependency>& type);

    virtual bool dependencyReady() const = 0;
};

/// Owns the loading view, and dispatches "open" and "close".
class PreloaderManager : public EventDispatcher {
public:
    static void describe(Describe<PreloaderManager>& type);

    PreloaderManager(Container& root, Ref<IPreloaderViewMediator> view);

    void show();
    /// Waits for the dependencies that are not ready.
    void close();
    void setProgress(double ratio);
    void addCloseDependency(IPreloaderDependency& dependency) { dependencies_.emplace_back(dependency); }

    /// Moves the open view into a layer of the game until it closes, so that a pop-up can show over it.
    void lowerInto(view::ILayer& layer);

    double progress() const { return progress_; }
    bool opened() const { return opened_; }

private:
    Ref<IPreloaderViewMediator> view_;
    std::vector<Weak<IPreloaderDependency>> dependencies_;
    double progress_ = NaN;
    bool opened_ = false;
};

}
