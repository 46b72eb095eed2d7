/*
 * Builds the layout of the clan creation page and turns its buttons into events. One table pairs
 * each button's path with its event and options, and a single loop wires them all, so a new button
 * needs just a new row.
 */
#include "game/view/screens/main/ui/clans/clanCreate/ClanCreateView.h"

#include "game/view/clans/ClanSettingsForm.h"

namespace game::view {

void ClanCreateView::describe(Describe<ClanCreateView>& type) {
    type.base<EventDispatcher>().inject("kit", &ClanCreateView::kit_);
}

void ClanCreateView::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_CREATE);
    // The two points buttons repeat, as their range is stepped through; the others act once per
    // click.
    const ButtonOptions onClick{.countDrags = true, .glow = true},
        repeating{.repeatEvery = CLAN_POINTS_REPEAT_SECONDS, .glow = true};
    const std::tuple<Elements::Path, std::string_view, const ButtonOptions*> buttons[] = {
        {"selectBadgeBox/buttonBox", ON_SELECT_BADGE_BUTTON, &onClick},
        {"clanTypeBox/countBox/buttonLeft", ON_CLAN_TYPE_BUTTON_LEFT, &onClick},
        {"clanTypeBox/countBox/buttonRight", ON_CLAN_TYPE_BUTTON_RIGHT, &onClick},
        {"clanPointsBox/countBox/buttonLeft", ON_CLAN_POINTS_BUTTON_LEFT, &repeating},
        {"clanPointsBox/countBox/buttonRight", ON_CLAN_POINTS_BUTTON_RIGHT, &repeating},
        {"selectLocationBox/buttonBox", ON_SELECT_LOCATION_BUTTON, &onClick},
        {"createButton", ON_CREATE_BUTTON, &onClick},
    };
    const Elements box = headerBox();
    // The event's name is captured by value, because the table is gone once initialize returns and
    // the handlers live on.
    for (const auto& [path, event, options] : buttons)
        box.button(path, {this, [this, event = event] { dispatchEventWith(event); }}, *options);
}

}
