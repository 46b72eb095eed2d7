/*
 * Turns SDL's events into the window's signals and keeps the drawing surface in step with them.
 * Each poll drains the event queue, then compares size and full-screen state with the last known
 * ones and reports what changed. Mouse and finger positions both leave here in pixels of the
 * drawable area. Replacing the surface's context is followed by contextReplaced, so that listeners
 * can build their OpenGL objects again.
 */
#include "host/sdl/DesktopWindow.h"

#include "base/Log.h"
#include "host/sdl/Keys.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace host::sdl {
namespace {

using Action = PointerInput::Action;

constexpr Size SMALLEST{180, 320};
// Marks a free place in fingers_.
constexpr int64_t NO_FINGER = INT64_MIN;
// Indexed by Cursor, so the order must match that enum.
constexpr SDL_SystemCursor CURSORS[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};

}

DesktopWindow::DesktopWindow(const std::string& title, Size size, bool backKey)
    : surface_(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI), cursorImage_(nullptr, SDL_FreeCursor),
      size_(drawableSize()), backKey_(backKey) {
    // Otherwise SDL would also send each touch as a mouse event, and the game would get it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(surface_.window(), SMALLEST.width, SMALLEST.height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void DesktopWindow::setAntiAliasing(int level) {
    antiAliasing_ = level;
    Size points;
    // Read before setSamples destroys the old window. It is in points, as SDL_CreateWindow
    // expects; size_ is in pixels and would enlarge the window on a dense display.
    SDL_GetWindowSize(surface_.window(), &points.width, &points.height);
    if (!surface_.setSamples(samplesFor(level), points)) return;
    // The minimum size belonged to the old window and the swap interval to the old context, so
    // both are set again before listeners hear of the change.
    SDL_SetWindowMinimumSize(surface_.window(), SMALLEST.width, SMALLEST.height);
    SDL_GL_SetSwapInterval(1);
    contextReplaced();
}

void DesktopWindow::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(surface_.window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::setCursor(Cursor cursor) {
    if (std::exchange(cursor_, cursor) == cursor) return;
    SDL_Cursor* image = SDL_CreateSystemCursor(CURSORS[static_cast<size_t>(cursor)]);
    if (image) SDL_SetCursor(image);
    // Frees the previous cursor only now that SDL has been given the new one.
    cursorImage_.reset(image);
}

void DesktopWindow::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string DesktopWindow::clipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool DesktopWindow::beginDrawing() {
    // Before the first poll active_ is still false, which must not pass for a minimised window.
    const bool minimised = started_ && !active_;
    return !minimised && surface_.makeCurrent();
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(surface_.window());
}

void DesktopWindow::poll() {
    if (!std::exchange(started_, true)) setActive(true);
    for (SDL_Event event; SDL_PollEvent(&event);)
        guarded([&] { handle(event); });
    followShape();
}

void DesktopWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return closeRequested();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEMOTION: return handleMouse(Action::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return handleMouse(event.button.state == SDL_PRESSED ? Action::Down : Action::Up, event.button.x,
                           event.button.y);
    // The event is placed at the last known mouse position. SDL counts scrolling up as positive,
    // the game as negative.
    case SDL_MOUSEWHEEL: return wheel({mouse_.x, mouse_.y, -event.wheel.preciseY});
    case SDL_FINGERDOWN: return handleFinger(Action::Down, event.tfinger);
    case SDL_FINGERMOTION: return handleFinger(Action::Move, event.tfinger);
    case SDL_FINGERUP: return handleFinger(Action::Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(keyInputOf(event.key, backKey_));
    case SDL_TEXTINPUT: return typed(event.text.text);
    case SDL_RENDER_DEVICE_RESET: surface_.replaceContext(); return contextReplaced();
    }
}

void DesktopWindow::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // Cancels a press in progress, whose release may never arrive, before listeners hear that the
    // window is inactive.
    case SDL_WINDOWEVENT_MINIMIZED: pointer({Action::Cancel, mouse_.x, mouse_.y}); return setActive(false);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return setActive(true);
    case SDL_WINDOWEVENT_LEAVE: return pointerLeft();
    }
}

void DesktopWindow::handleMouse(Action action, int x, int y) {
    Size points;
    SDL_GetWindowSize(surface_.window(), &points.width, &points.height);
    // Pixels per point: a window 800 points wide over 1600 pixels gives 2, so x 100 becomes 200.
    // The lower bound of 1 avoids dividing by zero.
    const double density = static_cast<double>(drawableSize().width) / std::max(1, points.width);
    mouse_ = {action, x * density, y * density, PointerInput::MOUSE, modifiersOf(SDL_GetModState())};
    pointer(mouse_);
}

void DesktopWindow::handleFinger(Action action, const SDL_TouchFingerEvent& event) {
    // Touchpads report fingers as well, but they already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // A new finger takes the first free place, others look up their own. With fingers in places 0
    // and 1, lifting the first frees id 1 for the next finger while the second keeps id 2. A move
    // or release of an unknown finger is ignored.
    auto place = std::find(fingers_.begin(), fingers_.end(), action == Action::Down ? NO_FINGER : event.fingerId);
    if (place == fingers_.end()) {
        if (action != Action::Down) return;
        place = fingers_.insert(place, NO_FINGER);
    }
    *place = action == Action::Up ? NO_FINGER : event.fingerId;
    const int id = static_cast<int>(place - fingers_.begin()) + 1;
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    pointer({action, static_cast<double>(event.x) * size_.width, static_cast<double>(event.y) * size_.height, id});
}

void DesktopWindow::setActive(bool active) {
    if (std::exchange(active_, active) != active) activeChanged(active);
}

void DesktopWindow::followShape() {
    const Size size = drawableSize();
    if (std::exchange(size_, size) != size) resized();

    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers the mode that
    // setFullScreen asks for.
    const bool fullScreen = (SDL_GetWindowFlags(surface_.window()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (std::exchange(fullScreen_, fullScreen) != fullScreen) fullScreenChanged(fullScreen);
}

Size DesktopWindow::drawableSize() const {
    Size size;
    SDL_GL_GetDrawableSize(surface_.window(), &size.width, &size.height);
    return size;
}

}
