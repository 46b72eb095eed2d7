#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::view {

/// The buttons under a selected card. It dispatches "open" for information and for upgrade, and "select" for use.
///
/// Its container holds "background" and the box "buttons" with "buttonInfo", "buttonUse" and "buttonUpgrade". The first
/// two have a "title"; the third has "layout/title", and its price in the row "layout/layout": "icon" and "title".
class SelectedView : public EventDispatcher {
public:
    /// By how much the background is taller than the buttons.
    static constexpr double BACKGROUND_OFFSET = 45;

    SelectedView(Elements container, LocalizationManager& localizationManager);

    void setButtons(bool info, bool use, bool upgrade, int gold, int requirementGold);
    void updateRequiredItems(int golds, int requirementGolds);

    void select() { setSelected(true); }
    void unselect() { setSelected(false); }

    Container& infoButton() const { return info_.root(); }
    Container& useButton() const { return use_.root(); }
    Container& upgradeButton() const { return upgrade_.root(); }

private:
    void setSelected(bool selected);

    Elements ui_, info_, use_, upgrade_;
    HorizontalLayoutSupport priceRow_;
    VerticalLayoutSupport column_;
};

}
