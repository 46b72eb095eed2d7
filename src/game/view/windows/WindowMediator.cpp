/*
 * Runs one window through its states: Closed, Opening, Open, Closing and back to Closed.
 * `initialization` stores what belongs to one opening, `openView` lets the subclass fill the
 * window before the view joins its layer, and `closeView` takes it off again. Requests to close or
 * step back go to the windows manager, with the id of the present opening.
 */
#include "game/view/windows/WindowMediator.h"

#include "game/managers/windows/WindowLayerController.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/view/layers/ILayers.h"
#include "game/view/touch/TouchController.h"

namespace game::view {

void WindowMediator::describe(Describe<WindowMediator>& type) {
    type.base<EventDispatcher, IMediator>()
        .inject("localizeProvider", &WindowMediator::localizeProvider_)
        .inject("uiBuilder", &WindowMediator::uiBuilder_)
        .inject("textureProvider", &WindowMediator::textureProvider_)
        .inject("juggler", &WindowMediator::juggler_)
        .inject("injector", &WindowMediator::injector_)
        .inject("windowsManager", &WindowMediator::windowsManager_)
        .inject("soundManager", &WindowMediator::soundManager_)
        .inject("toolTip", &WindowMediator::toolTip_)
        .inject("kit", &WindowMediator::kit_);
}

Elements WindowMediator::createByLayout(const LayoutReference& layout) const {
    Ref<Container> tree = uiBuilder_->createByLayout(layout);
    // Stops here with the layout's name, before an empty tree can get into an `Elements`.
    if (!tree) throw ReferenceError("There is no layout " + layout.text);
    return Elements(std::move(tree), kit_);
}

Ref<Texture> WindowMediator::getTexture(std::string_view name) const {
    return textureProvider_->getTexture(name);
}

void WindowMediator::onOpenPlaySound() {
    soundManager_->fx().play(openSoundId_);
}

void WindowMediator::onClosePlaySound() {
    soundManager_->fx().play(closeSoundId_);
}

void WindowMediator::mediate(Object& view) {
    view_ = cast<WindowView>(view);
    onMediate();
}

void WindowMediator::close() {
    // `id_` is null until `initialization` has run, so neither this nor `back` is meant for
    // `onMediate`.
    windowsManager_->close(requireWindow(id_));
}

void WindowMediator::back() {
    windowsManager_->back(requireWindow(id_));
}

void WindowMediator::openFromHere(const WindowId& id, Ref<WindowData> data) {
    windowsManager_->open(id, std::move(data), *this);
}

void WindowMediator::setContent(const Elements& layout) {
    // An empty layout leaves the former content in place.
    if (!layout) return;
    content_ = layout.root();
    view_->setContent(layout);
}

void WindowMediator::setBackground(const Ref<DisplayObject>& background) {
    if (!background) return;
    background_ = background;
    view_->setBackground(background);
    TouchController::attach(*background)
        .addEventListener(TouchControllerEvent::CLICK, {this, &WindowMediator::onDismissTapped});
}

void WindowMediator::setCloseButton(DisplayObject& button) {
    closeButton_ = button;
    toolTip_->bind(button, Texts::CLOSE);
    TouchController::attach(button, true)
        .addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, &WindowMediator::onDismissTapped});
}

void WindowMediator::createWindow(const LayoutReference& layout) {
    createBackground(LayoutEmbeds::WINDOW_BACKGROUND);
    createContent(layout);
    // The search goes through the view's elements, so the content has to be created first.
    if (DisplayObject* button = ui().find("closeButton")) setCloseButton(*button);
}

void WindowMediator::createBackground(const LayoutReference& layout, Elements::Path path) {
    setBackground(createByLayout(layout).find(path));
}

void WindowMediator::onDismissTapped() {
    // Backdrop and close button share this handler, so turning the flag off silences both.
    if (closeByBackground_) back();
}

void WindowMediator::initialization(const WindowId& id, ILayer& layer, Ref<WindowData> data,
                                    const WindowType& windowType) {
    // The id and the type are kept as pointers, so the caller's objects must outlive their use
    // here.
    id_ = &id;
    layer_ = layer;
    data_ = std::move(data);
    windowType_ = &windowType;
}

void WindowMediator::closeView() {
    // A close during `onOpen` only resets the state. `openView` sees that on its return and stops,
    // with no sound and no view on the layer.
    if (state_ == State::Opening) state_ = State::Closed;
    // Also ignores a second close that comes from within `onClose`, when the state is already
    // Closing.
    if (state_ != State::Open) return;
    state_ = State::Closing;
    // A throwing hook would otherwise leave the window on its layer, which it would then hold for good.
    guarded([this] { onClose(); });
    onClosePlaySound();
    layer_->remove(view_.lock());
    state_ = State::Closed;
}

void WindowMediator::openView() {
    if (state_ != State::Closed) return;
    state_ = State::Opening;
    onOpen();
    // `onOpen` may have closed the window, which leaves the state at Closed.
    if (state_ != State::Opening) return;
    state_ = State::Open;
    onOpenPlaySound();
    // The view joins its layer last, when `onOpen` has filled it and the state is Open.
    layer_->add(view_.lock());
}

}
