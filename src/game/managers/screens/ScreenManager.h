#pragma once

#include "game/Prelude.h"
#include "stage/controls/ScreenFadeTransitionManager.h"

namespace game::view {
class ContentView;
class ILayers;
class ViewContext;
}

namespace game::managers {

struct ScreenId {
    static constexpr std::string_view MAIN = "main";
    static constexpr std::string_view SELECT_LOCATION = "selectLocation";
    static constexpr std::string_view ENEMY_SEARCH = "enemySearch";
    static constexpr std::string_view BATTLE = "battle";
    static constexpr std::string_view CHEST = "chest";
    static constexpr std::string_view OPEN_CARD = "openCard";
    static constexpr std::string_view BATTLE_REPLAY = "battleReplay";
};

struct ScreenEvent : EventOf<ScreenEvent> {
    using EventOf::EventOf;
    /// On the screen manager and on the root bus, for every request, also of the screen already shown.
    static constexpr std::string_view CHANGE = "screenEvent.change";

    std::string_view screenId() const { return data().text(); }
};

/// Shows one screen at a time. Nothing takes touches while one fades into another.
class ScreenManager : public EventDispatcher {
public:
    using Transition = stage::ScreenNavigator::Transition;

    static void describe(Describe<ScreenManager>& type);

    ScreenManager(ILayers& layers, ViewContext& viewContext, IDispatcher& dispatcher);

    void map(std::string_view id, const Ref<ContentView>& view, const Class& mediator);
    void addScreen(std::string_view id, Ref<DisplayObject> item);
    // Null for an id that is not mapped.
    DisplayObject* getScreen(std::string_view id) const { return screenNavigator_->getScreen(id); }
    ContentView* getView(std::string_view id) const;

    /// Answers the screen's mediator. The screen that is left is told nothing, and stays as it is.
    /// The navigator refuses an id that it does not hold with an error.
    Ref<IMediator> showScreen(std::string_view id, const Transition& transition = nullptr);

    DisplayObject* activeScreen() const { return screenNavigator_->activeScreen(); }
    /// Empty before the first screen.
    std::string_view activeScreenID() const;
    /// The last screen that was another than the active one, or empty.
    const std::string& previousScreenID() const { return previous_; }
    template <class... Ids>
    bool anyScreen(const Ids&... ids) const {
        return ((activeScreenID() == ids) || ...);
    }
    bool isTransitionActive() const { return screenNavigator_->isTransitionActive(); }

private:
    Ref<stage::ScreenNavigator> screenNavigator_ = make<stage::ScreenNavigator>();
    /// The cross-fade of every switch that names no transition of its own.
    Ref<stage::controls::ScreenFadeTransitionManager> motionNavigator_;
    Weak<ILayers> layers_;
    Weak<ViewContext> viewContext_;
    Weak<IDispatcher> dispatcher_;
    std::map<std::string, Weak<ContentView>, std::less<>> map_;
    std::map<std::string, const Class*, std::less<>> mapMediator_;
    std::string previous_;
};

}
