/*
 * Fills and places the caption over a card's ghost. On initialisation it writes the name and
 * level, lets the caption follow the ghost, and starts to listen for elixir. Each ADD event of the
 * bottom player then compares the elixir at hand with the cost again, and the elixir row shows
 * only while it falls short.
 */
#include "game/locations/components/TitleComponent.h"

#include "game/Texts.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationGhost.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/Elements.h"
#include "game/view/utils/LayoutSupport.h"
#include "stage/display/SpriteBox.h"
#include "stage/text/TextLabel.h"

namespace game::locations {

namespace {

// Canvas y grows downwards, so the negative value lifts the caption.
constexpr Point ABOVE_THE_GHOST{0, -200};
constexpr double ELIXIR_GAP = 10;

}

void TitleComponent::describe(Describe<TitleComponent>& type) {
    type.base<LocationObjectComponent>()
        .inject("location", &TitleComponent::location_)
        .inject("builder", &TitleComponent::builder_)
        .inject("localizer", &TitleComponent::localizer_)
        .inject("elixirManager", &TitleComponent::elixirManager_);
}

void TitleComponent::initialize() {
    const LocationCard& ghost = locationCard();
    if (!caption_) caption_ = builder_->createByLayout(LayoutEmbeds::OBJECT_TITLE);
    const Elements ui(caption_);
    ui.text("title/title").setText(localizer_->localize(ghost.cardInfo().name));
    ui.text("title/level").setText(formatString("{0} {1}", localizer_->localize(Texts::LVL_SHORT), ghost.level()));
    follow(caption_, ghost.layerProvider().ui(), ABOVE_THE_GHOST);
    listen(*elixirManager_, ElixirEvent::ADD, {this, &TitleComponent::onElixir});
    // The listener hears only of later gains, so the row is set once for the elixir that the
    // player has now.
    showElixir();
}

void TitleComponent::onElixir(const ElixirEvent& event) {
    // Elixir is reported for other owners too, and theirs must not redraw this row.
    if (event.ownerId() == location_->bottomPlayerId()) showElixir();
}

/// The cost is what the hand asks for the card that is played, which for a mirror is one point more than the card it
/// puts down: the caption would otherwise vanish while the card still cannot be paid for.
void TitleComponent::showElixir() {
    const int player = location_->bottomPlayerId();
    const int have = elixirManager_->getElixir(player);
    // The cast binds the caption to ghosts, since only they have the target card whose cost is
    // asked for.
    const int need = elixirManager_->getNeedElixirByCard(player, cast<LocationGhost>(locationObject()).targetCard());

    const Elements ui(caption_);
    SpriteBox& row = ui.box("elixir");
    // With 3 of 5 the row reads "3/5"; at 5 of 5 it is hidden.
    row.setVisible(have < need);
    ui.text("elixir/value").setText(formatString("{0}/{1}", have, need));
    // Comes after the text is set, because the width of the value changes with its digits and the
    // row is centred by its contents.
    HorizontalLayoutSupport(ELIXIR_GAP, AlignLayout::CENTER, AlignLayout::NONE).validate(row);
}

}
