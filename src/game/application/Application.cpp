/*
 * Ties the program's root object to the native stage and the host's window. On entering the stage
 * the application takes over the launch parameters, listens for activation and announces that it
 * is complete; the game's variant then adds full screen and the screen size. Full-screen requests
 * go through DisplayStateController to the window, and the result comes back as a stage event that
 * updates the flag and the size. The static functions find the application through the current
 * engine, so they need one to exist.
 */
#include "game/application/Application.h"

#include "common/system/Type.h"
#include "game/application/Environment.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game {

void Application::describe(Describe<Application>& type) {
    type.base<Container, common::system::ITypeObject>().dynamic();
}

const common::system::Type& Application::getType() const {
    return common::system::Type::of(Class::of(*this));
}

Application* Application::instance() {
    // Only direct children of the native stage are looked at, and the first application among them
    // wins.
    for (const Ref<DisplayObject>& child : Engine::current().nativeStage().children())
        if (auto* application = as<Application>(child.get())) return application;
    return nullptr;
}

Stage* Application::nativeStage() {
    const Application* application = instance();
    return application ? application->stage() : nullptr;
}

bool Application::isActive() {
    const Application* application = instance();
    return application && application->active();
}

const host::Parameters& Application::launchParameters() {
    // Static, because the function returns a reference that must stay valid after the call when
    // there is no application.
    static const host::Parameters none;
    const Application* application = instance();
    return application ? application->parameters() : none;
}

// A mobile device counts as active from the start; elsewhere the flag stays false until the first
// ACTIVATE.
Application::Application() : active_(Environment::isMobile()), startTime_(currentHost().clock().wallTime()) {}

std::optional<std::string> Application::parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? std::nullopt : std::optional(found->second);
}

void Application::enteredStage() {
    parameters_ = stage()->engine().host().system().launchParameters();
    for (const std::string_view type : {NativeStage::ACTIVATE, NativeStage::DEACTIVATE})
        stage()->addEventListener(type, {this, &Application::onActivation});
    // Set before the dispatch, so a listener to "complete" already sees loaded() as true.
    loaded_ = true;
    if (hasEventListener(stage::Event::COMPLETE)) dispatchEventWith(stage::Event::COMPLETE, true);
}

void Application::onActivation(stage::Event& event) {
    active_ = event.type() == NativeStage::ACTIVATE;
    dispatchEventWith(event.type());
}

void DisplayStateController::describe(Describe<DisplayStateController>& type) {
    type.base<TypeObject, IDisposable>();
}

DisplayStateController::DisplayStateController(Stage* stage) : stage_(stage) {
    if (!stage) throw ArgumentError(classOf<DisplayStateController>().qualifiedName() + ", argument can not be null");
}

DisplayStateController::State DisplayStateController::current() const {
    // The window only tells full from not full, so this never yields State::FullScreen.
    return stage_->engine().host().window().isFullScreen() ? State::FullScreenInteractive : State::Normal;
}

void DisplayStateController::setCurrent(State state) {
    // FullScreen is refused and leaves the window as it was; FullScreenInteractive passes true and
    // Normal passes false.
    if (allows(state)) stage_->engine().host().window().setFullScreen(state != State::Normal);
}

void GameApplication::describe(Describe<GameApplication>& type) {
    type.base<Application>();
}

void GameApplication::enteredStage() {
    Application::enteredStage();
    // Made here and not in a constructor, because the controller throws on a null stage.
    displayState_ = make<DisplayStateController>(stage());
    // The events report only later changes, so the starting state has to be read from the window.
    fullScreen_ = !displayState_->isNormanl();
    refreshSize();
    stage()->addEventListener(stage::Event::RESIZE, {this, &GameApplication::refreshSize});
    stage()->addEventListener(NativeStage::FULL_SCREEN, {this, &GameApplication::onFullScreen});
}

void GameApplication::onFullScreen(stage::Event& event) {
    fullScreen_ = event.data().toBool();
    refreshSize();
}

void GameApplication::setFullScreen(bool fullScreen) {
    // The flag is not touched in this method, so until the window's event arrives a repeated
    // request is passed on again.
    if (fullScreen == fullScreen_) return;
    fullScreen ? displayState_->fullScreenInteractive() : displayState_->normal();
    refreshSize();
}

void GameApplication::refreshSize() {
    screenWidth_ = stage()->stageWidth();
    screenHeight_ = stage()->stageHeight();
}

}
