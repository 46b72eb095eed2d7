#include "host/System.h"

#include "host/Network.h"

namespace host {
namespace {

struct ProfileFacts {
    Profile profile;
    const char* name;
    const char* playerType;
    const char* manufacturer;
};

constexpr ProfileFacts PROFILES[] = {
    {Profile::Phone, "phone", "Desktop", "Android Linux"},
    {Profile::Desktop, "desktop", "Desktop", "Linux"},
    {Profile::Browser, "browser", "PlugIn", "Linux"},
};

}

std::optional<Profile> profileNamed(std::string_view name) {
    for (const ProfileFacts& facts : PROFILES) {
        if (name == facts.name) return facts.profile;
    }
    return std::nullopt;
}

Capabilities Capabilities::of(Profile profile) {
    const ProfileFacts& facts = PROFILES[static_cast<size_t>(profile)];
    return {.profile = profile, .playerType = facts.playerType, .os = "Linux", .manufacturer = facts.manufacturer};
}

System::System(Capabilities capabilities, Parameters parameters)
    : capabilities_(std::move(capabilities)), parameters_(std::move(parameters)) {}

bool System::openUrl(const std::string& url) {
    return isWebAddress(url) && openWebAddress(url);
}

}
