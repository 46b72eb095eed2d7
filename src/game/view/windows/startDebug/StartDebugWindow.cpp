/*
 * Lets a developer choose a host, a port and an id, and connects with them. The three inputs
 * belong to the preset numbered by preset_. Choosing another one saves the inputs under the old
 * number, changes the number and loads the new preset's values. Starting saves as well, then puts
 * the id into the configuration and connects to the typed host and port.
 */
#include "game/view/windows/startDebug/StartDebugWindow.h"

#include "game/configurations/Configuration.h"
#include "game/managers/auth/AuthManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/storage/StorageManager.h"
#include "stage/animation/Tween.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

namespace {

// The layout needs a button for each preset, from "radio/0" to "radio/5".
constexpr int PRESETS = 6;
constexpr const char *HOST = "host", *PORT = "port", *ID = "id";
constexpr double FONT_SIZE = 46, MARKER_SECONDS = 0.2;
constexpr uint32_t TEXT_COLOR = 0xFFFFFF;

std::string buttonOf(int preset) {
    return "radio/" + std::to_string(preset);
}

}

void StartDebugWindowMediator::describe(Describe<StartDebugWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("storage", &StartDebugWindowMediator::storage_)
        .inject("connection", &StartDebugWindowMediator::connection_)
        .inject("configuration", &StartDebugWindowMediator::configuration_)
        .inject("auth", &StartDebugWindowMediator::auth_);
}

void StartDebugWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_START_DEBUG);
    ui().button("button", {this, &StartDebugWindowMediator::start});
    for (int preset = 0; preset < PRESETS; ++preset) {
        const DisplayObject& button = ui()[buttonOf(preset)];
        // The middle is measured once and kept in the callback as the marker's target: a button at
        // 100 with a width of 40 sends it to 120.
        const double middle = button.x() + button.width() / 2;
        ui().button(buttonOf(preset), {this, [this, preset, middle] { selectPreset(preset, middle); }});
    }
    for (const char* field : {HOST, PORT, ID})
        input(field).format() = {"default", FONT_SIZE, TEXT_COLOR, Align::Center};
    // The number of the chosen preset is not stored, so a new window begins with preset 0.
    loadPreset();
}

TextEntry& StartDebugWindowMediator::input(std::string_view field) const {
    return ui().get<TextEntry>(field);
}

Storage StartDebugWindowMediator::stored(const std::string& field) const {
    // The preset's number is part of the key, so the same field leads to another entry as soon as
    // preset_ changes.
    return storage_->map("startDebugWindow", preset_, field);
}

void StartDebugWindowMediator::loadPreset() const {
    // A preset that was never saved begins with what the client is configured for.
    input(HOST).setText(stored(HOST).value().toOptionalString().value_or(configuration_->host));
    input(PORT).setText(stored(PORT).value().toOptionalString().value_or(std::to_string(configuration_->port)));
    // The id is written with setSecret, so it has to be read with secret() and not with value().
    input(ID).setText(stored(ID).secret().value_or(configuration_->developerId));
}

void StartDebugWindowMediator::savePreset() const {
    // A store that cannot be written (a full disk) must not keep a developer out of the game.
    guarded([this] {
        stored(HOST).setValue(input(HOST).text());
        stored(PORT).setValue(input(PORT).text());
        // The id alone logs in.
        stored(ID).setSecret(input(ID).text());
    });
}

void StartDebugWindowMediator::selectPreset(int preset, double markerX) {
    // This must come before preset_ changes; otherwise the old preset's inputs would be written
    // over the new preset's entries.
    savePreset();
    preset_ = preset;
    markerMove_->reset(ui()["radio/selection"], MARKER_SECONDS).xTo(markerX).start(*juggler_);
    loadPreset();
}

void StartDebugWindowMediator::start() {
    savePreset();
    configuration_->developerId = input(ID).text();
    connection_->connect(input(HOST).text(), toInt(toNumber(input(PORT).text())));
    auth_->clearAuth();
    close();
}

}
