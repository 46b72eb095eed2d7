#pragma once

#include "base/Signal.h"
#include "common/system/TypeObject.h"
#include "host/Input.h"

#include <map>

namespace common::system::keyboard {

/// The presses and releases of one key combination.
struct KeySource {
    Signal<const host::KeyInput&> keyDown, keyUp;
};

/// Routes a window's keys to the listeners of exact combinations. A press that matches both by its character and by
/// its key code reaches both entries, the character's first. Characters and key codes share one set of entries, so
/// the digit 9 and key code 9 (Tab) reach the same one.
class KeyboardMap : public TypeObject {
public:
    static void describe(Describe<KeyboardMap>& type);

    explicit KeyboardMap(Signal<const host::KeyInput&>& keys);

    /// Takes a text of one character, or a key code other than 0.
    KeySource& map(const Value& charOrKeyCode, bool ctrlKey = false, bool altKey = false, bool shiftKey = false);

private:
    void onKey(const host::KeyInput& key);

    std::map<std::string, KeySource> sources_;
};

}
