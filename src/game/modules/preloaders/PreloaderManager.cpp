/*
 * Shows the loading view from construction on, and closes it once its dependencies are ready. A
 * close that comes too early listens for their completion and then runs again.
 */
#include "game/modules/preloaders/PreloaderManager.h"

#include "game/view/layers/ILayers.h"
#include "stage/display/Container.h"

namespace game::modules {

void IPreloaderDependency::describe(Describe<IPreloaderDependency>& type) {
    type.base<IEventListener>();
}

void PreloaderManager::describe(Describe<PreloaderManager>& type) {
    type.base<EventDispatcher>();
}

PreloaderManager::PreloaderManager(Container& root, Ref<IPreloaderViewMediator> view) : view_(std::move(view)) {
    view_->setContainer(root);
    // This first open event goes out before outside code can listen, so a later listener has to
    // ask opened() instead.
    show();
}

void PreloaderManager::show() {
    if (std::exchange(opened_, true)) return;
    view_->open();
    dispatchEventWith(Event::OPEN);
}

void PreloaderManager::close() {
    // With no dependencies this is true, and the view closes at once.
    const bool ready =
        std::all_of(dependencies_.begin(), dependencies_.end(), [](auto& each) { return each->dependencyReady(); });
    const EventListener tryAgain{this, &PreloaderManager::close};
    for (const Weak<IPreloaderDependency>& dependency : dependencies_) {
        if (ready)
            dependency->removeEventListener(PreloaderDependencyEvent::COMPLETE, tryAgain);
        else
            dependency->addEventListener(PreloaderDependencyEvent::COMPLETE, tryAgain);
    }
    if (!ready) return;
    // Cleared before the event, so that a listener may call show again.
    opened_ = false;
    Log::debug("the loading view closes");
    view_->close();
    dispatchEventWith(Event::CLOSE);
}

void PreloaderManager::setProgress(double ratio) {
    progress_ = ratio;
    view_->setProgress(ratio);
}

void PreloaderManager::lowerInto(view::ILayer& layer) {
    if (opened_) layer.add(&view_->getView());
}

}
