#pragma once

#include "game/net/ServerRequest.h"
#include "game/view/clans/ClanSettingsForm.h"
#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"
#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchView.h"

namespace game::view {

/// Finds clans by name. The filter counts only while its panel is open, and keeps its values while that is closed.
class ClanSearchMediator : public ClanRowsPage {
public:
    static void describe(Describe<ClanSearchMediator>& type);

    /// Where the results begin, under the closed panel and under the open one.
    static constexpr double SIMPLE_Y = 320, ADVANCE_Y = 790;
    static constexpr int MEMBERS_CAP = CLAN_CAPACITY, POINTS_STEP = TROPHY_STEP;
    static constexpr std::string_view DEFAULT_LOCATION = DEFAULT_REGION;

    void initialize() override;
    /// Stops the searches; nothing else.
    void dispose() override;

    ClanSearchView& view() const { return *view_; }
    const AdvancedSearchData& filter() const { return filter_; }
    bool isAdvanced() const { return advanced_; }

private:
    void onAdvanced(bool open);
    void onCanJoin();
    // Each bound pushes the other ahead of it, with that bound's own step and sound.
    void onMembersFromLeft();
    void onMembersFromRight();
    void onMembersToLeft();
    void onMembersToRight();
    void onPoints(int direction);
    void onLocation();
    void search();
    void sound() const;

    Ref<ClanSearchView> view_;
    Ref<HintedEntry> text_;
    Ref<RegionField> region_;
    Ref<Stepper> minMembers_, maxMembers_, minRating_;
    AdvancedSearchData filter_;
    bool advanced_ = false;
};

}
