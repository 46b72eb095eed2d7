/*
 * Opens the deck page in its constructor, so a test body starts with the page already shown. Its
 * helpers look tiles up by place at each call, so the same index can name another card once a deck
 * or the collection has changed.
 */
#pragma once

#include "game/managers/cards/CardManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/CardRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/deck/DeckSections.h"
#include "journeys/support/WindowJourney.h"

namespace tests {

/// A veteran on the deck page.
class DeckJourney : public WindowJourney {
protected:
    explicit DeckJourney(std::string subject) : WindowJourney(std::move(subject)) {
        player.tap("tabBar/deck");
        player.play(1.5);
    }

    DeckMediator& page() const { return *player.get<ViewContext>().load<DeckMediator>(); }
    // Nothing checks `slot`: it must be below the number of cards now shown, which is less than
    // eight for a deck with gaps.
    CardView& deckTile(int slot) const { return *page().header().cards().begin()[slot]; }
    CardView& collectionTile(int index) const { return *page().opened().cards().begin()[index]; }

    /// Taps the tile, and then that button of its menu.
    void choose(const CardView& tile, const std::string& button) {
        // The tap may start a scroll of up to 1 s, so the button is tapped after the list has come
        // to rest.
        player.tap(tile.contentView());
        player.play(1.1);
        player.tap("deck/selection/buttons/" + button);
    }

    CardManager& cards = player.get<CardManager>();
    DeckManager& decks = player.get<DeckManager>();
    ItemManager& purse = player.get<ItemManager>();
};

}
