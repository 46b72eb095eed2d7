#include "game/view/windows/info/InfoProperties.h"

#include "game/records/CardRecord.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/info/PropertyValidator.h"

namespace game::view {

namespace {

constexpr double COLUMN_GAP = 50, ROW_GAP = 22, GAIN_GAP = 5;

std::vector<Ref<CardIcon>> byPosition(const CardRecord& card) {
    std::vector<Ref<CardIcon>> sorted(card.icons.begin(), card.icons.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->position < b->position; });
    return sorted;
}

}

InfoProperty::InfoProperty(Elements row) : ui_(std::move(row)), valueRoom_(ui_["value"].width()) {}

void InfoProperty::update(const CardIcon& property, const PropertyText& text) const {
    ui_.show({});
    ui_.bind("title", property.name);
    ui_.show("icon", ui_.setTexture("icon", property.icon));
    TextLabel& value = ui_.setText("value", text.value);
    hugText(value, valueRoom_);

    ui_.show("addValue", text.gain > 0);
    ui_.show("backgroundUpgrade", text.gain > 0);
    ui_.setText("addValue", " +" + std::to_string(text.gain)).setX(value.x() + value.width() + GAIN_GAP);
}

InfoProperties::InfoProperties(const Elements& grid) : grid_(grid) {
    for (const Ref<DisplayObject>& row : grid.root().children())
        slots_.emplace_back(Elements(row.as<Container>(), grid.kit()));

    const DisplayObject& first = grid.root().getChildAt(0);
    FlowLayoutSupport flow(first.width(), first.height(), COLUMN_GAP);
    flow.vGap = ROW_GAP;
    flow.validate(grid.box({}));
}

double InfoProperties::update(const CardRecord& card, int level, bool showGains) const {
    size_t filled = 0;
    for (const Ref<CardIcon>& property : byPosition(card)) {
        if (filled == std::min(MAX_PROPERTIES, slots_.size())) break;
        const PropertyValidator* validator = findPropertyValidator(property->name);
        if (!validator) continue;
        PropertyText text = (*validator)(card, level, grid_.kit().localization());
        if (!showGains) text.gain = 0;
        slots_[filled++].update(*property, text);
    }
    for (size_t unused = filled; unused < slots_.size(); ++unused)
        slots_[unused].hide();
    return filled == 0 ? 0 : grid_.root().getChildAt(int(filled) - 1).bounds().bottom();
}

}
