#pragma once

#include "host/Window.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The kind of device that the host claims to be.
enum class Profile { Phone, Desktop, Browser };

std::optional<Profile> profileNamed(std::string_view name);

/// What the runtime says about itself and the device. The game derives its platform flags from the three texts.
struct Capabilities {
    Profile profile = Profile::Phone;
    /// "Desktop" for an installed application, on a phone too; "PlugIn" inside a page.
    std::string playerType;
    std::string os;
    std::string manufacturer;
    bool isDebugger = false;

    Size screen{1080, 1920};
    double screenDpi = 96;
    /// The system's language, a two-letter code.
    std::string language = "en";
    /// The preferred languages, the favourite first; none where the runtime keeps no such list.
    std::optional<std::vector<std::string>> languages = std::vector<std::string>{"en"};
    int memoryMegabytes = 2048;
    /// Whether the system can show a dialog of its own.
    bool alerts = true;

    static Capabilities of(Profile profile);
};

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Facts about the device, and the odd services of its operating system.
class System {
public:
    System(Capabilities capabilities, Parameters parameters);
    virtual ~System() = default;

    const Capabilities& capabilities() const { return capabilities_; }
    Profile profile() const { return capabilities_.profile; }
    const Parameters& launchParameters() const { return parameters_; }

    /// Shows a dialog of the system's own. `dismissed` runs in a later frame, never inside this call.
    virtual void alert(const std::string& title, const std::string& message, const std::string& button,
                       std::function<void()> dismissed) = 0;

    /// Opens a web address in the player's browser. Anything but http and https is refused.
    bool openUrl(const std::string& url);

    bool keepsAwake() const { return keepsAwake_; }
    virtual void setKeepsAwake(bool keepsAwake) { keepsAwake_ = keepsAwake; }

    virtual void poll() {}

protected:
    virtual bool openWebAddress(const std::string& url) = 0;

private:
    Capabilities capabilities_;
    Parameters parameters_;
    bool keepsAwake_ = false;
};

}
