/*
 * Checks what a battle looks like as time passes, by reading layers, clips, alphas and positions
 * from the display tree. One fixture mostly puts actors and effects straight into the client's
 * location, drives their animations by hand and steps the time; the other deploys cards through
 * the skirmish and waits until something of them is drawn. Both build on the same staged fight and
 * share its player, skirmish and location. Many expectations hold only at one moment, so changing
 * the length of a run also moves what the lines after it see.
 */
#include "common/system/ClassType.h"
#include "common/system/errors/Errors.h"
#include "embeds/AnimationComponentsEmbeds.h"
#include "embeds/Catalogues.h"
#include "extensions/particles/SParticleSystem.h"
#include "game/csv/CSVMaps.h"
#include "game/locations/LocationModel.h"
#include "game/locations/animations/AnimationProvider.h"
#include "game/locations/animations/LayerFactory.h"
#include "game/locations/animations/StateImageClip.h"
#include "game/locations/animations/UnitAnimation.h"
#include "game/locations/animations/components/RayComponents.h"
#include "game/locations/animations/components/SpellAreaComponents.h"
#include "game/locations/animations/effects/DamageEffectComponent.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/fights/shots/LocationMissile.h"
#include "game/locations/fights/shots/LocationShot.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/mediators/LocationEffect.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/utils/Math2.h"
#include "journeys/support/StagedFight.h"
#include "stage/display/FrameClip.h"
#include "stage/particles/ImageParticles.h"
#include "stage/particles/ParticleProject.h"
#include "support/TestLog.h"

namespace {

using namespace game;
using testing::UnorderedElementsAre;

// For scales, alphas, tints, angles and pixel bounds; recoils and fades use a looser 0.01 of their
// own.
constexpr double NEAR = 1e-3;

/// Actors that are put straight into the client's battle, and that no server moves.
class Components : public tests::StagedFight {
protected:
    void SetUp() override { stageFight(); }

    // An unknown source throws, so a misspelt card fails the test at once.
    const CardRecord& record(std::string_view source) const {
        for (const auto& card : player->get<CardRecordMap>().collection())
            if (card->source == source) return *card;
        throw std::invalid_argument("no such card");
    }

    // Adds the actor as if the server had announced it. Cells become hundredths, so {9, 20} is
    // sent as {900, 2000}, and the actor starts at level 1 with full health.
    template <class Actor = LocationCard>
    Actor& put(std::string_view source, int side, Point cells) {
        FightActor actor;
        // Ids run from 1001 upwards within a test, which leaves 4242 free as a target that does
        // not exist.
        actor.objectId = ++lastId_;
        actor.ownerId = side == BOTTOM ? location().bottomPlayerId() : location().topPlayerId();
        actor.id = record(source).id;
        actor.level = 1;
        actor.coords = cells * 100;
        actor.hp = actor.maxHp = 100;
        return cast<Actor>(*Ref(location().get<LocationActorManager>().add(actor)));
    }

    /// An object with that look and nothing else, for the test to fly by hand.
    LocationObject& bare(const std::string& source, bool isBottom = true) {
        // The effect manager appends what it plays, so the new object is the last of its
        // collection.
        auto& effects = location().get<LocationEffectManager>();
        effects.play(source, {9, 16}, isBottom);
        return *effects.collection().back();
    }

    // The id tells apart layers of the same name, as with the "top" of a turret.
    static LayerViewer& layer(const LocationObject& object, std::string_view name, std::string_view id = {}) {
        return *Ref(cast<LayeredAnimationComponent>(*object.animation().component()).getLayer(name, id));
    }

    template <class T = DisplayObject>
    static T& element(const LocationObject& object, std::string_view layerName, std::string_view name) {
        return cast<T>(*Ref(layer(object, layerName).getElement(name)));
    }

    /// The clip that the object's figure, or its turret, is showing.
    static FrameClip& shown(const LocationObject& object) {
        // The shadow is passed over because it has states of its own and would otherwise be taken
        // for the figure.
        for (const Ref<LayerViewer>& each : object.animation().component()->layers())
            if (each->layerName() != LocationLayer::SHADOW && !each->states().empty())
                return *each->states()[0]->current();
        throw std::invalid_argument("it has no states");
    }

    /// How often that sound has been started.
    static long timesPlayed(const std::string& sound) {
        // The bracket and the space before the name keep a longer name with the same ending from
        // being counted.
        return std::count_if(tests::logLines().begin(), tests::logLines().end(),
                             [&](const std::string& line) { return line.ends_with("] " + sound); });
    }

private:
    int lastId_ = 1000;
};

// Builds each entry of the five catalogues. A layer must have a name that the location knows, and
// neither a plain clip nor a clip among its states may be without frames.
TEST_F(Components, EveryShippedDescriptionBuildsAndNoClipIsEmpty) {
    int count = 0;
    for (const Class* catalogue :
         {&classOf<AnimationEmbeds>(), &classOf<UnitAnimationEmbeds>(), &classOf<BuildingAnimationEmbeds>(),
          &classOf<SpellAnimationEmbeds>(), &classOf<EffectAnimationEmbeds>()})
        for (const CatalogueEntry& entry : entriesOf(*catalogue)) {
            const LayerSet layers = player->get<LayerFactory>().getLayers(entry.name);
            // An entry may have no layers at all; it is just not counted. Adding or removing a
            // description that has some changes the total expected below.
            count += !layers.empty();
            for (const Ref<LayerViewer>& each : layers) {
                EXPECT_NO_THROW(location().get<LocationLayerProvider>().getLayer(each->layerName())) << entry.name;
                for (const FrameClip* clip : each->clips())
                    EXPECT_GT(clip->numFrames(), 0) << entry.name;
                for (const StateImageClip* states : each->states())
                    for (const Ref<DisplayObject>& clip : states->children())
                        EXPECT_GT(cast<FrameClip>(*clip).numFrames(), 0) << entry.name << " " << clip->name();
            }
        }
    EXPECT_EQ(count, 120);
}

// Deploys the cards on alternating sides, then disposes of the location while the fight is still
// going on, so that whatever a component forgets to take off the stage is left in one of the four
// layers.
TEST_F(Components, AFightOfEveryCardLeavesNothingBehind) {
    // A missile plays the cells of its card's row as they stand, and the sound service logs an empty one.
    const tests::ExpectedError emptySound("[SoundController][play] invalid sound id: , ", true);
    // Taken before the location is disposed of, since its layers are counted again afterwards.
    const auto& layers = location().get<LocationLayerProvider>();
    int count = 0;
    for (const auto& card : player->get<CardRecordMap>().collection()) {
        if (card->vantorTowerType != 0 || card->source == "mirror") continue;
        const int side = ++count % 2;
        // Units stand 2 to 6 cells from the river on their own half; the -3 puts a spell three
        // cells into the other half. For the bottom side that is row 13, for the top side row 19.
        const double fromRiver = card->actorType == ActorType::SPELL ? -3 : 2 + count % 5;
        // The product is taken before the remainder, so the columns stay between 2 and 15: the
        // first card gets 5, the fifth gets 3.
        skirmish->deploy(card->source, side, 2 + count * 3 % 14, 16 + (side == TOP ? -fromRiver : fromRiver));
        run(0.15);
    }
    for (int moment = 0; moment < 4; ++moment) {
        run(0.7);
        player->screenshot("every-card-" + std::to_string(moment));
    }
    // Shows that there was something to clean up; otherwise the zeros below would prove nothing.
    EXPECT_GT(layers.objects().numChildren(), 30);

    player->get<ILocationModel>().dispose();
    for (const Container* layer : {&layers.shadow(), &layers.objects(), &layers.air(), &layers.ui()})
        EXPECT_EQ(layer->numChildren(), 0) << layer->name();
}

TEST_F(Components, AreChosenByNameThenByTypeThenByDefault) {
    const AnimationFactory factory(player->get<AnimationProvider>(), location().juggler());
    // A name is not matched by its ending: "b_tower" has a component of its own, while
    // "b_side_tower" and "r_main_tower" get the default. An unknown source gets the default too
    // and does not fail.
    for (const auto& [source, component] :
         std::map<std::string, std::string>{{"spell_freeze", "FreezeSpellAnimationComponent"},
                                            {"r_pvo", "PVOAnimationComponent"},
                                            {"b_tower", "TowerAnimationComponent"},
                                            {"b_side_tower", "DefaultAnimationComponent"},
                                            {"r_main_tower", "DefaultAnimationComponent"},
                                            {"bullet_arrow", "ArrowBulletAnimationComponent"},
                                            {"explosion_1", "DefaultEffectComponent"},
                                            {"fairy", "DefaultAnimationComponent"},
                                            {"b_shooter_4", "DefaultAnimationComponent"},
                                            {"b_bone_grote", "DefaultAnimationComponent"},
                                            {"unheard_of", "DefaultAnimationComponent"}})
        EXPECT_EQ(Class::of(*factory.instantiate(source)).name(), component) << source;
    const auto& rows =
        common::system::ClassType::getClassType(classOf<embeds::AnimationComponentsEmbeds>()).constants();
    // Asserted, because the rows read next must exist.
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.front()->name(), "spell_rage");
    EXPECT_EQ(rows[15]->name(), "r_voodotower_1") << "each row where the table has it";
    EXPECT_EQ(rows.back()->name(), "barrel_destruction");
    // Event stands for any class that is no animation component; mapping a name to it has to be
    // refused.
    EXPECT_THROW(player->get<AnimationProvider>().map("crab", classOf<Event>()),
                 common::system::errors::IllegalArgumentError);
}

TEST_F(Components, ASourceWithoutADescriptionIsDrawnFromItsTextures) {
    LocationObject& puff = bare("fx_smoke_1");
    const FrameClip& clip = *layer(puff, "objects").clips().at(0);
    EXPECT_EQ(clip.numFrames(), 8);
    EXPECT_TRUE(clip.loop());

    // With neither a description nor textures there are no layers, yet fading and pausing must
    // still work.
    LocationObject& nothing = bare("unheard_of");
    nothing.animation().setAlpha(0.5);
    nothing.animation().pause();
    EXPECT_TRUE(nothing.animation().component()->layers().empty());
}

TEST_F(Components, AUnitRushesUntilItIdlesAndIdlesAfterItsBlow) {
    auto& unit = put<LocationUnit>("hero_2", BOTTOM, {9, 20});
    UnitAnimation& animation = unit.animation();
    // The letter is the state and the number a direction in sixteenths of a turn. In the
    // expectations here 0 faces down the screen, 4 left, 8 up and 12 right, so a bottom unit
    // begins by facing the enemy.
    EXPECT_EQ(shown(unit).name(), "i8");

    animation.rush();
    // Walking does not end a rush, so the next clip is still an "r" one.
    animation.walk();
    animation.setDirection(5);
    EXPECT_EQ(shown(unit).name(), "r5");

    animation.attackSpeed(2);
    animation.attack(0, Point{12, 20});
    EXPECT_EQ(shown(unit).name(), "a12");
    run(0.2);
    // At twice the pace the swing lasts 0.3 s. Begun anew here, it would run until 0.5 s and still
    // be showing at 0.35 s, when the unit is expected to idle.
    animation.attack(0, Point{12, 20});
    EXPECT_GT(shown(unit).currentFrame(), 0) << "a second attack does not begin the swing again";
    run(0.15);
    EXPECT_EQ(shown(unit).name(), "i12") << "0.6 s at twice the pace";

    // The walking pace leaves an idle unit alone: it shows only once the unit walks, and from then
    // on a change applies at once, to the shadow as well.
    animation.walkSpeed(0.5);
    EXPECT_EQ(layer(unit, "objects").timeScale(), 1);
    animation.walk();
    EXPECT_EQ(layer(unit, "objects").timeScale(), 0.5);
    animation.walkSpeed(2);
    EXPECT_EQ(layer(unit, "shadow").timeScale(), 2);
}

// The first unit is given up in the worst state: hit, faded, paused in mid-landing and with a
// walking speed of 0. The second then gets the same layer and must show none of it.
TEST_F(Components, AUnitFromThePoolsCarriesNothingOver) {
    auto& first = put<LocationUnit>("fighter_1", BOTTOM, {9, 20});
    // Kept as a pointer, since the test is about the identity of the layer after its unit has
    // died.
    const LayerViewer* body = &layer(first, "objects");
    first.requireComponent<DamageEffectComponent>().apply(true);
    run(0.1);
    ASSERT_GT(body->scaleY(), 1) << "it is still landing";
    first.animation().walkSpeed(0);
    first.animation().walk();
    first.animation().setAlpha(0.5);
    first.animation().pause();
    location().get<LocationActorManager>().die(first.id());
    EXPECT_EQ(body->parent(), nullptr);

    auto& second = put<LocationUnit>("fighter_1", BOTTOM, {4, 20});
    // If the pool handed out another layer, the checks below would pass without testing anything.
    ASSERT_EQ(&layer(second, "objects"), body);
    second.animation().walk();
    // Long enough for the new unit's landing to end and for its walking clip to leave the first
    // frame.
    run(0.25);
    EXPECT_EQ(body->position(), second.positionPixel());
    EXPECT_EQ(body->scaleY(), 1) << "its own landing has settled";
    EXPECT_EQ(body->alpha(), 1);
    EXPECT_GT(shown(second).currentFrame(), 0);
    EXPECT_EQ(shown(second).colorTransform(), stage::Tint());
}

TEST_F(Components, AHitFlashesTheFigureInItsSidesColourButNotItsShadow) {
    // The bottom side flashes blue and the top side red; only the channels that differ between
    // them are compared.
    for (const auto& [side, peak] : {std::pair(BOTTOM, stage::Tint{1, 1, 2.5}), {TOP, stage::Tint{1.5, 1, 1}}}) {
        LocationCard& unit = put("fighter_1", side, {9, 20});
        unit.requireComponent<DamageEffectComponent>().apply(unit.isBottom());
        run(0.1);
        // The second hit falls into the flash of the first. The tint must still reach its normal
        // peak and not add up beyond it.
        unit.requireComponent<DamageEffectComponent>().apply(unit.isBottom());
        run(0.15);
        EXPECT_NEAR(shown(unit).colorTransform().red, peak.red, NEAR);
        EXPECT_NEAR(shown(unit).colorTransform().blue, peak.blue, NEAR);
        EXPECT_EQ(layer(unit, "shadow").states()[0]->current()->colorTransform(), stage::Tint());

        run(0.17);
        EXPECT_EQ(shown(unit).colorTransform(), stage::Tint());
        // The component has to take itself off the unit when the flash is over, not just reset the
        // tint.
        EXPECT_EQ(unit.getComponent<DamageEffectComponent>(), nullptr);
    }
}

TEST_F(Components, ACannonAimsExactlyWhileATowersGunnerHoldsItsDirection) {
    // A top turret begins facing down the screen, a bottom one facing up.
    EXPECT_EQ(shown(put("cannon", TOP, {9, 10})).name(), "a0");
    LocationCard &cannon = put("cannon", BOTTOM, {9, 20}), &tower = put("tower", BOTTOM, {9, 20});
    EXPECT_EQ(shown(cannon).name(), "a8");
    EXPECT_EQ(shown(tower).name(), "i8");

    // The cosine of 110 degrees is -0.342 and the sine 0.940, which is subtracted because rows
    // grow downwards. The target is thus 20 degrees to the left of straight up.
    const Point at110Degrees{9 - 0.342, 20 - 0.940};
    cannon.animation().attack(0, at110Degrees);
    tower.animation().attack(0, at110Degrees);
    // A step is 22.5 degrees, so 20 degrees is nearest to one step from 8, which is 7. The tower's
    // gunner stays at 8 for so small a turn and goes to 4 only for a target straight to the left.
    EXPECT_EQ(shown(cannon).name(), "a7");
    EXPECT_EQ(shown(tower).name(), "a8");
    run(0.7);
    EXPECT_EQ(shown(tower).name(), "i8");

    // A new attack speed waits for the next attack: the time scale is still 1 here and becomes 2
    // only when the tower attacks again.
    tower.animation().attackSpeed(2);
    EXPECT_EQ(tower.animation().component()->timeScale(), 1);
    tower.animation().attack(0, Point{3, 20});
    EXPECT_EQ(shown(tower).name(), "a4");
    EXPECT_EQ(tower.animation().component()->timeScale(), 2);
}

TEST_F(Components, ABarrelKicksBackHalfASecondAfterTheAttack) {
    using Moments = std::vector<std::pair<double, double>>;
    // Each pair is a time since the attack and how far back the barrel is then. Nothing moves for
    // the first 0.5 s; the cannon is fully back at 0.6 s, the other turret already at 0.55 s.
    for (const auto& [source, moments] : {std::pair("cannon", Moments{{0.5, 0}, {0.6, 20}, {1, 3.429}, {1.5, 0}}),
                                          {"pvo", Moments{{0.5, 0}, {0.55, 20}, {1, 0}}}}) {
        LocationCard& turret = put(source, BOTTOM, {9, 20});
        turret.animation().attack(0, Point{15, 20});
        double now = 0;
        for (const auto& [time, distance] : moments) {
            // The exchange gives the time of the moment before, so only the difference is run:
            // 0.5, then 0.1, 0.4 and 0.5 s for the cannon.
            run(time - std::exchange(now, time));
            // The barrel and its shadow have to move together.
            for (const char* name : {"objects", "shadow"})
                EXPECT_NEAR(layer(turret, name, "top").getElement("top")->x(), -distance, 0.01) << source << time;
        }
    }

    // A second attack in mid-recoil leaves the barrel where it is until its own recoil begins.
    LocationCard& cannon = put("cannon", BOTTOM, {9, 20});
    const auto kick = [&] { return -layer(cannon, "objects", "top").getElement("top")->x(); };
    cannon.animation().attack(0, Point{15, 20});
    run(0.6);
    cannon.animation().attack(0, Point{15, 20});
    // Now 1.05 s have passed. The second recoil is due 0.5 s after the attack at 0.6 s, so at 1.1
    // s; at 1.15 s it is half way through its 0.1 s stroke, which gives 10 of 20.
    run(0.45);
    EXPECT_NEAR(kick(), 20, 0.01);
    run(0.1);
    EXPECT_NEAR(kick(), 10, 0.01) << "half way back out";
    EXPECT_EQ(shown(cannon).name(), "a12");
}

TEST_F(Components, ARayReachesItsTargetForOneAttackInterval) {
    LocationCard& tesla = put("voodotower_1", BOTTOM, {9, 20});
    const LocationCard& enemy = put("fighter_1", TOP, {9, 24});
    const LayerViewer& ray = *cast<RayAnimationComponent>(*tesla.animation().component()).ray();
    EXPECT_EQ(ray.alpha(), 0);

    tesla.animation().attack(enemy.id());
    // A quarter turn points down the screen, to the enemy four rows below.
    EXPECT_NEAR(ray.rotation(), Math2::PI / 2, NEAR);
    // The ray begins 80 pixels above the foot of the tower and ends at the foot of its target.
    EXPECT_NEAR(ray.bounds().y, tesla.y() - 80, NEAR);
    EXPECT_NEAR(ray.bounds().bottom(), enemy.y(), NEAR);
    // The interval is in milliseconds. The ray is read 0.05 s before its end and 0.05 s after it.
    run(tesla.cardInfo().attackSpeed / 1000.0 - 0.05);
    EXPECT_EQ(ray.alpha(), 1);
    run(0.1);
    EXPECT_EQ(ray.alpha(), 0);

    const LocationCard& flyer = put("dragon_1", TOP, {9, 24});
    tesla.animation().attack(flyer.id());
    EXPECT_NEAR(ray.bounds().bottom(), flyer.y(), NEAR) << "it aims where the flyer stands, not at its height";
    // No actor has this id, so the ray to the flyer must go out at once and not stay on its old
    // target.
    tesla.animation().attack(4242);
    EXPECT_EQ(ray.alpha(), 0);
    // The ray has to leave the stage together with its tower.
    location().get<LocationActorManager>().die(tesla.id());
    EXPECT_EQ(ray.parent(), nullptr);
}

TEST_F(Components, ACollectorCountsRealTimeAndMakesUpForAPauseAPeriodAFrame) {
    const LocationCard& collector = put("elixir", BOTTOM, {9, 20});
    const double period = collector.cardInfo().elixirProduction / 1000.0;
    // Taken from the card's own row, so the test follows the table when the sound changes.
    const std::string soundId = player->get<CardSoundCSVMap>().getById(collector.cardId())->elixir;
    const auto sounded = [&soundId] { return timesPlayed(soundId); };
    EXPECT_EQ(shown(collector).name(), "0");
    run(period / 2);
    EXPECT_EQ(shown(collector).name(), "19");
    run(period / 2 + 0.05);
    EXPECT_EQ(sounded(), 1);
    // The first period has just ended. Half a period of real time at double speed is a whole one
    // for the collector, so a second sound is due.
    location().setTimeScale(2);
    run(period / 2);
    EXPECT_EQ(sounded(), 2) << "twice as fast";
}

TEST_F(Components, ACollectorMakesUpForAPauseOnePeriodAFrame) {
    const LocationCard& paused = put("elixir", TOP, {9, 10});
    const double period = paused.cardInfo().elixirProduction / 1000.0;
    const std::string soundId = player->get<CardSoundCSVMap>().getById(paused.cardId())->elixir;
    const auto sounded = [&soundId] { return timesPlayed(soundId); };
    run(period * 3 / 8);
    const std::string before = shown(paused).name();
    // Counted before the pause, so that only the periods made up afterwards are compared.
    const long heard = sounded();
    location().pause();
    // The step is in milliseconds, so 2.5 periods pass on top of the 0.375 already run, which
    // makes 2.875. The first frame takes one off and leaves 1.875, still more than a period; the
    // second leaves 0.875, which has a state to show again.
    player->step(2500 * period);
    location().resume();
    player->step();
    EXPECT_EQ(sounded(), heard + 1) << "one period is made up";
    EXPECT_EQ(shown(paused).name(), before) << "more than a period behind, it names no state";
    player->step();
    EXPECT_EQ(sounded(), heard + 2) << "and then another";
    EXPECT_EQ(shown(paused).name(), "34");
}

TEST_F(Components, AnAreaGrowsToItsRadiusAndShrinksBeforeItsEnd) {
    // The freeze comes twice, so that the same area is also checked after one like it has ended.
    for (const char* source : {"spell_rage", "spell_poison", "spell_freeze", "spell_freeze"}) {
        SCOPED_TRACE(source);
        auto& spell = put<LocationSpell>(source, BOTTOM, {9, 20});
        const LayerViewer& ground = layer(spell, "bottom");
        // The natural width is taken before the area grows. The radius goes from hundredths to
        // cells, so 300 would mean 3 cells and a full width of 6.
        const double naturalWidth = ground.localBounds().width, radius = spell.cardInfo().effectRadius / 100.0;
        EXPECT_EQ(ground.alpha(), 0);
        EXPECT_LT(ground.width(), 20);

        run(1);
        EXPECT_NEAR(ground.alpha(), 1, NEAR);
        EXPECT_NEAR(ground.scaleX() * naturalWidth, 2 * radius * LocationConstants::UNIT_WIDTH, 0.5);
        // The circle is flattened by the ratio of a cell's height to its width, as the ground is
        // seen at an angle.
        EXPECT_NEAR(ground.scaleY() / ground.scaleX(), LocationConstants::UNIT_ASPECT_RATION, NEAR);
        EXPECT_NEAR(ground.getElements()[0]->alpha(), 0.5, NEAR) << "its circle pulses";

        const stage::ImageParticles* weather = nullptr;
        if (source == std::string("spell_rage")) {
            EXPECT_NEAR(ground.getElement("spell_rage_targets")->rotation(), Math2::deg2rad(36), NEAR);
        } else {
            // Poison and freeze share this particle name; the rage spell has none and turns a ring
            // instead.
            weather = &element<stage::ImageParticles>(spell, "air", "spell_freeze_particle");
            EXPECT_FALSE(weather->particles().empty());
            // Only the ground grows with the radius; the particles keep their size.
            EXPECT_EQ(layer(spell, "air").scaleX(), 1);
        }

        // Runs to one second before the end. The particles must be gone by then, while the ground
        // goes on until it has shrunk and faded 0.05 s before the end.
        run(spell.remainingTime() - 1);
        EXPECT_TRUE(!weather || weather->particles().empty());
        run(0.95);
        EXPECT_NEAR(ground.alpha(), 0, NEAR);
        EXPECT_LT(ground.width(), 20);
        run(0.1);
        EXPECT_EQ(ground.parent(), nullptr);
    }
}

TEST_F(Components, ATrailIsEmittedAtTheShotAndStaysBehind) {
    LocationObject& rocket = bare("spell_rocket");
    rocket.setZ(120);
    const auto& flame = element<stage::ImageParticles>(rocket, "air", "spell_rocket");
    // The particles live in the coordinates of the location and not in those of the rocket, so
    // those already born do not follow it.
    EXPECT_EQ(flame.localToGlobal(), layer(rocket, "air").parent()->localToGlobal());
    EXPECT_EQ(flame.emitterX(), rocket.x());
    // Height lifts only the emitter in the air; the one of the shadow stays on the ground.
    EXPECT_EQ(flame.emitterY(), rocket.y() - 120);
    EXPECT_EQ(element<stage::ImageParticles>(rocket, "shadow", "spell_rocket").emitterY(), rocket.y());
    for (const Ref<LayerViewer>& each : rocket.animation().component()->layers())
        EXPECT_TRUE(each->isFlag(AnimationFlag::NOT_MOVE)) << "nothing but its trail, which stays where it was made";
    // Moving the rocket moves the place where new particles are born.
    rocket.setPositionFloat({10, 16});
    EXPECT_EQ(flame.emitterX(), rocket.x());
    run(0.1);
    // Pausing stops this trail from emitting, but what is already in the air may burn out.
    rocket.animation().pause();
    EXPECT_FALSE(flame.isEmitting());
    EXPECT_FALSE(flame.particles().empty());

    LocationObject& fireBall = bare("spell_fire_ball");
    fireBall.setZ(150);
    using Project = ::extensions::particles::SParticleSystem;
    const auto& fire = element<Project>(fireBall, "air", "spell_fire_ball_project");
    EXPECT_EQ(fire.emitterY(), fireBall.y() - 150);
    EXPECT_EQ(element<Project>(fireBall, "shadow", "spell_fire_ball_project").emitterY(), fireBall.y());
    fireBall.animation().pause();
    const auto flames = [&fire] { return fire.getProject()->findEmitter("spell_fire_ball_project")->particles(); };
    run(0.2);
    // Asserted, because the last particle is read next.
    ASSERT_FALSE(flames().empty());
    const double lastBorn = flames().back().age();
    run(0.1);
    // Without new births the youngest particle would have grown 0.1 s older; a lower age shows
    // that the paused fire still emits.
    EXPECT_LT(flames().back().age(), lastBorn) << "where it landed, it burns on";

    LocationObject &dragon = bare("dragon_bullet"), &sedna = bare("sedna_bullet");
    // One bullet's layer is moved to the object, while the other's stays at the origin.
    EXPECT_EQ(layer(dragon, "objects").y(), dragon.y());
    EXPECT_EQ(layer(sedna, "objects").y(), 0);
}

TEST_F(Components, ProjectilesTakeTheirShapeFromTheirProgress) {
    LocationObject& arrow = bare("bullet_arrow", false);
    const auto& shaft = cast<Image>(*layer(arrow, "objects").getElements()[0]);
    // The same arrow has another texture for each side.
    EXPECT_NE(shaft.texture(), cast<Image>(*layer(bare("bullet_arrow"), "objects").getElements()[0]).texture());
    EXPECT_NEAR(shaft.scaleY(), 0.2, NEAR);
    arrow.animation().ratio(0.5);
    // The path runs straight to the right and the turn expected is a quarter, so the unturned
    // picture points up.
    arrow.animation().fromTo({1, 1}, {5, 1});
    EXPECT_NEAR(shaft.scaleY(), 0.8, NEAR);
    EXPECT_NEAR(shaft.alpha(), 0.5, NEAR);
    EXPECT_NEAR(shaft.rotation(), Math2::PI / 2, NEAR);

    LocationObject& volley = bare("spell_arrow");
    volley.animation().ratio(0.5);
    const auto row = player->get<ArrowsCSVMap>().getBy("4");
    // At half way an arrow has covered half of the offset that its row gives.
    EXPECT_EQ(element(volley, "air", "4").position(), (Point{row->x / 2.0, row->y / 2.0}));
    EXPECT_NEAR(element(volley, "air", "4").alpha(), 1, NEAR);
    EXPECT_NEAR(element(volley, "shadow", "4").alpha(), 0.5, NEAR);

    LocationObject& barrel = bare("spell_goblins_barrel");
    barrel.animation().ratio(0.9);
    EXPECT_EQ(element<FrameClip>(barrel, "objects", "barrel").currentFrame(), 40);
    barrel.animation().ratio(1);
    EXPECT_NEAR(element(barrel, "shadow", "barrel").scale(), 0.4, NEAR);

    LocationObject& bomb = bare("spell_bomb");
    bomb.animation().ratio(0.5);
    for (const auto& [layerName, clipName] : {std::pair("shadow", "spell_bomb"), {"air", "bomb"}, {"air", "spark"}}) {
        SCOPED_TRACE(clipName);
        const auto& clip = element<FrameClip>(bomb, layerName, clipName);
        // Half way through, the clip shows its middle frame: of 9 frames, number 4.
        EXPECT_EQ(clip.currentFrame(), (clip.numFrames() - 1) / 2);
        EXPECT_NEAR(clip.scale(), 1, NEAR);
        // Compared as a string, since two char pointers would be compared by address.
        EXPECT_NEAR(clip.alpha(), layerName == std::string("shadow") ? 0.5 : 1, NEAR);
    }

    LocationObject& shell = bare("mortira_bullet");
    const auto bullet = player->get<BulletCSVMap>().getBy("mortira_bullet");
    EXPECT_NEAR(layer(shell, "objects").scale(), bullet->scaleStart, NEAR);
    shell.animation().ratio(0.5);
    // The size follows three values of the row: the start size at 0, the middle size at one half,
    // and the end size after that. The shadow's alpha at one half is the mean of start and end.
    EXPECT_NEAR(layer(shell, "objects").scale(), bullet->scale, NEAR);
    EXPECT_NEAR(layer(shell, "shadow").alpha(), (bullet->scaleStart + bullet->scaleEnd) / 2, NEAR);
}

TEST_F(Components, EffectsEndByThemselves) {
    const auto& effects = location().get<LocationEffectManager>().collection();
    // The second explosion comes from the pool, and must play its whole length again. The barrel's last clip ends at
    // 0.5 s, and its fade, running since the first one ended, counts that frame: 1 + (p - 1)^3 with p = 0.1 - 1/60.
    for (const auto& [source, lasts, faint] : {std::tuple("explosion_1", 0.5, 1.0),
                                               {"explosion_1", 0.5, 1.0},
                                               {"barrel_destruction", 1.5, 0.23},
                                               {"arrows_effect", 5, 0.1}}) {
        SCOPED_TRACE(source);
        const LocationObject& effect = bare(source);
        // Each effect is looked at 0.1 s before its end and again 0.02 s after it, so one that
        // ends too soon fails as well as one that stays.
        run(lasts - 0.1);
        // Asserted, because the effect is read next and must not have ended.
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_NEAR(effect.animation().component()->layers().back()->alpha(), faint, 0.01);
        run(0.12);
        EXPECT_TRUE(effects.empty());
    }
}

TEST_F(Components, LightningTakesItsThreeStrikesInTurnAndEndsWithEach) {
    std::vector<std::string> strikes;
    for (int i = 0; i < 4; ++i) {
        LocationObject& lightning = bare("spell_lightning");
        strikes.push_back(shown(lightning).name());
        // A paused strike must still run to its end, which comes between 0.95 and 1.02 s.
        lightning.animation().pause();
        run(0.95);
        EXPECT_FALSE(lightning.disposed());
        run(0.07);
        EXPECT_TRUE(lightning.disposed());
    }
    // The fourth strike repeats the first, which shows that the three come in a fixed round. Which
    // of them begins is left open, hence the comparison without order.
    EXPECT_EQ(strikes[3], strikes[0]);
    strikes.pop_back();
    EXPECT_THAT(strikes, UnorderedElementsAre("1", "2", "3"));
}

TEST_F(Components, AnAttackShowsTheEffectOfItsCardIfItHasOne) {
    auto& effects = location().get<LocationEffectManager>();
    const LocationCard &mortar = put("mortira", TOP, {4, 10}), &fighter = put("fighter_1", TOP, {9, 20});
    // Lets the arrival of the two cards pass, so that the count taken next changes only through
    // the attacks.
    run(1);
    const std::size_t before = effects.collection().size();
    effects.attack(fighter);
    EXPECT_EQ(effects.collection().size(), before) << "a card without an attack effect shows nothing";
    // Changes the row that the client itself reads, so the next attack meets a cell with nothing
    // but white space.
    player->get<CardCSVMap>().getByName("fighter_1")->attackEffect = " \t ";
    effects.attack(fighter);
    EXPECT_EQ(effects.collection().size(), before) << "nor one whose effect is blank";
    effects.attack(mortar);
    ASSERT_EQ(effects.collection().size(), before + 1);
    const LocationEffect& blast = *effects.collection().back();
    EXPECT_EQ(blast.animation().component()->source(), player->get<CardCSVMap>().getByName("mortira")->attackEffect);
    EXPECT_EQ(blast.positionFloat(), mortar.positionFloat());
    // The effect takes its side from the attacker, which belongs to the top.
    EXPECT_FALSE(blast.isBottom());
}

TEST_F(Components, AKamikazeGoesUpInAnExplosion) {
    const int plain = put("fighter_1", TOP, {4, 20}).id(), kamikaze = put("kamikadze_1", TOP, {9, 20}).id();
    const auto& effects = location().get<LocationEffectManager>().collection();
    // The effects of the arrivals have to be over, or the exact counts below would include them.
    run(1);
    location().get<LocationActorManager>().die(plain);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->animation().component()->source(), "unit_death");
    location().get<LocationActorManager>().die(kamikaze);
    // The plain death gave one effect and the kamikaze adds two: 1 + 2 = 3. No time passes in
    // between, so the first is still there.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects.back()->positionFloat(), (Point{9, 20}));

    // Holding references keeps the effects alive through the disposal, so that they can still be
    // asked about it.
    const std::vector<Ref<LocationEffect>> ended(effects.begin(), effects.end());
    const auto& manager = location().get<LocationEffectManager>();
    player->get<ILocationModel>().dispose();
    EXPECT_TRUE(manager.collection().empty());
    for (const Ref<LocationEffect>& effect : ended)
        EXPECT_TRUE(effect->disposed());
}

/// Real fights on the server's field, where nothing falls, so that each spell and each kind of shot can be looked at.
class InFlight : public tests::StagedFight {
protected:
    void SetUp() override { stageFight({}, true); }

    // Gives either the spells or the cards that name a missile; towers and the mirror are in
    // neither list.
    std::vector<const CardRecord*> cards(bool spells) const {
        std::vector<const CardRecord*> chosen;
        for (const auto& card : player->get<CardRecordMap>().collection())
            if (card->vantorTowerType == 0 && card->source != "mirror" &&
                (spells ? card->actorType == ActorType::SPELL : !card->missileSource.empty()))
                chosen.push_back(card.get());
        return chosen;
    }

    /// Some layer of the object has something on the stage.
    static bool drawn(const LocationObject& object) {
        const AnimationComponent* component = object.animation().component();
        // An object may have no animation component yet, which counts as not drawn.
        if (!component) return false;
        for (const Ref<LayerViewer>& each : component->layers())
            if (each->stage() && each->visible() && each->alpha() > 0 && !each->getElements().empty()) return true;
        return false;
    }

    // The highest id belongs to the card deployed last, since ids grow. It is null until the
    // server's answer has brought the actor.
    LocationCard* newest(int cardId) const {
        LocationCard* found = nullptr;
        for (LocationCard* actor : location().get<LocationActorManager>().actors())
            if (actor->cardId() == cardId && actor->isBottom() && (!found || actor->id() > found->id())) found = actor;
        return found;
    }
};

TEST_F(InFlight, EverySpellIsDrawnOnItsWayAndWhereItFalls) {
    // Most spells fly without a sound: the sound service says so for each empty cell.
    const tests::ExpectedError emptySound("[SoundController][play] invalid sound id: , ", true);
    const auto& missiles = location().get<LocationSpellMissileManager>().collection();
    // A spell may show as a missile on its way, as an area where it falls, or as both, so either
    // collection will do.
    const auto& spells = location().get<LocationSpellManager>().collection();
    const auto anyDrawn = [](const auto& objects) {
        return std::any_of(objects.begin(), objects.end(), [](const auto& object) { return drawn(*object); });
    };
    for (const CardRecord* card : cards(true)) {
        SCOPED_TRACE(card->source);
        // Lets the spell before this one clear the field; anything left of it would pass for the
        // next one.
        run(3);
        skirmish->deploy(card->source, BOTTOM, 9, 8);
        EXPECT_TRUE(runUntil([&] { return anyDrawn(missiles) || anyDrawn(spells); }));
        run(0.25);
        player->screenshot("spell-" + card->source + "-0");
        run(1.25);
        player->screenshot("spell-" + card->source + "-1");
    }
}

TEST_F(InFlight, EveryShooterFiresWhatItsCardNames) {
    int column = 0;
    for (const CardRecord* card : cards(false)) {
        SCOPED_TRACE(card->source);
        // The columns go 2, 5, 8, 11, 14 and then begin again at 2, so later shooters share a
        // column with earlier ones.
        const double x = 2 + column++ * 3 % 15;
        skirmish->deploy(card->source, BOTTOM, x, 19);
        skirmish->deploy("fighter_1", TOP, x, 17);
        // A flyer beside the ground unit gives a target to shooters that can hit only one of the
        // two.
        skirmish->deploy("dragon_1", TOP, x + 1, 17);
        // Asserted, because the pointer is followed on the next line and is null while the
        // deployment is under way.
        ASSERT_TRUE(runUntil([&] { return newest(card->id); }));
        const LocationCard& shooter = *newest(card->id);
        // Near the shooter, so that the shots of those deployed before do not count.
        const auto fired = [&] {
            for (const Ref<LocationShot>& shot : location().get<FightShotManager>().collection()) {
                const Point apart = shot->positionFloat() - shooter.positionFloat();
                // The shot must be near, visible and of the source that the card names; the last
                // condition tells it from shots of other kinds in the same column.
                if (std::hypot(apart.x, apart.y) < 2 && drawn(*shot) &&
                    shot->animation().component()->source() == card->missileSource)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(runUntil(fired));
        run(0.1);
        player->screenshot("shot-" + card->source);
    }
    run(2);
    player->screenshot("shots-all");
}

}
