/*
 * Answers questions about the application from an XML descriptor held in the code, and passes
 * orders such as exit or staying awake to the host. `GameDescription` fills in and parses the
 * descriptor once, on construction. `NativeApplicationManager` owns one and puts `support()` in
 * front of it, so without a host its answers are empty or zero.
 */
#include "game/modules/applications/ApplicationDescription.h"

#include "game/Settings.h"
#include "game/application/Environment.h"
#include "host/Host.h"
#include "stage/assets/XmlDocument.h"

namespace game::modules {

namespace {

// `{0}` becomes the build's version before the text is parsed. `textOf` looks up `id` and
// `versionNumber` by name, so renaming either element would make its answer empty.
constexpr std::string_view DESCRIPTOR = R"(
<application>
  <id>app.Gullhaven</id>
  <name>Gull Haven</name>
  <versionNumber>{0}</versionNumber>
  <initialWindow fullScreen="true" aspectRatio="portrait" autoOrients="true" renderMode="gpu" depthAndStencil="true"/>
  <android requires="multitouch"
           permissions="network networkState changeNetworkState wifiState changeWifiState vibrate billing
                        writeExternalStorage readPhoneState disableKeyguard wakeLock coarseLocation pushMessages"/>
</application>)";

}

void GameDescription::describe(Describe<GameDescription>& type) {
    type.base<IApplicationDescription>();
}

GameDescription::GameDescription()
    : descriptor_(make<stage::XmlDocument>(formatString(DESCRIPTOR, Settings::ofBuild().version))) {}

// The first child whose name matches without its namespace prefix wins; no match gives an empty
// text.
std::string GameDescription::textOf(std::string_view localName) const {
    for (const pugi::xml_node& child : descriptor_->root().children()) {
        const std::string_view name = child.name();
        // For "a:id" the colon is at 1, so the name is read from 2, "id". Without a colon `find`
        // gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
        if (name.substr(name.find(':') + 1) == localName) return child.child_value();
    }
    return {};
}

// `host_` is set only on the desktop, and `support()` reads it. It is declared before `autoExit_`,
// whose initial value depends on it.
NativeApplicationManager::NativeApplicationManager() : host_(Environment::isDesktop() ? &currentHost() : nullptr) {}

// The listener methods use this object's own dispatcher and do not ask for a host.
void NativeApplicationManager::addEventListener(std::string_view type, const EventListener& listener) {
    events_->addEventListener(type, listener);
}

void NativeApplicationManager::dispatchEvent(Event& event) {
    events_->dispatchEvent(event);
}

bool NativeApplicationManager::hasEventListener(std::string_view type, const EventListener& listener) const {
    return events_->hasEventListener(type, listener);
}

void NativeApplicationManager::removeEventListener(std::string_view type, const EventListener& listener) {
    events_->removeEventListener(type, listener);
}

void NativeApplicationManager::exit(int errorCode) {
    if (support()) host_->exit(errorCode);
}

const stage::XmlDocument* NativeApplicationManager::applicationDescriptor() const {
    return support() ? packaged_.applicationDescriptor() : nullptr;
}

std::string_view NativeApplicationManager::systemIdleMode() const {
    return !support() ? "" : host_->system().keepsAwake() ? KEEP_AWAKE : NORMAL;
}

void NativeApplicationManager::setSystemIdleMode(std::string_view mode) {
    // The host is called only on a change. A text other than `KEEP_AWAKE` counts as normal and
    // lets the device sleep again.
    if (support() && mode != systemIdleMode()) host_->system().setKeepsAwake(mode == KEEP_AWAKE);
}

double NativeApplicationManager::timeSinceLastUserInput() const {
    return support() ? host_->timeSinceLastInput() : 0;
}

}
