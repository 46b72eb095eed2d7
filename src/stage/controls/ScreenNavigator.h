#pragma once

#include "stage/display/Container.h"

#include <functional>
#include <map>

namespace stage::controls {

/// Shows one of its screens at a time, at the size of the stage. A screen that is left is kept as it is. Without a
/// transition, one screen takes the other's place at once.
class ScreenNavigator : public Container {
public:
    static constexpr std::string_view TRANSITION_START = "transitionStart";
    static constexpr std::string_view TRANSITION_COMPLETE = "transitionComplete";

    /// Animates from one screen, which may be null, to the other, which lies over it, and then calls `done`.
    using Transition = std::function<void(DisplayObject* from, DisplayObject& to, Listener<> done)>;

    static void describe(Describe<ScreenNavigator>& type);

    /// Raises an error when the id is taken.
    void addScreen(const std::string& id, Ref<DisplayObject> screen);
    /// Null for an id that was never added.
    DisplayObject* getScreen(std::string_view id) const;

    /// With the default transition unless given another. One that is still running ends at once, and the screen that
    /// is showing already stays as it is. Raises an error for an unknown id.
    DisplayObject& showScreen(std::string_view id, const Transition& transition = nullptr);
    /// For every switch that names none.
    void setTransition(Transition transition) { transition_ = std::move(transition); }

    const std::optional<std::string>& activeScreenID() const { return activeId_; }
    DisplayObject* activeScreen() const { return active_.get(); }
    bool isTransitionActive() const { return inTransition_; }

protected:
    void enteredStage() override;
    void leavingStage() override;

private:
    void fitScreen();
    void endTransition();

    std::map<std::string, Ref<DisplayObject>, std::less<>> screens_;
    std::optional<std::string> activeId_;
    Ref<DisplayObject> active_;
    Ref<DisplayObject> leaving_;
    Transition transition_;
    bool inTransition_ = false;
    /// Tells a transition that was cut short from the one that is running.
    unsigned switches_ = 0;
};

}
