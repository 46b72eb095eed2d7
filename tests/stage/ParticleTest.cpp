/*
 * Checks particle emitters by advancing them through exact times and comparing the number, age,
 * place and look of their particles with values worked out by hand. Systems are built from short
 * XML texts, or from properties for the simple one, and drawn with a plain 10 by 10 square. Some
 * tests also read pixels from a screenshot. A change to the birth, motion or drawing rules
 * therefore shows up here as a wrong number.
 */
#include "stage/particles/ImageParticles.h"
#include "stage/particles/ParticleProject.h"
#include "stage/particles/SimpleEmitterSystem.h"
#include "support/StageTest.h"

#include <filesystem>
#include <fstream>

namespace stage::particles {
namespace {

using tests::colorAt;
using tests::IsColor;

Ref<XmlDocument> emitterXml(const std::string& attributes, const std::string& elements) {
    return make<XmlDocument>("<emitter " + attributes + ">" + elements + "</emitter>");
}

Ref<Texture> square(render::Pixel color = {255, 255, 255, 255}) {
    return Texture::fromBitmap({10, 10, color});
}

class Particles : public tests::StageTest {
protected:
    // Started without a duration, the system keeps emitting until it is stopped or started again
    // with one.
    ImageParticles& started(const std::string& attributes, const std::string& elements) {
        auto& system = stage.emplace<ImageParticles>(emitterXml(attributes, elements), square());
        system.start();
        return system;
    }
};

TEST_F(Particles, BirthsFollowTheRateWhateverTheStepAndEndWhenTold) {
    for (const int steps : {1, 4, 64}) {
        ImageParticles& system = started("rate='16'", "<life value='3'/>");
        // Births come at the end of each interval of 1/16: 1.25 * 16 = 20 of them, the last at
        // 1.25 and so 0.75 old at time 2. The number of steps must not matter, even when one step
        // holds all the births and the end of emission too.
        system.start(1.25);
        for (int i = 0; i < steps; ++i)
            system.advanceTime(2.0 / steps);
        ASSERT_EQ(system.particles().size(), 20u) << steps;
        EXPECT_NEAR(system.particles().back().currentTime, 0.75, 1e-9);
        EXPECT_FALSE(system.isEmitting());
    }

    ImageParticles& system = started("rate='100' capacity='30'", "<life value='1'/>");
    // A huge step must stop at the capacity instead of working through a birth for each interval
    // that passed.
    system.advanceTime(1e9);
    EXPECT_EQ(system.particles().size(), 30u);
    system.stop();
    // Stopping ends births but leaves the living. After half a second none has reached its life of
    // 1, after another half they all have.
    system.advanceTime(0.5);
    EXPECT_EQ(system.particles().size(), 30u);
    system.advanceTime(0.5);
    EXPECT_TRUE(system.particles().empty());
}

TEST_F(Particles, AParticleFliesGrowsAndFadesOverItsLife) {
    ImageParticles& system = started("rate='1'", R"(
        <life value='2'/><speed value='100'/><angle value='-90'/><gravity x='40'/><spin value='90'/>
        <size start='20' end='60'/><color start='#ff0000' end='#0000ff'/><alpha start='1' end='0' fadeIn='0.25'/>)");
    system.advanceTime(1.25);
    // The first birth is at 1, so the particle is 0.25 old, an eighth of its life. The alpha has
    // fallen to 0.875, and half the fade-in of a quarter life is done, which halves it.
    EXPECT_NEAR(system.particles()[0].alpha, 0.875 / 2, 1e-9);
    system.advanceTime(0.75);
    // A copy, taken at age 1, half way through life. Gravity gives x = 40 * 1 * 1 / 2 = 20 and the
    // speed gives y = -100. The size is 40 on a texture of 10, so the scale is 4. Each colour
    // channel is 127.5 cut down to 0x7F, and the fade-in is over.
    const Particle particle = system.particles()[0];
    EXPECT_NEAR(particle.position.x, 20, 1e-9);
    EXPECT_NEAR(particle.position.y, -100, 1e-9);
    EXPECT_NEAR(particle.rotation, 1.5708, 1e-4);
    EXPECT_DOUBLE_EQ(particle.scale, 4);
    EXPECT_EQ(particle.color, 0x7F007Fu);
    EXPECT_DOUBLE_EQ(particle.alpha, 0.5);

    // A changed end value also reaches particles already born: from 1 to 1 the alpha is 1 at any
    // age after the fade-in.
    system.setEndAlpha(1);
    system.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(system.particles()[0].alpha, 1);
}

TEST_F(Particles, BirthsFillTheirArea) {
    ImageParticles& system = started("rate='400'", "<life value='2'/><area x='100' y='20' shape='ellipse'/>");
    system.advanceTime(1);
    int inner = 0, left = 0;
    for (const Particle& particle : system.particles()) {
        // Dividing by the two radii turns the ellipse into a circle of radius 1. The particles
        // have no speed, so they are still where they were born.
        const double distance = std::hypot(particle.position.x / 100, particle.position.y / 20);
        EXPECT_LE(distance, 1);
        inner += distance < 0.5;
        left += particle.position.x < 0;
    }
    // Half the radius holds a quarter of the area, so an even spread puts about 100 of the 400
    // there and 200 on the left. The tolerances are about four standard deviations, wide enough
    // for chance and too narrow for births that crowd the centre.
    EXPECT_NEAR(inner, 100, 35);
    EXPECT_NEAR(left, 200, 40);
}

TEST_F(Particles, AMovingEmitterLeavesAnEvenTrailButNoStreakFromAnEarlierUse) {
    ImageParticles& system = started("rate='4'", "<life value='9'/>");
    const auto places = [&] {
        std::vector<double> xs;
        for (const Particle& particle : system.particles())
            xs.push_back(particle.position.x);
        return xs;
    };
    // Set after the start but before time passes, so the first birth is at 100 and not on the way
    // from 0. The next four are spread along the move to 140, a quarter of the way apart, although
    // it was made in one jump.
    system.setEmitterX(100);
    system.advanceTime(0.25);
    system.setEmitterX(140);
    system.advanceTime(1);
    EXPECT_THAT(places(), testing::ElementsAre(100, 110, 120, 130, 140));

    // Clearing and starting again must also forget the last place, or the two births would lie
    // between 140 and 900.
    system.stop(true);
    system.start();
    system.setEmitterX(900);
    system.advanceTime(0.5);
    EXPECT_THAT(places(), testing::ElementsAre(900, 900));
}

TEST_F(Particles, DrawsCentredInOneCallWithWhatASubclassSets) {
    struct Green : ImageParticles {
        using ImageParticles::ImageParticles;
        // Replaces the colour on each advance, which shows that drawing uses what the subclass
        // leaves in the particle.
        void advanceParticle(Particle& particle) override { particle.color = 0x002000; }
    };
    engine.setBackground(0x400000);
    auto& system =
        stage.emplace<Green>(emitterXml("rate='3' blend='add'", "<life value='9'/><size start='40'/>"), square());
    system.setPosition(50, 0);
    system.setEmitterY(50);
    system.start();
    system.advanceTime(1);

    const Bitmap picture = engine.screenshot();
    // Size 40 about (50, 50) covers 30 to 70, so this point is just inside a corner and the next
    // one just outside. Three particles lie on top of each other and add up: 3 * 0x20 = 0x60 of
    // green over the red background.
    EXPECT_THAT(colorAt(picture, 32, 68), IsColor(0x406000));
    EXPECT_THAT(colorAt(picture, 28, 50), IsColor(0x400000));
    EXPECT_EQ(engine.drawCalls(), 1);
    // The point is in the system's own coordinates and in the middle of the particles, yet nothing
    // is hit, so effects do not block touches meant for what is below.
    EXPECT_EQ(system.hitTest({0, 50}), nullptr);
}

TEST_F(Particles, AProjectStepsThroughItsTexturesAndSpawnsWhereParticlesDie) {
    const auto project = make<ParticleProject>();
    // Sparks names shell before shell has been added, so the name must be looked up later. With a
    // rate of 0 it emits nothing by itself, and its particles come just from shell's deaths.
    project->addEmitter("sparks", *emitterXml("rate='0'", "<life value='9'/><spawn spawner='shell' count='3'/>"),
                        {square()});
    project->addEmitter("shell", *emitterXml("rate='0.5'", "<life value='1'/><speed value='100'/>"),
                        {square({255, 0, 0, 255}), square({0, 0, 255, 255})});
    auto& player = stage.emplace<ParticlePlayer>();
    player.setProject(project);
    project->moveTo({20, 50});

    // At half a birth a second the shell is born at 2. It is then 0.25 old, 25 to the right of 20,
    // and shows the first texture. At 0.75 it is at 95 and shows the second.
    player.step(2.25);
    EXPECT_THAT(colorAt(engine.screenshot(), 45, 50), IsColor(0xFF0000));
    player.step(0.5);
    EXPECT_THAT(colorAt(engine.screenshot(), 95, 50), IsColor(0x0000FF));
    player.step(0.5);
    ASSERT_EQ(project->findEmitter("sparks")->particles().size(), 3u);
    // The shell dies at age 1, at 20 + 100 = 120. The step runs 0.25 beyond that, but the sparks
    // appear at the place of death.
    EXPECT_EQ(project->findEmitter("sparks")->particles()[0].position, (Point{120, 50}));

    player.reset();
    EXPECT_TRUE(project->findEmitter("sparks")->particles().empty());
}

TEST_F(Particles, AFaultyConfigurationSaysWhatIsWrong) {
    // Each row holds attributes, elements and a part of the expected message. A life of 1 with a
    // spread of 1 could come out as 0 and counts as no life. The misspelt attribute also leaves
    // the life without a value, yet the message names the misspelling, which is what helps the
    // writer of the file.
    const std::array<const char*, 3> cases[] = {
        {"", "<life value='1'/>", "needs a rate"},
        {"rate='1'", "<life value='1' spread='1'/>", "needs a life"},
        {"rate='fast'", "<life value='1'/>", "emitter rate is no number"},
        {"rate='1' capacity='1e9'", "<life value='1'/>", "capacity is out of range"},
        {"rate='1' blend='odd'", "<life value='1'/>", "unknown blend odd"},
        {"rate='1'", "<life value='1'/><colour/>", "unknown element colour"},
        {"rate='1'", "<life valeu='1'/>", "unknown attribute valeu"},
        {"rate='1'", "<life value='1'/><color start='#ff00zz'/>", "#ff00zz is no colour"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { started(fault[0], fault[1]); },
                    testing::ThrowsMessage<SyntaxError>(testing::HasSubstr(fault[2])));
    EXPECT_THROW(make<ImageParticles>(emitterXml("rate='1'", "<life value='1'/>"), nullptr), ArgumentError);
}

TEST_F(Particles, ASimpleSystemIsSetUpByItsPropertiesAndRefusesALifeOfNoTime) {
    auto& system = stage.emplace<SimpleEmitterSystem>(square({0, 0, 255, 255}));
    system.setPosition(100, 100);
    // Without a size of its own, the system takes the size of its texture.
    EXPECT_EQ(system.startSize(), 10);
    system.setEndSize(30);
    system.setStartColor(0x0000FF);
    system.setEndColor(0x0000FF);
    system.setSpeed(40);
    system.start(0.2);
    system.advanceTime(0.2);
    // Ten a second, for a fifth of a second, each going straight up.
    ASSERT_EQ(system.particles().size(), 2u);
    system.advanceTime(0.4);
    // A reference into the living particles, so it is read before the next advance. The expected
    // place and size are computed from the particle's own time, which keeps the check independent
    // of the default life span.
    const Particle& oldest = system.particles()[0];
    EXPECT_NEAR(oldest.position.y, -40 * oldest.currentTime, 1e-6);
    EXPECT_NEAR(oldest.position.x, 0, 1e-6);
    EXPECT_NEAR(oldest.scale * 10, 10 + 20 * oldest.age(), 1e-6);
    // The particle's y is relative to the system, so the system's position of 100 is added to find
    // its pixel.
    EXPECT_THAT(colorAt(engine.screenshot(), 100, 100 + toInt(oldest.position.y)), IsColor(0x0000FF));
    system.advanceTime(1);
    EXPECT_TRUE(system.particles().empty());

    EXPECT_THROW(system.setLifespan(0), ArgumentError);
    system.setLifespanVariance(0.5);
    // A life span equal to its variance could give a life of 0, so it is refused. A refused call
    // leaves the old value, as the check for the default below shows.
    EXPECT_THROW(system.setLifespan(0.5), ArgumentError);
    EXPECT_THROW(system.setLifespanVariance(-1), ArgumentError);
    EXPECT_THROW(system.setCapacity(0), ArgumentError);
    EXPECT_EQ(system.lifespan(), SimpleEmitterSystem::LIFESPAN);
    EXPECT_THROW(make<SimpleEmitterSystem>(nullptr), ArgumentError);
}

TEST_F(Particles, TheBattlesEmittersAllEmit) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(GULLHAVEN_SOURCE_DIR "/content/battle/particles")) {
        std::ifstream stream(file.path());
        Emitter emitter(XmlDocument(std::string(std::istreambuf_iterator<char>(stream), {})), {square()});
        // Each file must parse without an error and have at least one living particle after a
        // single advance.
        emitter.advance(1, 1);
        EXPECT_FALSE(emitter.particles().empty()) << file.path();
        ++count;
    }
    // Without this count an empty directory would pass, because the loop would check nothing. The
    // number has to change when an emitter file is added or removed.
    EXPECT_EQ(count, 8);
}

}
}
