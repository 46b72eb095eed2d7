/*
 * Registers the fields of the row records and the base of the two grids; the other tables get
 * their description from the `CSVTable` template.
 */
#include "game/csv/CSVMaps.h"

namespace game::csv {

// Each list has an order of its own, apart from the struct's: `explosion` is declared right after
// `name` but listed after `shake`.
DESCRIBE_RECORD(SpellCSV, id, name, showRadius, atTarget, shake, explosion, disposeDelay, ballistics)
DESCRIBE_RECORD(CardCSV, id, name, attackEffect)
DESCRIBE_RECORD(CardSoundCSV, id, name, attack, landing, die, hit, call, fly, move, destoryShield, jump, elixir)
DESCRIBE_RECORD(BulletCSV, name, ballistics, rotate, disposeDelay, explosion, scaleStart, scale, scaleEnd, soundHit)
DESCRIBE_RECORD(ArrowCSV, name, x, y)
DESCRIBE_RECORD(ChestSoundCSV, chestType, select, open)

void MapCsvMap::describe(Describe<MapCsvMap>& type) {
    type.base<CSVGrid>();
}

void MapTowerCsvMap::describe(Describe<MapTowerCsvMap>& type) {
    type.base<CSVGrid>();
}

}
