/*
 * Connects a host window with the two stages: it forwards window signals to them, advances
 * animation and layout on each frame, and paints on request. One engine at a time is current, and
 * host signals set it before they are handled, so code that calls `current()` during an event
 * reaches the engine it came from. Layout callbacks collect in `beforeDrawing_` and run in
 * `settle`, before painting.
 */
#include "stage/Engine.h"

#include "base/Log.h"
#include "host/Host.h"
#include "host/Window.h"
#include "stage/Describing.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Stage.h"
#include "stage/display/Statistics.h"
#include "stage/input/Keyboard.h"
#include "stage/input/TouchRouter.h"
#include "stage/render/Painter.h"
#include "stage/text/FontLibrary.h"

namespace stage {
namespace {

/// Laying out one control may unsettle another. What is still unsettled after this many rounds waits a frame.
constexpr int SETTLING_ROUNDS = 8;

// Not owned. The destructor clears it only if it still points to the engine being destroyed.
Engine* currentEngine = nullptr;

}

void Engine::describe(Describe<Engine>& type) {
    type.base<EventDispatcher>();
}

Engine::Engine(host::Host& host)
    : host_(&host), fonts_(make<FontLibrary>()), juggler_(make<Juggler>()), keyboard_(make<input::Keyboard>(*this)),
      touches_(make<input::TouchRouter>(*this)), stage_(make<Stage>(*this)), nativeStage_(make<NativeStage>(*this)) {
    // The members are already built by now, so their constructors take the engine as an argument:
    // `current()` would have given them an earlier engine or thrown.
    makeCurrent();
    listenToHost();
}

Engine::~Engine() {
    if (currentEngine == this) currentEngine = nullptr;
}

void Engine::listenToHost() {
    host_->entered.add({this, &Engine::makeCurrent});
    host_->frame.add({this, &Engine::onFrame});
    host_->draw.add({this, &Engine::draw});

    // Adds `makeCurrent` ahead of the handler, so that the handler finds its own engine current.
    const auto listen = [this](auto& signal, auto* owner, auto method) {
        signal.add({this, &Engine::makeCurrent});
        signal.add({owner, method});
    };
    host::Window& window = host_->window();
    listen(window.resized, this, &Engine::onResized);
    listen(window.activeChanged, this, &Engine::onActiveChanged);
    listen(window.fullScreenChanged, this, &Engine::onFullScreenChanged);
    listen(window.contextReplaced, this, &Engine::onContextReplaced);
    listen(window.pointer, touches_.get(), &input::TouchRouter::onPointer);
    listen(window.pointerLeft, touches_.get(), &input::TouchRouter::onPointerLeft);
    listen(window.wheel, touches_.get(), &input::TouchRouter::onWheel);
    listen(window.key, keyboard_.get(), &input::Keyboard::onKey);
    listen(window.typed, keyboard_.get(), &input::Keyboard::onText);
}

Engine& Engine::current() {
    if (!currentEngine) throw IllegalOperationError("There is no engine");
    return *currentEngine;
}

Engine* Engine::findCurrent() {
    return currentEngine;
}

void Engine::makeCurrent() {
    currentEngine = this;
}

void Engine::setRoot(const Ref<Container>& root) {
    if (root_) root_->cutFromParent();
    root_ = root;
    // Index 0 puts the root beneath whatever else is on the stage, such as the statistics.
    stage_->insertAt(root, 0);
    dispatchEventWith(ROOT_CREATED, false, root);
}

void Engine::setAntiAliasing(int level) {
    host_->window().setAntiAliasing(level);
}

void Engine::setShowStats(bool show) {
    // Keeps a repeated call from adding a second display, and from removing one that is not there.
    if (show == bool(statistics_)) return;
    if (show) {
        statistics_ = make<display::Statistics>();
        stage_->insert(statistics_);
    } else {
        std::exchange(statistics_, nullptr)->cutFromParent();
    }
}

DisplayObject* Engine::hitTest(Point point) const {
    // The native stage is painted last and lies on top, so it gets the first chance at a point.
    DisplayObject* hit = nativeStage_->hitTest(point);
    return hit ? hit : stage_->hitTest(point);
}

void Engine::onFrame(double seconds) {
    guarded([&] { nativeStage_->dispatchEventWith(Event::ENTER_FRAME, false, seconds); });
    guarded([&] { stage_->dispatchEventWith(Event::ENTER_FRAME, false, seconds); });
    juggler_->advanceTime(seconds);
    // Comes after the listeners and the animation, so that the layout takes in what they changed.
    settle();
    if (statistics_) statistics_->onFrame(seconds, drawCalls());
}

void Engine::settle() {
    // Each round takes the whole list away first, so callbacks added meanwhile go into a fresh
    // list for the next round and do not disturb the loop. One that adds itself again each time
    // runs eight times here, then waits for the next call.
    for (int round = 0; round < SETTLING_ROUNDS && !beforeDrawing_.empty(); ++round)
        for (const Listener<>& callback : std::exchange(beforeDrawing_, {}))
            guarded(callback);
}

void Engine::onResized() {
    nativeStage_->dispatchEventWith(Event::RESIZE);
    stage_->dispatchEventWith(Event::RESIZE);
}

void Engine::onActiveChanged(bool active) {
    nativeStage_->dispatchEventWith(active ? NativeStage::ACTIVATE : NativeStage::DEACTIVATE);
}

void Engine::onFullScreenChanged(bool fullScreen) {
    nativeStage_->dispatchEventWith(NativeStage::FULL_SCREEN, false, fullScreen);
}

void Engine::onContextReplaced() {
    // The painter was made for the old context. It goes before the event, so a listener that asks
    // for `painter()` gets a new one.
    painter_.reset();
    dispatchEventWith(CONTEXT_CREATED);
}

Painter& Engine::painter() {
    if (!painter_) painter_ = std::make_unique<Painter>(make<render::Device>());
    return *painter_;
}

void Engine::draw() {
    // Callbacks may have been added since the last frame, and this is their last chance before
    // painting.
    settle();
    const host::Size size = host_->window().size();
    // `painter()` makes the painter if need be, which is what allows the plain `*painter_` below.
    painter().beginFrame({size.width, size.height}, background_);
    stage_->paint(*painter_);
    nativeStage_->paint(*painter_);
    painter_->endFrame();
}

Bitmap Engine::screenshot() {
    // May be called outside a host signal, when another engine could be current.
    makeCurrent();
    if (!host_->window().beginDrawing()) throw IllegalOperationError("The window has nothing to draw on");
    draw();
    return painter_->device().readWindow();
}

int Engine::drawCalls() const {
    // Only asks, and does not make a painter for it: 0 until one exists.
    return painter_ ? painter_->drawCalls() : 0;
}

int Engine::maxTextureSize() {
    // 0 also stands for a window that cannot be drawn on at the moment. Otherwise the painter is
    // made here if it is missing.
    return host_->window().beginDrawing() ? painter().device().maxTextureSize() : 0;
}

Juggler& mainClock() {
    // Throws if there is no current engine.
    return Engine::current().juggler();
}

}
