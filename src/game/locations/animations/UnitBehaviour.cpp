/*
 * Defines the behaviours of figures and buildings with the letters that begin their state names,
 * and registers them as constants.
 */
#include "game/locations/animations/UnitBehaviour.h"

namespace game::locations {

const UnitBehaviour UnitBehaviour::WALK{"walk", "w"};
const UnitBehaviour UnitBehaviour::IDLE{"idle", "i"};
const UnitBehaviour UnitBehaviour::ATTACK{"attack", "a"};
// The third argument makes a rush ignore "w": needChange(WALK) is false while it is in force.
const UnitBehaviour UnitBehaviour::RUSH{"rush", "r", "w"};

// Has the same letter as the figures' idle, so needChange() sees no difference between the two.
const UnitBehaviour BuildingBehaviour::IDLE{"idle", "i"};
const UnitBehaviour BuildingBehaviour::ATTACK{"attack", "a"};

void UnitBehaviour::describe(Describe<UnitBehaviour>& type) {
    type.base<NameEnum>()
        .constant("WALK", &WALK)
        .constant("IDLE", &IDLE)
        .constant("ATTACK", &ATTACK)
        .constant("RUSH", &RUSH);
}

void BuildingBehaviour::describe(Describe<BuildingBehaviour>& type) {
    type.base<UnitBehaviour>().constant("IDLE", &IDLE).constant("ATTACK", &ATTACK);
}

}
