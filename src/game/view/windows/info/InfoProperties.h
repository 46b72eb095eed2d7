#pragma once

#include "game/view/kit/Elements.h"
#include "game/view/windows/info/PropertyValidator.h"

namespace game::view {

/// One row slot of the grid: an icon, a title, a value and perhaps a gain.
class InfoProperty {
public:
    explicit InfoProperty(Elements row);

    /// A picture that was not found leaves the slot's former one.
    void update(const std::string& title, const std::string& value, const Ref<Texture>& icon,
                const std::optional<std::string>& gain) const;
    void hide() const { ui_.show({}, false); }

private:
    Elements ui_;
};

/// The properties that a card's record lists, in the slots that are the children of a grid.
class InfoProperties {
public:
    static constexpr size_t MAX_PROPERTIES = 10;

    InfoProperties() = default;
    /// The formatters read through the window's providers.
    InfoProperties(ITextureProvider& textures, ILocalizeProvider& texts, const Elements& grid,
                   CardUpgradeRecordMap& upgrades);

    void update(const Card& card, const CardRecord& record, const CardUpgradeRecordMap& upgrades,
                bool upgradeAvailable);

private:
    PropertyValidators validators_;
    std::vector<InfoProperty> slots_;
    Weak<CardUpgradeRecordMap> upgrades_;
};

}
