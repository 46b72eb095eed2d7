/*
 * Defines the constants for the kinds of display element and registers them by name.
 */
#include "game/locations/animations/DescriptionType.h"

namespace game::locations {

const DescriptionType DescriptionType::IMAGE(0);
const DescriptionType DescriptionType::CLIP(1);
const DescriptionType DescriptionType::STATE(2);
const DescriptionType DescriptionType::PARTICLE(3);
const DescriptionType DescriptionType::UI(4);
const DescriptionType DescriptionType::SPARTICLE(5);

// A new kind needs its declaration, a definition with an unused number, and an entry here.
void DescriptionType::describe(Describe<DescriptionType>& type) {
    type.base<Enum>()
        .constant("IMAGE", &IMAGE)
        .constant("CLIP", &CLIP)
        .constant("STATE", &STATE)
        .constant("PARTICLE", &PARTICLE)
        .constant("UI", &UI)
        .constant("SPARTICLE", &SPARTICLE);
}

}
