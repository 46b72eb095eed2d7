#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/RowList.h"
#include "game/view/windows/WindowMediator.h"

namespace game::managers {
struct AchieveItemData;
}

namespace game::view {

using AchieveWindowView = WindowView;

/// One achievement. Its button claims once, and is grey from then until the row is filled again.
///
/// A click of the claim button dispatches "claimButtonClick" with the row as data.
class AchievePlaceholder : public ListRow {
public:
    static constexpr std::string_view CLAIM_BUTTON_CLICK = "claimButtonClick";

    explicit AchievePlaceholder(Elements layout);

    // The texts take keys.
    void title(std::string_view key) const { ui().bind("title", key); }
    void desription(std::string_view key) const { ui().bind("desription", key); }
    /// Colours the first stars and greys the rest; a count out of range greys them all.
    void setStarsCount(int stars) const;
    /// Shows the panel of the state, or none for a state that is none of the three.
    void setState(int state) const;
    void setProgressValue(int value, int max) const;
    void setComplete_label(std::string_view key) const;
    void setClaim_label(std::string_view key) const;
    void setReward_label(std::string_view key) const;
    void setLevel_label(int experience) const;
    void setGems_label(int gems) const;
    bool getClaimButtonActive() const { return claimButtonActive_; }
    /// Inactive, it is grey and takes no touches.
    void setClaimButtonActive(bool active);
    DisplayObject& claimButton() const;

    /// The achievement that the row shows.
    int id = 0;

private:
    double fullBarWidth_;
    bool claimButtonActive_ = true;
};

class AchieveWindowMediator : public WindowMediator {
public:
    static void describe(Describe<AchieveWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;
    void draw();
    void fillRow(AchievePlaceholder& row, const AchieveItemData& item) const;
    void onClaim(Event& event) const;

    Weak<AchieveManager> achievements_;
    RowList<AchievePlaceholder> rows_;
};

}
