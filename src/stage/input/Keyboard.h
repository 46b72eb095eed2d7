#pragma once

#include "base/Ref.h"
#include "host/Input.h"
#include "stage/Fwd.h"

#include <string>

namespace stage::input {

/// A display object that can be typed into.
class IFocusable : public virtual Object {
public:
    virtual void focusChanged(bool focused) = 0;
    /// False leaves the key to the stages.
    virtual bool takeKey(const host::KeyInput& key) = 0;
    virtual void takeText(const std::string& text) = 0;
};

/// Sends keys to whatever has the focus, and those that it leaves to the two stages.
class Keyboard final : public virtual Object {
public:
    explicit Keyboard(Engine& engine) : engine_(engine) {}

    IFocusable* focus() const { return focus_.get(); }
    void setFocus(IFocusable* focus);

    void onKey(const host::KeyInput& key);
    void onText(const std::string& text);

    // A touch elsewhere takes the focus away when it ends, so that a button beside an entry still gets its click.
    void onPress() { focusSetSincePress_ = false; }
    void onRelease(const Touch& touch);

private:
    Engine& engine_;
    Weak<IFocusable> focus_;
    bool focusSetSincePress_ = false;
    /// The key whose press the focus took. Its release is withheld too, even if the focus is gone by then.
    int takenKey_ = -1;
};

}
