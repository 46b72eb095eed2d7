#pragma once

#include "host/Window.h"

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

/// An SDL window with an OpenGL ES 2 context. The constructor throws when the machine offers none.
class GlSurface {
public:
    GlSurface(const std::string& title, Size size, uint32_t windowFlags);

    SDL_Window* window() const { return window_.get(); }
    bool makeCurrent();
    void replaceContext();

    /// Moves the context to a new window, for drivers that cannot resize one.
    void replaceWindow(Size size);

private:
    Video video_;
    std::string title_;
    uint32_t flags_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}
