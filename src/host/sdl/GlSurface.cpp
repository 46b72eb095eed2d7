/*
 * Opens an SDL window with an OpenGL ES 2 context and rebuilds them when the number of samples
 * changes. The constructor and setSamples share one path: remake drops the context, replaces the
 * window and makes a new context. If that fails with smoothing, it is done once more without.
 */
#include "host/sdl/GlSurface.h"

#include "base/Errors.h"
#include "base/Log.h"

#include <SDL.h>

namespace host::sdl {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

// SDL reads these settings when it creates a window and again when it creates a context, so both
// steps call this first.
void requestEs2(int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}

Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot reach the display");
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(const std::string& title, Size size, uint32_t windowFlags, int samples)
    : title_(title), flags_(windowFlags | SDL_WINDOW_OPENGL), samples_(-1), window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    setSamples(samples, size);
}

bool GlSurface::setSamples(int samples, Size size) {
    if (samples == samples_) return false;
    // Stored before remake, which takes the count from here.
    samples_ = samples;
    try {
        remake(size);
    } catch (const Error& error) {
        if (samples == 0) throw;
        Log::warning("No smoothed edges: " + std::string(error.what()));
        // Records what was really got, so asking for the same smoothing later tries again.
        samples_ = 0;
        remake(size);
    }
    return true;
}

void GlSurface::remake(Size size) {
    // The context goes before the window that it was made for.
    context_.reset();
    replaceWindow(size);
    replaceContext();
}

bool GlSurface::makeCurrent() {
    return SDL_GL_MakeCurrent(window_.get(), context_.get()) == 0;
}

void GlSurface::replaceContext() {
    requestEs2(samples_);
    // Deleted before the new one is created; a single reset would have both alive at once.
    // Creating a context also makes it current.
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("Cannot get an OpenGL ES 2 context");
}

void GlSurface::replaceWindow(Size size) {
    requestEs2(samples_);
    SDL_Window* window = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags_);
    // Thrown while window_ still holds the old window, which therefore survives a failure.
    if (!window) fail("Cannot open a window with an OpenGL ES 2 context");
    window_.reset(window);
}

}
