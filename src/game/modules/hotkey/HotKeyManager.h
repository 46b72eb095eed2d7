/*
 * Declares a key map over the native stage and the configuration that puts the developers' chords
 * on it. Key events run through a signal into the map, and whoever called `map` listens on the
 * source it returned. The configuration reaches the manager and the targets of its chords through
 * injected weak references.
 */
#pragma once

#include "common/system/keyboard/KeyboardMap.h"
#include "game/Prelude.h"

namespace game::modules {

class ConsoleManager;
class ISocketConnection;
class UINetLoggerManager;

/// The keys that reach the native stage, which those typed into a text entry do not.
class HotKeyManager : public Object {
public:
    static void describe(Describe<HotKeyManager>& type);

    explicit HotKeyManager(NativeStage& nativeStage);

    common::system::keyboard::KeySource& map(const Value& charOrKeyCode, bool ctrlKey = false, bool altKey = false,
                                             bool shiftKey = false) {
        return map_.map(charOrKeyCode, ctrlKey, altKey, shiftKey);
    }

private:
    // Must stay above `map_`, which is built from it: members are made in the order of declaration
    // and destroyed in reverse.
    Signal<const host::KeyInput&> keys_;
    common::system::keyboard::KeyboardMap map_{keys_};
};

/// The developers' Ctrl chords, which every build has.
class HotKeyConfiguration : public IConfigurable {
public:
    static void describe(Describe<HotKeyConfiguration>& type);

    void config(IContext& context) override;

private:
    void onCtrl(const char* character, const Listener<>& action);
    void startDebugger();

    // Filled by injection under the names given in `describe`, before `config` uses them.
    Weak<HotKeyManager> hotKeys_;
    Weak<ISocketConnection> connection_;
    Weak<ConsoleManager> console_;
    Weak<UINetLoggerManager> netLogger_;
    Weak<Stage> stage_;
};

struct HotKeyExtension : ExtensionOf<HotKeyExtension> {
    void extend(IContext& context) override { context.install<HotKeyConfiguration, HotKeyManager>(); }
};

}
