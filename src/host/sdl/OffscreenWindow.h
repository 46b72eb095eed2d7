#pragma once

#include "host/Window.h"

#include <memory>

namespace host::sdl {

class GlSurface;

/// A window that needs no display, for tests and benchmarks. They fire its input signals themselves.
///
/// Its OpenGL context is real, but is made only when something is first drawn.
class OffscreenWindow final : public Window {
public:
    explicit OffscreenWindow(Size size);
    ~OffscreenWindow() override;

    Size size() const override { return size_; }
    bool isFullScreen() const override { return fullScreen_; }
    void setFullScreen(bool fullScreen) override { wantsFullScreen_ = fullScreen; }
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    void setTextInput(bool on) override { textInput_ = on; }
    std::string clipboardText() const override { return clipboard_; }
    void setAntiAliasing(int level) override;
    int antiAliasing() const override { return antiAliasing_; }
    bool beginDrawing() override;
    void present() override {}
    void poll() override;

    Cursor cursor() const { return cursor_; }
    bool takesTextInput() const { return textInput_; }
    void setClipboardText(std::string text) { clipboard_ = std::move(text); }
    void resize(Size size);
    void loseContext();

private:
    std::unique_ptr<GlSurface> surface_;
    Size size_;
    std::string clipboard_;
    Cursor cursor_ = Cursor::Default;
    int antiAliasing_ = 0;
    bool started_ = false;
    bool textInput_ = false;
    bool fullScreen_ = false;
    bool wantsFullScreen_ = false;
};

}
