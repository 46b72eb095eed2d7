/*
 * Switches between registered screens by id, and loads the mediator class that `map` paired with
 * the id. `showScreen` checks the id, notes the screen being left, loads the mediator, switches
 * the navigator, and then announces the change here and on the shared dispatcher. Meanwhile the
 * navigator's transition events turn touch on the layers off and on again.
 */
#include "game/managers/screens/ScreenManager.h"

#include "game/view/ContentView.h"
#include "game/view/ViewContext.h"
#include "game/view/layers/ILayers.h"

namespace game::managers {

using stage::ScreenNavigator;

void ScreenManager::describe(Describe<ScreenManager>& type) {
    type.base<EventDispatcher>().constructor<ILayers&, ViewContext&, IDispatcher&>();
}

ScreenManager::ScreenManager(ILayers& layers, ViewContext& viewContext, IDispatcher& dispatcher)
    : layers_(layers), viewContext_(viewContext), dispatcher_(dispatcher) {
    screenNavigator_->addEventListener(ScreenNavigator::TRANSITION_COMPLETE,
                                       {this, [this] { layers_->setTouchable(true); }});
    screenNavigator_->addEventListener(ScreenNavigator::TRANSITION_START,
                                       {this, [this] { layers_->setTouchable(false); }});
    motionNavigator_ = make<stage::controls::ScreenFadeTransitionManager>(*screenNavigator_);
    layers.getLayer(LayerIndex::SCREEN).add(screenNavigator_);
}

void ScreenManager::map(std::string_view id, const Ref<ContentView>& view, const Class& mediator) {
    addScreen(id, view);
    map_[std::string(id)] = view;
    // Only the address is kept, so the `Class` must outlive this manager.
    mapMediator_[std::string(id)] = &mediator;
}

void ScreenManager::addScreen(std::string_view id, Ref<DisplayObject> item) {
    screenNavigator_->addScreen(std::string(id), std::move(item));
}

ContentView* ScreenManager::getView(std::string_view id) const {
    const auto found = map_.find(id);
    return found == map_.end() ? nullptr : found->second.get();
}

Ref<IMediator> ScreenManager::showScreen(std::string_view screenId, const Transition& transition) {
    // The caller may be passing `previousScreenID` itself.
    const std::string id(screenId);
    // Refused before anything changes, so that a wrong id does not take the way back.
    if (!getScreen(id)) throw IllegalOperationError("There is no screen " + id);
    // Asking again for the active screen keeps the way back: after main, chest, chest it is still
    // main. The id is copied here because the switch below replaces it.
    if (activeScreenID() != id) previous_ = activeScreenID();
    const auto mapped = mapMediator_.find(id);
    // Null for a screen that came through `addScreen` alone, which is shown all the same.
    const Ref<IMediator> mediator = mapped == mapMediator_.end() ? nullptr : viewContext_->load(*mapped->second);
    screenNavigator_->showScreen(id, transition);
    dispatchEventAs<ScreenEvent>(ScreenEvent::CHANGE, false, activeScreenID());
    dispatcher_->dispatchEventAs<ScreenEvent>(ScreenEvent::CHANGE, false, activeScreenID());
    return mediator;
}

// The result borrows the navigator's string, so copy it to keep it past a switch.
std::string_view ScreenManager::activeScreenID() const {
    const std::optional<std::string>& id = screenNavigator_->activeScreenID();
    return id ? std::string_view(*id) : std::string_view();
}

}
