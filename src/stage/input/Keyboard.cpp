/*
 * Sends keys to the focused object first, then to the native stage and the stage, and drops the
 * focus when a press ends elsewhere. The focus is locked before each use, as its object may be
 * gone.
 */
#include "stage/input/Keyboard.h"

#include "host/Host.h"
#include "host/Window.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/input/Touch.h"

namespace stage::input {

void Keyboard::setFocus(IFocusable* focus) {
    // Set even when the focus stays the same, so that `onRelease` does not take away a focus just
    // asked for.
    focusSetSincePress_ = true;
    if (focus_ == focus) return;
    const Ref<IFocusable> before = focus_.lock(), after = focus;
    focus_ = focus;
    engine_.host().window().setTextInput(focus != nullptr);
    if (before) before->focusChanged(false);
    // Losing the focus may make the old object set another one; then this one is not told that it
    // has it.
    if (after && focus_ == after) after->focusChanged(true);
}

void Keyboard::onKey(const host::KeyInput& key) {
    if (const Ref<IFocusable> focus = focus_.lock(); focus && focus->takeKey(key)) {
        // Remembers a key whose press was taken, so that its release does not reach the stages
        // even if the focus has gone meanwhile; -1 means none.
        takenKey_ = key.down ? key.code : -1;
        return;
    }
    if (key.code == takenKey_) {
        if (!key.down) takenKey_ = -1;
        return;
    }
    KeyboardEvent event(key);
    engine_.nativeStage().dispatchEvent(event);
    if (!event.isDefaultPrevented()) engine_.stage().dispatchEvent(event);
}

void Keyboard::onText(const std::string& text) {
    if (const Ref<IFocusable> focus = focus_.lock()) focus->takeText(text);
}

void Keyboard::onRelease(const Touch& touch) {
    const DisplayObject* focused = as<DisplayObject>(focus_.object());
    if (focused && !focusSetSincePress_ && !touch.isTouching(*focused)) setFocus(nullptr);
}

}
