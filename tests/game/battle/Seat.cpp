/*
 * Answers questions about one client's battle by asking its managers, and turns slots and board
 * pixels into window points for the finger to press, move and lift.
 */
#include "game/battle/Seat.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "stage/display/Container.h"

namespace tests {

int Seat::userId() const {
    return player->get<game::UserManager>().id;
}

bool Seat::showsResults() const {
    return player->get<game::WindowsManager>().isOpen(game::WindowId::FIGHT_END);
}

std::string Seat::screen() const {
    return std::string(player->get<game::ScreenManager>().activeScreenID());
}

Point Seat::onSlot(int slot) const {
    return hand().card(slot).display().getBounds(nullptr).center();
}

Point Seat::onCanvas(Point pixel) const {
    return layers().objects().localToGlobal(pixel);
}

void Seat::drag(int slot, Point to) const {
    const Point from = onSlot(slot);
    player->press(from.x, from.y);
    // A short move upwards comes first, so that the drag begins near the card before the finger
    // jumps to its target.
    player->moveTo(from.x, from.y - 20);
    player->moveTo(to.x, to.y);
}

void Seat::drop(int slot, Point to) const {
    drag(slot, to);
    player->lift(to.x, to.y);
}

}
