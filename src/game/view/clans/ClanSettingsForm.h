#pragma once

#include "game/managers/Fwd.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/widgets/HintedEntry.h"
#include "game/view/widgets/Stepper.h"

namespace game::view {

inline constexpr int TROPHY_STEP = 100;

/// A region's name in "valueLabel", and the button that opens the list of regions. It dispatches "change" for a choice.
class RegionField : public EventDispatcher {
public:
    static void describe(Describe<RegionField>& type);

    RegionField(Elements row, Elements::Path button, Elements::Path caption);

    const std::string& key() const { return key_; }
    void setKey(const std::string& key);
    /// Call it once the regions have come from the server.
    void showName() const;

private:
    void choose();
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

/// The five rows that the page of a new clan and the window of its settings share.
class ClanSettingsForm : public Object {
public:
    static void describe(Describe<ClanSettingsForm>& type);

    /// `buttons` is how the steppers act and sound.
    ClanSettingsForm(Elements form, const ButtonOptions& buttons);

    ClanSettings settings() const;
    /// What is empty or out of range becomes what the form shows, and would send.
    void setSettings(const ClanSettings& settings);
    /// Takes the limit of the description, and the region's name, from the server's tables.
    void applyGameData() const;

    TextEntry& descriptionInput() const { return description_->input(); }
    RegionField& region() const { return *region_; }

private:
    void chooseBadge();
    void setBadge(const std::string& name);
    void setJoinType(int type);

    Weak<WindowsManager> windows_;
    Weak<DesignationRecordMap> designations_;
    Elements ui_;
    Ref<HintedEntry> description_;
    Ref<Stepper> trophies_;
    Ref<RegionField> region_;
    std::string badge_{DEFAULT_EMBLEM};
    int joinType_ = 0;
};

}
