/*
 * Translates SDL's keyboard events into the game's key codes, characters and modifiers. A key gets
 * its code from the letter it types where that is a Latin one, and otherwise from its place on the
 * keyboard.
 */
#include "host/sdl/Keys.h"

#include <SDL.h>

#include <utility>

namespace host::sdl {
namespace {

// Keys outside the runs that codeOf computes. The digit 0 is here because SDL numbers it after 9,
// not before 1.
constexpr std::pair<SDL_Scancode, int> NAMED_KEYS[] = {
    {SDL_SCANCODE_BACKSPACE, key::BACKSPACE},
    {SDL_SCANCODE_TAB, key::TAB},
    {SDL_SCANCODE_RETURN, key::ENTER},
    {SDL_SCANCODE_KP_ENTER, key::ENTER},
    {SDL_SCANCODE_ESCAPE, key::ESCAPE},
    {SDL_SCANCODE_SPACE, key::SPACE},
    {SDL_SCANCODE_PAGEUP, key::PAGE_UP},
    {SDL_SCANCODE_PAGEDOWN, key::PAGE_DOWN},
    {SDL_SCANCODE_END, key::END},
    {SDL_SCANCODE_HOME, key::HOME},
    {SDL_SCANCODE_LEFT, key::LEFT},
    {SDL_SCANCODE_UP, key::UP},
    {SDL_SCANCODE_RIGHT, key::RIGHT},
    {SDL_SCANCODE_DOWN, key::DOWN},
    {SDL_SCANCODE_DELETE, key::DELETE},
    {SDL_SCANCODE_GRAVE, key::BACKQUOTE},
    {SDL_SCANCODE_0, '0'},
};

int codeOf(const SDL_Keysym& symbol, bool backKey) {
    const SDL_Scancode place = symbol.scancode;
    // A phone's Back key, which a keyboard's Esc stands in for; a desktop and a page have none.
    if (place == SDL_SCANCODE_AC_BACK || place == SDL_SCANCODE_ESCAPE) {
        if (backKey) return key::BACK;
        if (place == SDL_SCANCODE_AC_BACK) return 0;
    }
    // The letter typed comes first: on a French layout the key in Q's place types a and gives 'A'.
    if (symbol.sym >= 'a' && symbol.sym <= 'z') return symbol.sym - 'a' + 'A';
    // A layout without Latin letters goes by the key's place, so that Ctrl+V pastes there too.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return place - SDL_SCANCODE_A + 'A';
    // By place, so a layout whose top row types signs without Shift still gives digits.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return place - SDL_SCANCODE_1 + '1';
    if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) return place - SDL_SCANCODE_F1 + key::F1;
    for (const auto& [scancode, code] : NAMED_KEYS) {
        if (scancode == place) return code;
    }
    return 0;
}

char32_t characterOf(const SDL_Keysym& symbol) {
    // SDL sets this bit for keys that type no character, such as the arrows.
    if (symbol.sym & SDLK_SCANCODE_MASK) return 0;
    // Shift is applied to Latin letters alone: Shift+1 still gives '1'. Text as the layout really
    // types it comes through the window's typed signal.
    const bool capital = (symbol.mod & KMOD_SHIFT) && symbol.sym >= 'a' && symbol.sym <= 'z';
    return static_cast<char32_t>(capital ? symbol.sym - 'a' + 'A' : symbol.sym);
}

}

Modifiers modifiersOf(unsigned sdlModifiers) {
    // Each mask covers the left and the right key.
    return {.shift = (sdlModifiers & KMOD_SHIFT) != 0,
            .ctrl = (sdlModifiers & KMOD_CTRL) != 0,
            .alt = (sdlModifiers & KMOD_ALT) != 0};
}

KeyInput keyInputOf(const SDL_KeyboardEvent& event, bool backKey) {
    // A held key arrives as further key-down events, and these are passed on like the first.
    return {event.type == SDL_KEYDOWN, codeOf(event.keysym, backKey), characterOf(event.keysym),
            modifiersOf(event.keysym.mod)};
}

}
