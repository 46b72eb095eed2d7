/*
 * Fills a fixed grid of rows with the properties that a card's record lists. The constructor wraps
 * each child of the grid as a slot and lays the grid out once. Each update sorts the record's
 * icons, finds the formatter for each name, and lets it write into the next free slot; leftover
 * slots are hidden.
 */
#include "game/view/windows/info/InfoProperties.h"

#include "game/records/CardRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/utils/LayoutSupport.h"
#include "stage/display/TextureBoxes.h"

namespace game::view {

namespace {

constexpr double COLUMN_GAP = 50, ROW_GAP = 22, GAIN_GAP = 5;

// Sorts a copy, so the record keeps its own order. The sort is stable: entries with equal
// positions stay in the record's order.
std::vector<Ref<CardIcon>> byPosition(const CardRecord& record) {
    std::vector<Ref<CardIcon>> sorted(record.icons.begin(), record.icons.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->position < b->position; });
    return sorted;
}

}

InfoProperty::InfoProperty(Elements row) : ui_(std::move(row)) {}

void InfoProperty::update(const std::string& title, const std::string& value, const Ref<Texture>& icon,
                          const std::optional<std::string>& gain) const {
    // An earlier update may have hidden the whole row, so it is shown again first.
    ui_.show({});
    ui_.setText("title", title);
    const TextLabel& shown = ui_.setText("value", value);
    ui_.show("addValue", gain.has_value());
    ui_.show("backgroundUpgrade", gain.has_value());
    // The gain starts right after the value, so the value's text must be set before its width is
    // read. With x 40 and width 30, the gain starts at 40 + 30 + 5 = 75.
    if (gain) ui_.setText("addValue", *gain).setX(shown.x() + shown.width() + GAIN_GAP);
    if (icon) ui_.get<stage::display::TextureBox>("icon").setTexture(icon);
}

InfoProperties::InfoProperties(ITextureProvider& textures, ILocalizeProvider& texts, const Elements& grid,
                               CardUpgradeRecordMap& upgrades)
    : validators_(makePropertyValidators(textures, texts)), upgrades_(upgrades) {
    for (const Ref<DisplayObject>& row : grid.root().children())
        slots_.emplace_back(Elements(row.as<Container>(), grid.kit()));

    // The first row's size stands for every cell, so the grid needs at least one child.
    const DisplayObject& first = grid.root().getChildAt(0);
    FlowLayoutSupport flow(first.width(), first.height(), COLUMN_GAP);
    flow.vGap = ROW_GAP;
    flow.validate(grid.box({}));
}

void InfoProperties::update(const Card& card, const CardRecord& record, const CardUpgradeRecordMap& upgrades,
                            bool upgradeAvailable) {
    size_t filled = 0;
    for (const Ref<CardIcon>& entry : byPosition(record)) {
        // The smaller limit wins: 12 slots still give 10 rows, and 6 slots give 6.
        if (filled == std::min(MAX_PROPERTIES, slots_.size())) break;
        const auto found = validators_.find(entry->name);
        // A key of no formatter takes no row.
        if (found == validators_.end()) continue;
        RowValidator& validator = *found->second;
        // Formatters are shared between updates, so name and icon must be set just before the call
        // that reads them.
        validator.name = entry->name;
        validator.icon = entry->icon;
        validator.update(card, record, slots_[filled++], upgrades, upgradeAvailable);
    }
    for (size_t unused = filled; unused < slots_.size(); ++unused)
        slots_[unused].hide();
}

}
