#pragma once

#include "base/Signal.h"
#include "host/Input.h"

#include <string>

namespace host {

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

enum class Cursor { Default, Hand, Text };

/// The surface that the game is drawn on, and the input that comes through it.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels, which on a dense display are smaller than the desktop's points.
    virtual Size size() const = 0;

    virtual bool isFullScreen() const = 0;

    /// Only asks: `fullScreenChanged` follows in a later frame.
    virtual void setFullScreen(bool fullScreen) = 0;

    virtual void setCursor(Cursor cursor) = 0;

    /// While on, `typed` fires and a phone shows its keyboard.
    virtual void setTextInput(bool on) = 0;
    virtual std::string clipboardText() const = 0;

    /// Asks for edges smoothed with 2 to the power `level` samples a pixel, 0 for none. A window that has a drawing
    /// context already makes a new one and reports `contextReplaced`; one that cannot smooth edges draws as before.
    virtual void setAntiAliasing(int level) = 0;
    /// What was asked for last.
    virtual int antiAliasing() const = 0;

    /// Directs OpenGL ES 2 calls at this window. False while there is nothing to draw on.
    virtual bool beginDrawing() = 0;
    virtual void present() = 0;

    /// Fires the signals for whatever has happened since the last call.
    virtual void poll() = 0;

    Signal<> resized;
    Signal<bool> fullScreenChanged;
    /// True in the first frame and when the window is restored, false when it is minimised. Focus plays no part.
    Signal<bool> activeChanged;
    Signal<> closeRequested;
    /// A lost drawing context was replaced: every OpenGL object is gone.
    Signal<> contextReplaced;

    Signal<const PointerInput&> pointer;
    Signal<> pointerLeft;
    Signal<const WheelInput&> wheel;
    Signal<const KeyInput&> key;
    Signal<const std::string&> typed;
};

}
