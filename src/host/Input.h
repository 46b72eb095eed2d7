#pragma once

// What the player does to the window. Positions are in its pixels.

namespace host {

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct PointerInput {
    /// `Cancel` is a finger or button that the system took away.
    enum class Action { Down, Move, Up, Cancel };

    /// Fingers count from 1.
    static constexpr int MOUSE = 0;

    Action action = Action::Move;
    double x = 0;
    double y = 0;
    int id = MOUSE;
    Modifiers modifiers;
};

struct WheelInput {
    double x = 0;
    double y = 0;
    /// Positive towards the player, which scrolls down.
    double notches = 0;
};

struct KeyInput {
    bool down = true;
    /// One of `key`, or the ASCII code of a digit or capital letter; 0 for any other key.
    int code = 0;
    /// What the key writes in the player's layout, or 0. Typed text arrives apart, through `Window::typed`.
    char32_t character = 0;
    Modifiers modifiers;
};

namespace key {

constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;
/// F2 to F12 follow.
constexpr int F1 = 112;
constexpr int BACKQUOTE = 192;
/// A phone's Back key. Playing a phone, a keyboard's Esc reports this too; elsewhere Esc is `ESCAPE`.
constexpr int BACK = 0x1000;

}

}
