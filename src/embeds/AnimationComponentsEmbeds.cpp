#include "embeds/AnimationComponentsEmbeds.h"

#include "game/locations/animations/Animation.h"
#include "game/locations/animations/components/AftermathComponents.h"
#include "game/locations/animations/components/ElixirAnimationComponent.h"
#include "game/locations/animations/components/MissileComponents.h"
#include "game/locations/animations/components/RayComponents.h"
#include "game/locations/animations/components/SpellAreaComponents.h"
#include "game/locations/animations/components/TrailComponents.h"
#include "game/locations/animations/components/TurretComponents.h"

namespace embeds {

void AnimationComponentsEmbeds::describe(Describe<AnimationComponentsEmbeds>& type) {
    using namespace game::locations;
    using Row = std::pair<const char*, const Class&>;

    const Row alike[] = {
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
        {"barrel_destruction", classOf<GoblinsBarrelDestructionAnimationComponent>()},
    };
    const Row bySide[] = {
        {"voodotower_1", classOf<TeslaAnimationComponent>()},    {"voodotower_2", classOf<InfernoAnimationComponent>()},
        {"cannon", classOf<CannonAnimationComponent>()},         {"pvo", classOf<PVOAnimationComponent>()},
        {"tower", classOf<TowerAnimationComponent>()},           {"elixir", classOf<ElixirAnimationComponent>()},
        {"kamikadze_1", classOf<KamikadzeAnimationComponent>()},
    };

    for (const auto& [source, component] : alike)
        type.constant(source, &component);
    for (const auto& [source, component] : bySide)
        for (const bool isBottom : {true, false})
            type.constant(SetupAnimation::getSourceName(isBottom, source).c_str(), &component);
}

}
