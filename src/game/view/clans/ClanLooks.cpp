/*
 * Fills in the emblem, count, place and rating change that several lists share. The place and
 * rating helpers switch elements off as well as on, so a row can be refilled for another entry.
 */
#include "game/view/clans/ClanLooks.h"

#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr std::array MEDALS{"first", "second", "third"};

}

void showEmblem(const Elements& ui, Elements::Path path, std::string_view icon) {
    ui.setTexture(path, icon, DEFAULT_EMBLEM);
}

std::string outOf(int count, int limit) {
    return std::to_string(count) + "/" + std::to_string(limit);
}

void showPlace(const Elements& row, int position, std::optional<bool> isOwn, bool numberEverywhere) {
    int place = 0;
    for (const char* medal : MEDALS)
        row.show(medal, position == ++place);
    // The loop leaves `place` at 3, the number of medals. Position 2 therefore shows only its
    // medal, while 4 or 0 shows the number.
    row.setText("position", std::to_string(position) + ".")
        .setVisible(numberEverywhere || position < 1 || position > place);
    if (!isOwn) return;
    row.show("selection", *isOwn);
    row.show("background", !*isOwn);
}

void showRatingChange(const Elements& row, int change) {
    // Widened before `abs`, since the lowest int has no positive counterpart.
    row.setText("ratingChange", std::abs(double(change))).setVisible(change != 0);
    row.show("arrowUp", change > 0);
    row.show("arrowDown", change < 0);
    row.show("ratingEqually", change == 0);
}

}
