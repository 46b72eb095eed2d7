/*
 * Feeds the native stage's key events to a keyboard map and ties Ctrl chords to their actions.
 * `HotKeyManager` passes presses and releases alike into `keys_`, the signal its map is built on.
 * `HotKeyConfiguration` then asks that map for key sources and listens to them.
 */
#include "game/modules/hotkey/HotKeyManager.h"

#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/net/UINetLoggerManager.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"

namespace game::modules {

using stage::KeyboardEvent;

void HotKeyManager::describe(Describe<HotKeyManager>& type) {
    type.constructor<NativeStage&>();
}

HotKeyManager::HotKeyManager(NativeStage& nativeStage) {
    for (const std::string_view type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        nativeStage.addEventListener(type, {this, [this](KeyboardEvent& event) { keys_(event.input()); }});
}

void HotKeyConfiguration::describe(Describe<HotKeyConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("hotKeys", &HotKeyConfiguration::hotKeys_)
        .inject("connection", &HotKeyConfiguration::connection_)
        .inject("console", &HotKeyConfiguration::console_)
        .inject("netLogger", &HotKeyConfiguration::netLogger_)
        .inject("stage", &HotKeyConfiguration::stage_);
}

// Needs the injected members in place, because the listeners are made from their pointers here.
void HotKeyConfiguration::config(IContext&) {
    onCtrl("r", {connection_.get(), &ISocketConnection::reconnect});
    onCtrl("`", {netLogger_.get(), &UINetLoggerManager::toggle});
    onCtrl("1", {console_.get(), &ConsoleManager::toggle});
    hotKeys_->map("2", true); // taken, for nothing yet
    onCtrl("3", {this, &HotKeyConfiguration::startDebugger});
}

void HotKeyConfiguration::startDebugger() {
    console_->printDisplayTree(*stage_);
}

// Acts on release, so a chord held down does not repeat its action. The lambda copies `action`,
// since the reference may not outlast this call.
void HotKeyConfiguration::onCtrl(const char* character, const Listener<>& action) {
    hotKeys_->map(character, true).keyUp.add({this, [action] { action(); }});
}

}
