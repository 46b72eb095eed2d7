/*
 * Gives the rest of the game one entry point for windows and passes each call to the controller of
 * the layer that the window table names. The constructor builds a child context with its own
 * mediators, the layer map and the table; `config` then initializes that context. Events travel
 * the other way: a layer dispatches to `forward`, which dispatches again from the manager, so
 * listeners need not know the layers.
 */
#include "game/managers/windows/WindowsManager.h"

#include "game/managers/windows/WindowLayerController.h"
#include "game/view/ViewContext.h"
#include "game/view/layers/ILayers.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/WindowsConfiguration.h"
#include "mvc/Processors.h"
#include "mvc/mediators/MediatorContext.h"

namespace game::managers {

/// Holds the window table and the windows' mediators, below the view context.
class WindowsContext : public IContext {
public:
    explicit WindowsContext(ViewContext& parent) : context_(make<common::context::Context>(&parent)) {
        context_->injector().mapBorrowed<IMediatorContext>(*mediator_);
    }

    IMediatorContext& mediator() const { return *mediator_; }

    /// Installs into the wrapped context.
    IContext& installItems(Arguments items) override {
        context_->installItems(std::move(items));
        return *this;
    }
    common::injection::IInjector& injector() const override { return context_->injector(); }
    IContext* parent() const override { return context_->parent(); }
    void initialize() { context_->initialize(); }

private:
    // Must stay above `mediator_`, whose initializer reads it: members are initialized in the
    // order of declaration. Destruction runs in reverse, so the mediators are released first.
    Ref<common::context::Context> context_;
    Ref<IMediatorContext> mediator_ = make<mvc::mediators::MediatorContext>(context_.get());
};

void WindowsManager::describe(Describe<WindowsManager>& type) {
    type.base<EventDispatcher, IConfigurable>().constructor<ViewContext&, ILayers&>();
}

// The layer map asks `context_` for its mediators, so `context_` has to be declared before it in
// the class.
WindowsManager::WindowsManager(ViewContext& viewContext, ILayers&)
    : context_(make<WindowsContext>(viewContext)), layerMap_(make<WindowLayerMap>(context_->mediator())),
      idMap_(make<WindowIdMap>()) {
    context_->install(classOf<mvc::ConfigurationProcessor>(), layerMap_, idMap_, classOf<WindowsConfiguration>());
}

// Initializes the manager's own context; the one passed in is not used.
void WindowsManager::config(IContext&) {
    context_->initialize();
}

// The layer is looked up first, so an id without a row throws before any window has been closed. A
// window type without a layer makes the call do nothing.
void WindowsManager::open(const WindowId& id, Ref<WindowData> data, PathWindow from) {
    const Ref<WindowLayerController> layer = layerOf(id);
    if (!layer) return;
    for (const std::string_view type : {WindowEvent::OPENED, WindowEvent::CLOSED, WindowEvent::CLOSED_ALL})
        layer->addEventListener(type, {this, &WindowsManager::forward});
    // This layer closes the way back's window even when it is the other layer's, which then holds it closed.
    if (from.id) layer->close(*from.id, false);
    // The close above leaves the queue alone because this call extends it. With [Z] at the head
    // and A current, opening B from A closes A, shows B and makes the head [Z, A], so a step back
    // reopens A.
    layer->open(id, idMap_->getMediatorType(id), std::move(data), from);
}

void WindowsManager::open(const WindowId& id, Ref<WindowData> data, const WindowMediator& from) {
    open(id, std::move(data), PathWindow{from.id(), from.data()});
}

void WindowsManager::open(const WindowId& id, Ref<WindowData> data, CurrentPathWindow from) {
    // Read now, before anything closes. If that layer has no current window the id is null, and
    // this becomes a plain request without a way back.
    from.id = getCurrentId(from.windowType());
    from.data = getCurrentData(from.windowType());
    // The cast selects the `PathWindow` overload; passing `from` itself would call this same
    // function without end.
    open(id, std::move(data), static_cast<PathWindow&>(from));
}

void WindowsManager::close(const WindowId& id, bool removeFromQueue) {
    layerOf(id)->close(id, removeFromQueue);
}

void WindowsManager::back(const WindowId& id) {
    layerOf(id)->back();
}

bool WindowsManager::backByType(const WindowType& windowType) {
    return layerMap_->getLayer(windowType)->back();
}

void WindowsManager::closeAll(const WindowType& windowType) {
    if (const auto layer = layerMap_->getLayer(windowType)) layer->closeAll();
}

void WindowsManager::closeAll() {
    // The list is a copy, so a listener that changes the layer map does not disturb the loop.
    for (const Ref<WindowLayerController>& layer : layerMap_->collection())
        layer->closeAll();
}

const WindowId* WindowsManager::getCurrentId(const WindowType& windowType) const {
    return layerMap_->getLayer(windowType)->currentId();
}

Ref<WindowData> WindowsManager::getCurrentData(const WindowType& windowType) const {
    return layerMap_->getLayer(windowType)->currentData();
}

WindowMediator* WindowsManager::getWindow(const WindowId& id) const {
    const auto layer = layerOf(id);
    return layer ? layer->getMediator(idMap_->getMediatorType(id)).get() : nullptr;
}

// An id without a row throws, while a window type without a layer gives null.
Ref<WindowLayerController> WindowsManager::layerOf(const WindowId& id) const {
    return layerMap_->getLayer(idMap_->getWindowType(id));
}

// Opened and closed events pass straight through, but "closed all" passes only once every layer is
// empty. With a window on both layers, closing all holds back the first layer's event and lets the
// second's through.
void WindowsManager::forward(WindowEvent& event) {
    const auto& layers = layerMap_->collection();
    const bool allEmpty = std::all_of(layers.begin(), layers.end(), [](const auto& layer) { return layer->isEmpty(); });
    if (event.type() != WindowEvent::CLOSED_ALL || allEmpty)
        dispatchEventAs<WindowEvent>(event.type(), false, event.data());
}

}
