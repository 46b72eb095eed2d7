/*
 * Plays the achievements window through a simulated player: the fixture opens it once, and the
 * tests read rows straight from the children of its list box, so a row's index is its place in
 * that list. Packets handed to the player drive the redraws, and the checks look at what is drawn:
 * panels, stars, bar widths and content height. The last test swaps the records underneath the
 * window and compares row objects by address to see them reused.
 */
#include "game/managers/achievements/AchieveManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/ProgressRecords.h"
#include "game/view/kit/Elements.h"
#include "journeys/support/WindowJourney.h"
#include "stage/display/SpriteBox.h"

namespace tests {
namespace {

class Achievements : public WindowJourney {
protected:
    Achievements() : WindowJourney("achievements") {
        player.tap("achieveButton");
        player.waitForWindow(WindowId::ACHIEVE);
    }

    Elements row(int index) { return Elements(&cast<Container>(*box().children().at(index))); }
    SpriteBox& box() { return cast<SpriteBox>(player.element("achieve/box")); }

    int stars(int index) {
        const auto& all = row(index).at("stars").root().children();
        return int(std::count_if(all.begin(), all.end(), [](const auto& star) { return star->saturated(); }));
    }
};

TEST_F(Achievements, AClaimIsSentOnceAndPaysItsReward) {
    // This is a copy, so ready->stars and ready->rewardGems keep their values from before the
    // claim, and the checks below can add to them. The position in this list also serves as the
    // row's index in the window.
    const std::vector<AchieveItemData> all = player.get<AchieveManager>().getAchievements();
    const auto ready =
        std::find_if(all.begin(), all.end(), [](auto& item) { return item.state == item.READY_TO_CLAIM; });
    ASSERT_NE(ready, all.end());
    const int index = int(ready - all.begin()), gems = player.get<ItemManager>().gems();
    look(player, "list");

    // Worked out once, before the first press, so both taps land on the same spot even if the row
    // changes after the first.
    const Point button = Player::centreOf(row(index)["status_ready/claimButton"]);
    for (int tap = 0; tap < 2; ++tap) {
        player.press(button.x, button.y);
        player.lift(button.x, button.y);
    }
    player.waitFor("the star", [&] { return stars(index) == ready->stars + 1; });
    EXPECT_EQ(lastRequest("claimAchievement"), formatString("{\"id\":{0}}", ready->id));
    EXPECT_EQ(requests("claimAchievement").size(), 1u);
    EXPECT_EQ(player.get<ItemManager>().gems(), gems + ready->rewardGems);
    EXPECT_TRUE(row(index)["status_ready/claimButton"].touchable()) << "for the next level";
}

TEST_F(Achievements, EachRowShowsItsOwnState) {
    // Id 3 has more completed than claimed (1 over 0) and is ready; id 2 has claimed 3 of 3 and is
    // complete; id 1 is level at 1 and in progress towards its next star. Nothing is sent for the
    // fourth row, which falls back to the progress panel with zeros.
    player.receive(R"({"userAchievements": {"items": [
        {"id": 1, "completed": 1, "claimed": 1, "value": 5}, {"id": 2, "completed": 3, "claimed": 3, "value": 99},
        {"id": 3, "completed": 1, "claimed": 0, "value": 14}]}})");
    const char* panels[] = {"status_progress", "status_complete", "status_ready", "status_progress"};
    for (int index = 0; index < 4; ++index)
        for (const std::string panel : {"status_progress", "status_ready", "status_complete"})
            EXPECT_EQ(row(index)[panel].visible(), panel == panels[index]) << index << " " << panel;
    EXPECT_THAT((std::array{stars(0), stars(1), stars(2)}), ElementsAre(1, 3, 0));

    const Elements begun = row(0).at("status_progress/progress_bar"),
                   unknown = row(3).at("status_progress/progress_bar");
    EXPECT_EQ(begun.text("progress_label").text(), "5/25");
    // A full bar is 428 wide, and 5 of 25 is a fifth of it: 85.6.
    EXPECT_NEAR(begun["progress"].width(), 428 / 5.0, 0.01);
    EXPECT_EQ(unknown.text("progress_label").text(), "0/0");
    EXPECT_EQ(unknown["progress"].width(), 0);
    EXPECT_EQ(row(3).text("desription").text(), "");
    EXPECT_EQ(row(3).text("status_progress/level_box/lavel_label").text(), "0");
    EXPECT_EQ(row(3).text("status_progress/gems_box/gems_label").text(), "0");
    const Elements reached = row(2).at("status_progress/progress_bar");
    EXPECT_THAT(reached.text("progress_label").text(), testing::StartsWith("14/"));
    EXPECT_EQ(reached["progress"].width(), 0) << "a target that is reached shows no bar";
    // Seven rows have six gaps of 7 between them and none after the last.
    EXPECT_EQ(box().contentHeight(), 7 * row(0).root().height() + 6 * 7);
    look(player, "states");
}

TEST_F(Achievements, RowsWaitInThePoolWhileTheListIsShortAndOnlyAnOpenWindowRedraws) {
    AchievementRecordMap& records = player.get<AchievementRecordMap>();
    const RecordList<AchievementRecord> all = records.collection();
    const auto shown = [&] {
        // Plain pointers are enough, as they are compared for identity and not followed.
        std::vector<const DisplayObject*> rows;
        for (const Ref<DisplayObject>& child : box().children())
            rows.push_back(child.get());
        return rows;
    };
    // Carries no items: it is there to make an open window draw again from the records parsed just
    // before.
    const auto announce = [&] { player.receive(R"({"userAchievements": {"items": []}})"); };
    const std::vector<const DisplayObject*> first = shown();
    ASSERT_GT(first.size(), 2u);

    records.parse(RecordList<AchievementRecord>(all.begin(), all.begin() + 2));
    announce();
    EXPECT_THAT(shown(), ElementsAre(first[0], first[1]));
    EXPECT_EQ(box().contentHeight(), 2 * row(0).root().height() + 7);

    records.parse(all);
    announce();
    EXPECT_EQ(shown(), first) << "the rows come back from the pool";

    // Held by reference so that its children can still be counted after the window has closed.
    const SpriteBox& kept = box();
    player.pressBack();
    player.play(1);
    // One record against a box that still holds the full set: a redraw would show as a child count
    // of 1.
    records.parse(RecordList<AchievementRecord>(all.begin(), all.begin() + 1));
    announce();
    EXPECT_EQ(kept.numChildren(), int(first.size())) << "a closed window draws nothing";
    player.tap("achieveButton");
    player.waitForWindow(WindowId::ACHIEVE);
    EXPECT_THAT(shown(), ElementsAre(first[0]));
}

}
}
