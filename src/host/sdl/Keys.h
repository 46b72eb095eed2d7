#pragma once

#include "host/Input.h"

struct SDL_KeyboardEvent;

namespace host::sdl {

Modifiers modifiersOf(unsigned sdlModifiers);
KeyInput keyInputOf(const SDL_KeyboardEvent& event);

}
