/*
 * Gives tests short ways into one client's battle, to read its state and to touch it in window
 * pixels. Everything goes through player, which has to be set before the first call. The battle's
 * parts are looked up anew at each call, so the seat can go on to another fight, whereas a
 * reference taken from it belongs to the battle it came from.
 */
#pragma once

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/locations/support/LocationConverter.h"
#include "journeys/support/Journey.h"

namespace tests {

using namespace game::locations;
using stage::Point;

/// One client's view of its battle, and its user's fingers.
struct Seat {
    Player* player = nullptr;

    int userId() const;
    ILocationModel& model() const { return player->get<ILocationModel>(); }
    Location& location() const { return *Ref<Location>(model().location()); }
    template <class T>
    T& get() const {
        return location().get<T>();
    }

    LocationFightManager& clock() const { return get<LocationFightManager>(); }
    LocationLayerProvider& layers() const { return get<LocationLayerProvider>(); }
    IBattleHand& hand() const { return cast<IBattleHand>(get<IBaseBattleScreenMediator>().target()); }
    DeckQueue& deck() const { return *get<LocationDeckManager>().getUserDeck(); }
    int elixir() const { return get<LocationFightElixirManager>().getElixir(userId()); }
    const std::vector<Ref<LocationGhost>>& ghosts() const { return get<LocationBuildManager>().collection(); }
    bool showsResults() const;
    std::string screen() const;

    // In the window's pixels.
    Point onSlot(int slot) const;
    Point onCanvas(Point pixel) const;
    Point onCell(Point position) const { return onCanvas(location().converter().globalToPixel(position)); }

    void tap(Point point) const { player->tap(point.x, point.y); }
    /// Takes a card from the hand to that point of the window, and keeps the finger down.
    void drag(int slot, Point to) const;
    void drop(int slot, Point to) const;
};

// FieldsAre takes the point apart by structured binding, so it fits a type of exactly two fields.
// The tolerance leaves room for expected pixels written with four decimals.
inline auto isNear(Point point, double tolerance = 1e-4) {
    return testing::FieldsAre(testing::DoubleNear(point.x, tolerance), testing::DoubleNear(point.y, tolerance));
}

}
