#pragma once

#include "game/managers/Fwd.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/widgets/HintedEntry.h"
#include "game/view/widgets/Stepper.h"

namespace game::view {

inline constexpr int TROPHY_STEP = 100;
/// While a button of the required trophies is held, it steps so often.
inline constexpr double CLAN_POINTS_REPEAT_SECONDS = 0.2;

/// What the buttons of a clan's settings dispatch, in the founding form and in the edit window alike.
struct ClanSettingsEvents {
    static constexpr std::string_view ON_SELECT_BADGE_BUTTON = "onSelectBadgeButton",
                                      ON_CLAN_TYPE_BUTTON_LEFT = "onClanTypeButtonLeft",
                                      ON_CLAN_TYPE_BUTTON_RIGHT = "onClanTypeButtonRight",
                                      ON_CLAN_POINTS_BUTTON_LEFT = "onClanPointsButtonLeft",
                                      ON_CLAN_POINTS_BUTTON_RIGHT = "onClanPointsButtonRight",
                                      ON_SELECT_LOCATION_BUTTON = "onSelectLocationButton",
                                      ON_CREATE_BUTTON = "onCreateButton";
};

/// A region's name in "valueLabel", and the button whose owner calls `choose`. It dispatches "change" for a choice.
class RegionField : public EventDispatcher {
public:
    static void describe(Describe<RegionField>& type);

    RegionField(Elements row, Elements::Path button, Elements::Path caption);

    const std::string& key() const { return key_; }
    void setKey(const std::string& key);
    /// Call it once the regions have come from the server.
    void showName() const;
    /// Opens the list of regions.
    void choose();

private:
    void onChosen(const std::string& key);

    Weak<ClanManager> clans_;
    Weak<WindowsManager> windows_;
    Elements ui_;
    std::string key_{DEFAULT_REGION};
};

/// All that a clan's founder decides and can change later.
struct ClanSettings {
    std::string icon;
    int joinType = 0, requiredRating = 0;
    std::string location, description;
};

/// The five rows of a new clan's page, whose buttons the page wires.
class ClanSettingsForm : public Object {
public:
    static void describe(Describe<ClanSettingsForm>& type);

    explicit ClanSettingsForm(Elements form);

    ClanSettings settings() const;
    /// What is empty or out of range becomes what the form shows, and would send.
    void setSettings(const ClanSettings& settings);

    TextEntry& descriptionInput() const { return description_->input(); }
    RegionField& region() const { return *region_; }
    Stepper& trophies() const { return *trophies_; }

    /// Opens the list of badges.
    void chooseBadge();
    /// One down (-1) or up (+1), round from the last to the first.
    void stepJoinType(int direction) { setJoinType(joinType_ + direction); }

private:
    void setBadge(const std::string& name);
    void setJoinType(int type);

    Weak<WindowsManager> windows_;
    Elements ui_;
    Ref<HintedEntry> description_;
    Ref<Stepper> trophies_;
    Ref<RegionField> region_;
    std::string badge_{DEFAULT_EMBLEM};
    int joinType_ = 0;
};

}
