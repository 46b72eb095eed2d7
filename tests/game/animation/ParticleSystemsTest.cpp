/*
 * Steps particle systems through chosen amounts of time and reads the particles back. One helper
 * builds an emitter description, and another ages a single particle under given curves and returns
 * it, so a curve test compares one copy with worked values. The project test instead keeps one
 * system running through pause, play, move and stop, so each of its counts depends on the steps
 * before it.
 */
#include "extensions/particles/CurveParticleSystem.h"
#include "extensions/particles/SParticleSystem.h"
#include "stage/particles/ParticleProject.h"
#include "support/StageTest.h"

namespace {

using namespace extensions::particles;

class ParticleSystems : public tests::StageTest {
protected:
    static Ref<stage::XmlDocument> emitter(const std::string& curves = "") {
        return make<stage::XmlDocument>("<emitter rate='100'><life value='1'/>" + curves + "</emitter>");
    }

    /// A particle that has lived for that share of its life.
    CurveParticle aged(const std::string& curves, double age) {
        // At rate 100 a particle is born each 0.01 s, so 0.015 s yields exactly one. With a life
        // of 1 s its age equals its share of life, and the second advance adds what is missing to
        // reach the age asked for.
        CurveParticleSystem system(emitter(curves), texture);
        system.start();
        system.advanceTime(0.015);
        system.advanceTime(age - system.particles()[0].age());
        return system.particles()[0];
    }

    Ref<stage::Texture> texture = stage::Texture::fromBitmap(stage::Bitmap(4, 4));
};

TEST_F(ParticleSystems, CurvesSetColourOpacityAndSizeOverALife) {
    // 16711680 is 0xFF0000 and 255 is 0x0000FF, so halfway both channels come to 127.5 and are cut
    // to 0x7F.
    const CurveParticle halfway = aged("<colors colors='16711680,255' ratios='0,1' alphas='1,0'/>", 0.5);
    EXPECT_THAT(halfway.color, tests::IsColor(0x7F007F));
    EXPECT_NEAR(halfway.alpha, 0.5, 1e-9);

    const struct {
        const char* curve;
        double age, scale;
    } sizes[] = {
        {"<sizes sizes='1,2,3' ratios='0,0.2,1'/>", 0.3, 2.5},
        {"<sizes sizes='1,2,3' ratios='0,0.2,1'/>", 0.6, 2.5},
        {"<sizes sizes='1,2' ratios='0.5,0.5'/>", 0.7, 1},
        {"<sizes sizes='4' ratios='0'/>", 0.9, 4},
        {"", 0.9, 1},
    };
    for (const auto& [curve, age, scale] : sizes)
        EXPECT_NEAR(aged(curve, age).scale, scale, 1e-9) << curve << " at " << age;
}

TEST_F(ParticleSystems, CurvesWithUnevenListsAreRefused) {
    for (const char* curve : {"<colors colors='1,2' ratios='0,1' alphas='1'/>", "<sizes sizes='1' ratios='0,1'/>"})
        EXPECT_THROW(CurveParticleSystem(emitter(curve), texture), ArgumentError) << curve;
}

TEST_F(ParticleSystems, AProjectFreezesResumesMovesAndStartsAfresh) {
    const auto project = make<stage::ParticleProject>();
    project->addEmitter("fire", *emitter(), {texture});
    const auto particles = [&] { return project->findEmitter("fire")->particles(); };
    SParticleSystem system;
    system.setProject(project);
    system.advanceTime(0.105);
    ASSERT_EQ(particles().size(), 10u);

    system.pause();
    system.advanceTime(0.1);
    EXPECT_EQ(particles().size(), 10u);

    system.play();
    system.setEmitterX(50);
    system.advanceTime(0.1);
    EXPECT_EQ(particles().front().position.x, 0);
    EXPECT_NEAR(particles().back().position.x, 50, 5);

    // Before the stop 0.205 s had run, which leaves 0.005 s over. Had that been kept, the 0.055 s
    // below would reach a sixth particle.
    system.stop();
    system.play();
    EXPECT_TRUE(particles().empty());
    system.advanceTime(0.055);
    EXPECT_EQ(particles().size(), 5u);
}

}
