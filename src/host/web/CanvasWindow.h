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

    /// A canvas keeps the context that it was first given, so the level asked for before the first drawing is the one
    /// that the page smooths its edges with; a later one is only recorded.
    void setAntiAliasing(int level) override { antiAliasing_ = level; }
    int antiAliasing() const override { return antiAliasing_; }
    /// Makes the context the first time.
    bool beginDrawing() override;
    void present() override {}
    void poll() override;

private:
    void handle(const Script& event);
    Size measure() const;
    void makeContext();

    Script surface_;
    Size size_;
    bool fullScreen_ = false;
    int antiAliasing_ = 0;
    bool hasContext_ = false;
};

}
