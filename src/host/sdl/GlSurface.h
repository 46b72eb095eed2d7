#pragma once

#include "host/Window.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace host::sdl {

/// Holds SDL's video subsystem, which counts its users.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// The samples a pixel for an anti-aliasing level: none for 0, then 2, 4, 8...
inline int samplesFor(int level) {
    return level > 0 ? 1 << std::min(level, 4) : 0;
}

/// An SDL window with an OpenGL ES 2 context. The constructor throws when the machine offers none.
class GlSurface {
public:
    /// `samples` a pixel smooth the edges; 0 is none. A machine that offers no such context gets one without.
    GlSurface(const std::string& title, Size size, uint32_t windowFlags, int samples = 0);

    SDL_Window* window() const { return window_.get(); }
    bool makeCurrent();
    void replaceContext();

    /// Moves the context to a new window, for drivers that cannot resize one.
    void replaceWindow(Size size);

    int samples() const { return samples_; }
    /// Makes a new window of that size and a new context, whose objects start empty. False when nothing changed.
    bool setSamples(int samples, Size size);

private:
    void remake(Size size);

    Video video_;
    std::string title_;
    uint32_t flags_;
    int samples_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}
