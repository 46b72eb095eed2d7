/*
 * Files each `KeySource` under a text made from the modifiers and the character or key code. `map`
 * creates the entries; `onKey` builds the same texts for an incoming key and looks them up.
 */
#include "common/system/keyboard/KeyboardMap.h"

#include "base/Unicode.h"

namespace common::system::keyboard {

namespace {

/// As in "5:r" for Ctrl and r.
std::string keyText(const host::Modifiers& held, const std::string& key) {
    // Each modifier has a bit of its own, so no two combinations share a number: Ctrl with Shift
    // gives 1 + 4 + 16 = 21.
    return toHex(1 + 4 * held.ctrl + 8 * held.alt + 16 * held.shift) + ":" + key;
}

void deliver(const std::map<std::string, KeySource>& sources, const std::string& text, const host::KeyInput& key) {
    const auto found = sources.find(keyText(key.modifiers, text));
    if (found != sources.end()) (key.down ? found->second.keyDown : found->second.keyUp)(key);
}

}

void KeyboardMap::describe(Describe<KeyboardMap>& type) {
    type.base<TypeObject>();
}

KeyboardMap::KeyboardMap(Signal<const host::KeyInput&>& keys) {
    keys.add({this, &KeyboardMap::onKey});
}

KeySource& KeyboardMap::map(const Value& charOrKeyCode, bool ctrlKey, bool altKey, bool shiftKey) {
    const bool isCharacter = charOrKeyCode.isText();
    if (isCharacter ? textLength(charOrKeyCode.text()) != 1 : charOrKeyCode.toInt() == 0)
        throw ArgumentError(classOf<KeyboardMap>().qualifiedName() + ", argument error");
    const host::Modifiers held{.shift = shiftKey, .ctrl = ctrlKey, .alt = altKey};
    // Mapping a combination again returns the same source. The reference stays good while entries
    // are added, since a `std::map` does not move them.
    return sources_[keyText(held, charOrKeyCode.toString())];
}

void KeyboardMap::onKey(const host::KeyInput& key) {
    deliver(sources_, toUtf8(std::u32string(1, key.character)), key);
    deliver(sources_, std::to_string(key.code), key);
}

}
