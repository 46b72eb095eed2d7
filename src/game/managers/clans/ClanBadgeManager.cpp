/*
 * Builds the fixed list of emblems once and shares it between the script-facing constants and the
 * picker's list, which the configuration fills in the same order.
 */
#include "game/managers/clans/ClanBadgeManager.h"

#include "base/Unicode.h"

namespace game::managers {

void BadgeTypes::describe(Describe<BadgeTypes>& type) {
    type.base<Enum>();
    // The constants carry the name in upper case, so "badge_1" becomes BADGE_1.
    for (const Ref<BadgeTypes>& emblem : all())
        type.constant(toUpperCase(emblem->name()).c_str(), *emblem);
}

const std::vector<Ref<BadgeTypes>>& BadgeTypes::all() {
    // Built on first use and kept for the whole run. ClanBadgeManager stores plain pointers into
    // it, so the emblems must not be rebuilt.
    static const auto emblems = [] {
        std::vector<Ref<BadgeTypes>> list;
        for (const auto& [prefix, count] : {std::pair{"badge_", 63}, {"flag_", 60}})
            for (int number = 1; number <= count; ++number)
                list.push_back(make<BadgeTypes>(prefix + std::to_string(number)));
        return list;
    }();
    return emblems;
}

void ClanBadgeManager::describe(Describe<ClanBadgeManager>& type) {
    type.constructor<>();
}

const BadgeTypes* ClanBadgeManager::getByType(const BadgeTypes& type) const {
    // Compares addresses, not names: a separate object with a listed emblem's name gives null.
    return std::find(list_.begin(), list_.end(), &type) == list_.end() ? nullptr : &type;
}

void ClanBadgeConfiguration::describe(Describe<ClanBadgeConfiguration>& type) {
    type.base<IConfigurable>().inject("badges", &ClanBadgeConfiguration::badges_);
}

void ClanBadgeConfiguration::config(IContext&) {
    for (const Ref<BadgeTypes>& emblem : BadgeTypes::all())
        badges_->map(*emblem);
}

}
