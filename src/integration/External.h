#pragma once

#include "game/Prelude.h"

namespace integration {

using namespace game;

/// The bridge to the page that holds the game. Without a page, nothing happens and every answer is absent.
struct External {
    static bool available();
    static void addCallBack(const std::string& name, Listener<Arguments> function);

    /// The name may also be a script expression.
    template <class... Args>
    static Value call(const std::string& name, const Args&... arguments) {
        return callWith(name, {Value(arguments)...});
    }
    static Value callWith(const std::string& name, Arguments arguments);

    /// Has the page evaluate a script, whose functions become its global ones.
    static void install(const std::string& script) { call("eval", script); }

    /// Writes to the page's console.
    template <class... Args>
    static void log(const Args&... values) {
        call("console.log", values...);
    }

    /// A value as it may stand in a script: the only way for anything from outside to get into one.
    static std::string literal(const Value& value);
};

}
