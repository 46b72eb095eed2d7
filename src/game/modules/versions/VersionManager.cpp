/*
 * Compares the running client's version with a required one, number by number.
 */
#include "game/modules/versions/VersionManager.h"

#include "game/modules/applications/ApplicationManager.h"

namespace game::modules {

namespace {

// A part that is no number stays 0, and the split is limited to the three places of the array.
std::array<double, 3> numbersOf(std::string_view version) {
    std::array<double, 3> numbers{};
    const std::vector<std::string> parts = StringUtil::split(StringUtil::trim(version), ".", numbers.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (const double number = parseInt(parts[i], 10); !std::isnan(number)) numbers[i] = number;
    return numbers;
}

}

void VersionManager::describe(Describe<VersionManager>& type) {
    type.constructor<ApplicationManager&>();
}

VersionManager::VersionManager(ApplicationManager& application) : application_(application) {}

bool VersionManager::verify(std::string_view version) const {
    // Arrays compare from the left: 1.10.0 passes for 1.9.5, as 10 against 9 decides before the
    // third part.
    return numbersOf(application_->runtimeVersion()) >= numbersOf(version);
}

}
