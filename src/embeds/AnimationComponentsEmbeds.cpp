/*
 * Maps animation names to component classes by registering one constant per table row, with the
 * animation's name as its name and the class as its value. No component is created here; a reader
 * of the constants gets the class itself. A class may serve several names, as the fireball and
 * sedna bullets do, and the two sides of a building share theirs.
 */
#include "embeds/AnimationComponentsEmbeds.h"

#include "game/locations/animations/components/AftermathComponents.h"
#include "game/locations/animations/components/ElixirAnimationComponent.h"
#include "game/locations/animations/components/MissileComponents.h"
#include "game/locations/animations/components/RayComponents.h"
#include "game/locations/animations/components/SpellAreaComponents.h"
#include "game/locations/animations/components/TrailComponents.h"
#include "game/locations/animations/components/TurretComponents.h"

namespace embeds {

// An animation gets its component through a row here, with the header of that component included
// above. The name has to be spelled as the animation's, side prefix included: "b_cannon" and
// "r_cannon" are separate entries, and a row for one does nothing for the other. Each name stands
// in one row only.
void AnimationComponentsEmbeds::describe(Describe<AnimationComponentsEmbeds>& type) {
    using namespace game::locations;
    using Row = std::pair<const char*, const Class&>;

    // In the order of the table that the animations are chosen from; each side of a building has a row of its own.
    const Row rows[] = {
        {"spell_rage", classOf<RageSpellAnimationComponent>()},
        {"spell_freeze", classOf<FreezeSpellAnimationComponent>()},
        {"spell_poison", classOf<PoisonSpellAnimationComponent>()},
        {"spell_fire_ball", classOf<FireBallAnimationComponent>()},
        {"spell_rocket", classOf<RocketAnimationComponent>()},
        {"spell_arrow", classOf<ArrowAnimationComponent>()},
        {"spell_goblins_barrel", classOf<GoblinsBarrelAnimationComponent>()},
        {"spell_lightning", classOf<LightningSpellAnimationComponent>()},
        {"spell_bomb", classOf<BombSpellAnimationComponent>()},
        {"shoot_fireball", classOf<SednaBulletAnimationComponent>()},
        {"sedna_bullet", classOf<SednaBulletAnimationComponent>()},
        {"dragon_bullet", classOf<DragonBulletAnimationComponent>()},
        {"arrows_effect", classOf<ArrowsEffectAnimationComponent>()},
        {"bullet_arrow", classOf<ArrowBulletAnimationComponent>()},
        {"mortira_bullet", classOf<BallisticBulletAnimationComponent>()},
        {"r_voodotower_1", classOf<TeslaAnimationComponent>()},
        {"b_voodotower_1", classOf<TeslaAnimationComponent>()},
        {"b_cannon", classOf<CannonAnimationComponent>()},
        {"r_cannon", classOf<CannonAnimationComponent>()},
        {"b_pvo", classOf<PVOAnimationComponent>()},
        {"r_pvo", classOf<PVOAnimationComponent>()},
        {"r_voodotower_2", classOf<InfernoAnimationComponent>()},
        {"b_voodotower_2", classOf<InfernoAnimationComponent>()},
        {"r_tower", classOf<TowerAnimationComponent>()},
        {"b_tower", classOf<TowerAnimationComponent>()},
        {"b_elixir", classOf<ElixirAnimationComponent>()},
        {"r_elixir", classOf<ElixirAnimationComponent>()},
        {"b_kamikadze_1", classOf<KamikadzeAnimationComponent>()},
        {"r_kamikadze_1", classOf<KamikadzeAnimationComponent>()},
        {"barrel_destruction", classOf<GoblinsBarrelDestructionAnimationComponent>()},
    };
    // The pair holds a reference, so the address taken is that of the class description and not of
    // something inside the local array, which is gone once this method ends. A pair that held the
    // class by value would leave the constants pointing at dead memory.
    for (const auto& [source, component] : rows)
        type.constant(source, &component);
}

}
