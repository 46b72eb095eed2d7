/*
 * Sets up the windows and makes their views. `config` ties the two window types to their stage
 * layers before `mapWindows` fills the table, whose entries join a mediator class to an id, a type
 * and a `WindowViewProvider`. The provider makes the view when its mediator is provided, hands it
 * over, and holds the owning reference until `unProvide`.
 */
#include "game/view/windows/WindowsConfiguration.h"

#include "common/system/ClassType.h"
#include "game/managers/windows/WindowLayerController.h"
#include "game/view/layers/ILayers.h"
#include "game/view/windows/WindowView.h"

namespace game::view {

void WindowViewProvider::describe(Describe<WindowViewProvider>& type) {
    type.base<IMediatorProvider>()
        .inject("injector", &WindowViewProvider::injector_)
        .inject("layers", &WindowViewProvider::layers_)
        .inject("juggler", &WindowViewProvider::juggler_);
}

void WindowViewProvider::provide(Object& mediator, const Class*) {
    mediator_ = cast<IMediator>(mediator);
    // The view is made from its class at run time, so a view class has to declare its `Juggler&`
    // constructor in `describe`.
    view_ = common::system::ClassType::newInstance(viewClass_, *juggler_).as<WindowView>();
    mediator_->mediate(*view_);
}

void WindowViewProvider::unProvide() {
    // Each member is emptied before its object is called, so a second call, such as `dispose`
    // after `unProvide`, finds nothing to do. The mediator lets go of the view before the view is
    // disposed.
    if (const Ref<IMediator> mediator = std::exchange(mediator_, nullptr).lock()) mediator->unmediate();
    if (const Ref<WindowView> view = std::exchange(view_, nullptr)) view->dispose();
}

void WindowsConfiguration::describe(Describe<WindowsConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("layers", &WindowsConfiguration::layers_)
        .inject("layerMap", &WindowsConfiguration::layerMap_)
        .inject("idMap", &WindowsConfiguration::idMap_)
        .inject("mediatorContext", &WindowsConfiguration::mediatorContext_);
}

void WindowsConfiguration::config(IContext&) {
    layerMap_->map(WindowType::WINDOWS, layers_->getLayer(LayerIndex::WINDOWS), *idMap_);
    layerMap_->map(WindowType::POPUP, layers_->getLayer(LayerIndex::POPUPS), *idMap_);
    mapWindows();
}

void WindowsConfiguration::map(const Class& mediator, const Class& view, const WindowId& id, const WindowType& type) {
    idMap_->map(mediator, id, type);
    mediatorContext_->map(mediator).asSingleton().target(view, make<WindowViewProvider>(type, view));
}

}
