#pragma once

#include "host/Input.h"

struct SDL_KeyboardEvent;

namespace host::sdl {

Modifiers modifiersOf(unsigned sdlModifiers);
/// With `backKey`, the device is a phone, whose Back key is reported for Esc too.
KeyInput keyInputOf(const SDL_KeyboardEvent& event, bool backKey);

}
