/*
 * Expands the one window list twice, to define the constants and to register them by name, so a
 * window added there needs no change here; the two layer types are written out by hand.
 */
#include "game/managers/windows/WindowId.h"

namespace game::managers {

#define WINDOW(name, text) const WindowId WindowId::name(text);
GULLHAVEN_WINDOWS(WINDOW)
#undef WINDOW

void WindowId::describe(Describe<WindowId>& type) {
    type.base<Enum>();
#define WINDOW(name, text) type.constant(#name, name);
    GULLHAVEN_WINDOWS(WINDOW)
#undef WINDOW
}

const WindowType WindowType::WINDOWS("windows"), WindowType::POPUP("popUp");

void WindowType::describe(Describe<WindowType>& type) {
    type.base<Enum>().constant("WINDOWS", WINDOWS).constant("POPUP", POPUP);
}

}
