/*
 * Draws through a hidden surface made at the first beginDrawing, so a size or anti-aliasing level
 * set earlier is just stored until then.
 */
#include "host/sdl/OffscreenWindow.h"

#include "host/sdl/GlSurface.h"

#include <SDL.h>

#include <utility>

namespace host::sdl {

OffscreenWindow::OffscreenWindow(Size size) : size_(size) {}

OffscreenWindow::~OffscreenWindow() = default;

bool OffscreenWindow::beginDrawing() {
    if (!surface_) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        surface_ = std::make_unique<GlSurface>("", size_, SDL_WINDOW_HIDDEN, samplesFor(antiAliasing_));
    }
    return surface_->makeCurrent();
}

void OffscreenWindow::setAntiAliasing(int level) {
    antiAliasing_ = level;
    if (surface_ && surface_->setSamples(samplesFor(level), size_)) contextReplaced();
}

void OffscreenWindow::poll() {
    if (!std::exchange(started_, true)) activeChanged(true);
    // A full-screen request takes effect here, not in setFullScreen, and the signal fires only if
    // the state differs.
    if (std::exchange(fullScreen_, wantsFullScreen_) != wantsFullScreen_) fullScreenChanged(fullScreen_);
}

void OffscreenWindow::resize(Size size) {
    size_ = size;
    if (surface_) surface_->replaceWindow(size);
    resized();
}

void OffscreenWindow::loseContext() {
    if (surface_) surface_->replaceContext();
    contextReplaced();
}

}
