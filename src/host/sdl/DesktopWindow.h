#pragma once

#include "host/Window.h"
#include "host/sdl/GlSurface.h"

#include <memory>
#include <vector>

union SDL_Event;
struct SDL_Cursor;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace host::sdl {

/// The window that the player sees. It drains SDL's one event queue, so a process has one at a time.
class DesktopWindow final : public Window {
public:
    /// `size` is in the desktop's points. With `backKey` it plays a phone, and Esc is its Back key.
    DesktopWindow(const std::string& title, Size size, bool backKey);

    Size size() const override { return size_; }
    bool isFullScreen() const override { return fullScreen_; }
    void setFullScreen(bool fullScreen) override;
    void setCursor(Cursor cursor) override;
    void setTextInput(bool on) override;
    std::string clipboardText() const override;
    void setAntiAliasing(int level) override;
    int antiAliasing() const override { return antiAliasing_; }
    bool beginDrawing() override;
    void present() override;
    void poll() override;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(PointerInput::Action action, int x, int y);
    void handleFinger(PointerInput::Action action, const SDL_TouchFingerEvent& event);
    void setActive(bool active);
    void followShape();
    Size drawableSize() const;

    GlSurface surface_;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursorImage_;
    Size size_;
    PointerInput mouse_;
    /// SDL's ids of the fingers that are down. A finger's place here, plus one, is its id in the game.
    std::vector<int64_t> fingers_;
    Cursor cursor_ = Cursor::Default;
    int antiAliasing_ = 0;
    bool started_ = false;
    bool active_ = false;
    bool fullScreen_ = false;
    bool backKey_;
};

}
