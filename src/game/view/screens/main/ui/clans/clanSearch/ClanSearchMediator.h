#pragma once

#include "game/view/clans/ClanSettingsForm.h"
#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"

namespace game::net {
struct AdvancedSearchData;
}

namespace game::view {

/// Finds clans by name. The filter counts only while its panel is open, and keeps its values while that is closed.
class ClanSearchMediator : public ClanRowsPage {
public:
    static void describe(Describe<ClanSearchMediator>& type);

    void initialize() override;

private:
    void createFilter();
    void createMemberRange();
    void setCanJoinOnly(bool only);
    void setAdvanced(bool open);
    AdvancedSearchData filter() const;
    void search();

    Elements panel_;
    Ref<HintedEntry> text_;
    Ref<RegionField> region_;
    Ref<Stepper> minMembers_, maxMembers_, minRating_;
    bool canJoinOnly_ = false, advanced_ = false;
};

}
