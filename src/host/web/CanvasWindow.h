#pragma once

#include "host/Window.h"
#include "host/web/Script.h"

namespace host::web {

/// The page's canvas, with a WebGL context.
class CanvasWindow final : public Window {
public:
    /// Throws when the browser has no WebGL.
    explicit CanvasWindow(Script surface);

    Size size() const override { return size_; }
    bool isFullScreen() const override { return fullScreen_; }
    void setFullScreen(bool fullScreen) override { surface_.call<void>("setFullScreen", fullScreen); }
    void setCursor(Cursor cursor) override { surface_.call<void>("setCursor", static_cast<int>(cursor)); }
    void setTextInput(bool on) override { surface_.call<void>("setTextInput", on); }
    std::string clipboardText() const override { return textOf(surface_["pasted"]); }

    /// The page's context is made once, before the game asks; a canvas keeps the context it was first given.
    void setAntiAliasing(int level) override { antiAliasing_ = level; }
    int antiAliasing() const override { return antiAliasing_; }
    bool beginDrawing() override { return surface_["canDraw"].as<bool>(); }
    void present() override {}
    void poll() override;

private:
    void handle(const Script& event);
    Size measure() const;

    Script surface_;
    Size size_;
    bool fullScreen_ = false;
    int antiAliasing_ = 0;
};

}
