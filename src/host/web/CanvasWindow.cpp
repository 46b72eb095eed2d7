/*
 * Presents a canvas in the page as the game's window, through a script object that holds the
 * browser's side. The page queues events; poll takes them, turns them into typed input and fires
 * the matching signals, then measures the canvas again. The WebGL context waits for the first
 * beginDrawing, which is when the anti-aliasing level is read.
 */
#include "host/web/CanvasWindow.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "host/Page.h"

#include <emscripten/html5.h>
#include <utility>

namespace host::web {
namespace {

constexpr const char* NO_WEBGL = "The game needs WebGL, and this browser offers none";

Modifiers modifiersOf(const Script& event) {
    return {event["shift"].as<bool>(), event["ctrl"].as<bool>(), event["alt"].as<bool>()};
}

PointerInput pointerOf(const Script& event) {
    // The page sends the action as a number, which must match the enumerator values of
    // PointerInput::Action.
    return {static_cast<PointerInput::Action>(event["action"].as<int>()), event["x"].as<double>(),
            event["y"].as<double>(), event["id"].as<int>(), modifiersOf(event)};
}

KeyInput keyOf(const Script& event) {
    return {event["down"].as<bool>(), event["code"].as<int>(), event["character"].as<unsigned>(), modifiersOf(event)};
}

}

// measure calls into surface_, so surface_ must stay declared before size_.
CanvasWindow::CanvasWindow(Script surface) : surface_(std::move(surface)), size_(measure()) {
    if (!surface_["offersWebGL"].as<bool>()) throw Error(NO_WEBGL);
}

bool CanvasWindow::beginDrawing() {
    if (!hasContext_) makeContext();
    return surface_["canDraw"].as<bool>();
}

void CanvasWindow::makeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = false;
    // WebGL takes a yes or no here, so levels 2 and 8 ask for the same.
    attributes.antialias = antiAliasing_ > 0;
    attributes.stencil = true;
    const auto context = emscripten_webgl_create_context(("#" + std::string(Page::ELEMENT_ID)).c_str(), &attributes);
    if (context <= 0) throw Error(NO_WEBGL);
    emscripten_webgl_make_context_current(context);
    hasContext_ = true;
}

void CanvasWindow::poll() {
    for (const Script& event : emscripten::vecFromJSArray<Script>(surface_.call<Script>("takeEvents")))
        guarded([&] { handle(event); });

    const Size size = measure();
    // size_ is new before resized fires, so listeners that ask for the size get the current one.
    if (std::exchange(size_, size) != size) resized();
}

void CanvasWindow::handle(const Script& event) {
    const std::string type = textOf(event["type"]);
    if (type == "pointer") return pointer(pointerOf(event));
    if (type == "left") return pointerLeft();
    if (type == "wheel")
        return wheel({event["x"].as<double>(), event["y"].as<double>(), event["notches"].as<double>()});
    if (type == "key") return key(keyOf(event));
    if (type == "typed") return typed(textOf(event["text"]));
    if (type == "active") return activeChanged(event["on"].as<bool>());
    // The assignment happens first, so isFullScreen already gives the new state to listeners.
    if (type == "fullScreen") return fullScreenChanged(fullScreen_ = event["on"].as<bool>());
    if (type == "context") return contextReplaced();
}

Size CanvasWindow::measure() const {
    const Script canvas = surface_.call<Script>("fit");
    return {canvas["width"].as<int>(), canvas["height"].as<int>()};
}

}
