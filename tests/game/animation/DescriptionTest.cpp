/*
 * Tests that animation layers described in XML are parsed, built from assets and then driven by
 * hand. Markup goes through the parser into a layers description, whose instantiate() yields
 * viewers, and the tests move those on with advanceTime() and read back frames, events, particles
 * and positions. The fixture's in-memory library stands in for both the asset provider and the
 * layout builder, so nothing is loaded from disk. Most timings rest on clips of 10 frames a
 * second, so 0.1 s is one frame. The last test looks at enum registries alone and needs no stage.
 */
#include "common/system/errors/Errors.h"
#include "extensions/particles/SParticleSystem.h"
#include "game/locations/animations/AnimationXMLParser.h"
#include "game/locations/animations/LayerFactory.h"
#include "game/locations/animations/StateImageClip.h"
#include "game/locations/animations/UnitBehaviour.h"
#include "game/locations/animations/descriptions/LayersDescription.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "stage/display/FrameClip.h"
#include "stage/particles/ImageParticles.h"
#include "stage/particles/ParticleProject.h"
#include "support/StageTest.h"

namespace {

using namespace game;
using common::system::errors::IllegalArgumentError;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

/// Twelve frames "a00" to "a11" and four "b0" to "b3", each 10 x 20; an emitter "dust"; a layout "sign".
struct Library : IAssetProvider, IUIBuilderFactory {
    // Each name gets a texture object of its own, so comparing references is enough to tell which
    // frame a clip holds.
    Library() {
        for (const char* name : {"a00", "a01", "a02", "a03", "a04", "a05", "a06", "a07", "a08", "a09", "a10", "a11",
                                 "b0", "b1", "b2", "b3"})
            textures[name] = Texture::fromBitmap(stage::Bitmap(10, 20));
    }

    Ref<Texture> getTexture(std::string_view name) const override {
        // Counts hits and misses alike, here and in getTextures(), so a test can prove that no
        // lookup took place. The counter is mutable because both methods are const.
        ++lookups;
        return textures.contains(name) ? textures.find(name)->second : nullptr;
    }
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const override {
        ++lookups;
        std::vector<Ref<Texture>> found;
        // The map is sorted by name, so the frames of a prefix come out in name order: "a1" gives
        // a10, then a11. A prefix that matches nothing gives an empty vector, not an error.
        for (const auto& [name, texture] : textures)
            if (name.starts_with(prefix)) found.push_back(texture);
        return found;
    }
    Ref<stage::XmlDocument> getXml(std::string_view name) const override {
        return name == "dust" ? make<stage::XmlDocument>(R"(<emitter rate="10"><life value="9"/></emitter>)") : nullptr;
    }
    Ref<Container> createByLayout(const LayoutReference& layout) override {
        return layout.text == "sign" ? make<Container>() : nullptr;
    }

    Value getObject(std::string_view) const override { return {}; }
    Ref<stage::sound::Sound> getSound(std::string_view) const override { return nullptr; }
    Ref<stage::ByteBuffer> getByteArray(std::string_view) const override { return nullptr; }
    std::string assetsPath() const override { return {}; }
    std::string soundsPath() const override { return {}; }
    void disposeLayout(const Ref<DisplayObject>&) override {}

    std::map<std::string, Ref<Texture>, std::less<>> textures;
    mutable int lookups = 0;
};

// Wraps element markup in a single layer named "objects", the name that also shows up in the
// expected event strings such as "objects:complete".
class Descriptions : public tests::StageTest {
protected:
    Ref<LayersDescription> describe(const std::string& elements, const std::string& layerAttributes = "") {
        return parser.parse("<data><layer name='objects' " + layerAttributes + ">" + elements + "</layer></data>");
    }
    Ref<LayerViewer> build(const std::string& elements, const std::string& layerAttributes = "") {
        // The description is a temporary here, so a test that wants to instantiate twice has to
        // call describe() and keep the result.
        return describe(elements, layerAttributes)->instantiate().at(0);
    }

    Library library;
    // Must stay below the library, since members are built in order of declaration and the parser
    // takes references to it, once for each of its two roles.
    AnimationXMLParser parser{library, library};
};

// The "w" states have twelve frames and last 1.2 s, the other two have four and last 0.4 s. Only
// "a0" does not loop. The first state, "w0", is the one shown before any setState().
constexpr const char* FIGURE = R"(
    <states name="body">
      <state name="w0" fps="10"><frames>a</frames></state>
      <state name="w1" fps="10" scaleX="-1"><frames>a</frames></state>
      <state name="i0" fps="10"><frames>b</frames></state>
      <state name="a0" fps="10" loop="false"><frames>b</frames></state>
    </states>)";

TEST_F(Descriptions, LayersComeInDocumentOrderAndStrangersAreSkipped) {
    const auto description = parser.parse(R"(
        <data name="unit">
          <!-- a note --><sound/>
          <layer name="objects"><ui name="board" x="3">sign</ui>text<video/><image name="base">b0</image></layer>
          <layer name="shadow" moveZ="false" flags=" noScale ,"/>
          <layer name="objects" id="top" scaleY=".8" flags=""/>
        </data>)");
    EXPECT_EQ(description->name(), "unit");
    EXPECT_EQ(description->type(), "");
    // Two layers share this name and the later one wins the lookup, although both are kept in the
    // list.
    EXPECT_EQ(description->getLayer("objects"), description->layers()[2].get());

    const LayerSet layers = description->instantiate();
    ASSERT_EQ(layers.size(), 3u);
    ASSERT_EQ(layers[0]->getElements().size(), 2u);
    EXPECT_EQ(layers[0]->getElement("board")->x(), 3);
    EXPECT_EQ(layers[0]->getElements()[1]->name(), "base");
    EXPECT_FALSE(layers[1]->moveZ());
    // The flag is recognised despite the blanks around it and the empty entry after the comma.
    EXPECT_TRUE(layers[1]->isFlag(AnimationFlag::NO_SCALE));
    EXPECT_EQ(layers[2]->id(), "top");
    EXPECT_EQ(layers[2]->scaleY(), 0.8);
    EXPECT_FALSE(layers[2]->isFlag(AnimationFlag::NO_SCALE));

    // Instantiating closes a description to further elements. The rejected add must also leave it
    // unchanged, so the next set still has two elements.
    const auto element = make<ImageDescription>(library, "b1");
    EXPECT_THROW(description->layers()[0]->add(element), RangeError) << "closed once it has been drawn";
    EXPECT_EQ(description->instantiate()[0]->getElements().size(), 2u);
}

TEST_F(Descriptions, AttributesAreConvertedForTheirMembers) {
    // Pivots follow from the 10 x 20 texture: centre is 5 across and 10 down, right is 10, bottom
    // is 20. A missing alignPivot leaves 0,0, an empty one centres both ways, and a third word is
    // ignored. A rate that is zero, negative or unreadable falls back to 12, and "1,5" reads as
    // 1.5. Looping is the default, but a value other than lower-case "true" turns it off, as
    // "TRUE" shows.
    const struct {
        const char* attributes;
        double fps;
        bool loop;
        Point pivot;
    } cases[] = {
        {"", 12, true, {0, 0}},
        {"fps='0' loop='true' alignPivot=''", 12, true, {5, 10}},
        {"fps='-5' loop='false' alignPivot='left,center,surplus'", 12, false, {0, 10}},
        {"fps='1,5' loop='TRUE' alignPivot='right'", 1.5, false, {10, 10}},
        {"fps='soon' alignPivot='center,bottom'", 12, true, {5, 20}},
    };
    for (const auto& [attributes, fps, loop, pivot] : cases) {
        SCOPED_TRACE(attributes);
        const auto layer = build(formatString("<frames {0}><frames>b</frames></frames>", attributes));
        const FrameClip& clip = *layer->clips().at(0);
        EXPECT_EQ(clip.fps(), fps);
        EXPECT_EQ(clip.loop(), loop);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(Point(Point{clip.pivotX(), clip.pivotY()}), pivot);
    }
}

TEST_F(Descriptions, FramesArePrefixesThenNamesAndAreLookedUpOnce) {
    const auto description = describe("<frames><frame>a00</frame><frames>a1</frames><frames>none</frames></frames>");
    // Parsing alone touches no assets; textures are fetched on the first instantiate() and reused
    // by the second.
    EXPECT_EQ(library.lookups, 0);
    description->instantiate();
    const int lookups = library.lookups;
    const LayerSet second = description->instantiate();

    auto& textures = library.textures;
    // Frames found by prefix come before those given by full name, even though a00 is written
    // first. The prefix "none" matches nothing and adds no frame.
    EXPECT_EQ(second[0]->clips()[0]->frames(), (FrameClip::Frames{textures["a10"], textures["a11"], textures["a00"]}));
    EXPECT_EQ(library.lookups, lookups);
}

TEST_F(Descriptions, WhatIsMissingIsNamed) {
    for (const auto& [element, message] :
         std::map<std::string, std::string>{{"<image>gone</image>", "texture not found: gone"},
                                            {"<frames><frame>gone</frame></frames>", "texture not found: gone"},
                                            {"<particle name='dust'>gone</particle>", "texture not found: gone"},
                                            {"<sparticle name='gone'>b</sparticle>", "emitter not found: gone"},
                                            {"<ui>gone</ui>", "layout not found: gone"}}) {
        // Parsing stays outside the checked lambda because a missing asset must surface only when
        // the layers are built. An unknown attribute, tested after the loop, is already refused by
        // the parser.
        const auto description = describe(element);
        EXPECT_THAT([&] { description->instantiate(); }, ThrowsMessage<IllegalArgumentError>(HasSubstr(message)));
    }
    EXPECT_THAT([&] { describe("<image colour='1'>b0</image>"); }, ThrowsMessage<ArgumentError>(HasSubstr("colour")));
}

TEST_F(Descriptions, AWalkerKeepsInStepWhenItTurns) {
    const auto layer = build(FIGURE);
    const StateImageClip& body = *layer->states().at(0);
    // Half a second at 10 frames a second brings "w0" to frame 5, and "w1", with as many frames,
    // takes over at that same frame.
    layer->advanceTime(0.5);

    layer->setState("w1");
    EXPECT_EQ(body.current()->currentFrame(), 5);
    layer->setState("w1", true);
    EXPECT_EQ(body.current()->currentFrame(), 5) << "the same state again changes nothing";
    layer->setState("i0");
    EXPECT_EQ(body.current()->currentFrame(), 0) << "a clip that is too short keeps its own frame";
    layer->setState("w0", true);
    EXPECT_EQ(body.current()->currentFrame(), 0);

    // A state without a clip is still recorded as the layer's state, while the clip shown before
    // stays and plays on. At double pace 0.1 s counts as 0.2 s, hence frame 2.
    layer->setState("unknown");
    layer->setTimeScale(2);
    layer->advanceTime(0.1);
    EXPECT_EQ(body.state(), "unknown");
    EXPECT_EQ(body.current()->name(), "w0");
    EXPECT_EQ(body.current()->currentFrame(), 2);
}

TEST_F(Descriptions, OnlyAOneShotStateCompletesOncePerRun) {
    const auto layer = build(FIGURE);
    const StateImageClip& body = *layer->states().at(0);
    events.watch(*layer, {stage::Event::COMPLETE});
    // Over four rounds of the looping "w0" pass here, and none of them may report completion.
    layer->advanceTime(5);
    layer->setState("a0", true);
    layer->advanceTime(0.2);
    layer->setState("i0");
    layer->setState("a0", true);
    EXPECT_EQ(body.current()->currentFrame(), 2) << "an interrupted run goes on";
    EXPECT_THAT(events.take(), ElementsAre());

    // The empty state has no clip either, so "a0" stays on show. Its earlier 0.2 s and the next
    // 0.2 s make up the full 0.4 s run, which reports once and leaves the clip at frame 0. Another
    // 0.4 s is a second run with its own event.
    layer->setState("");
    layer->advanceTime(0.2);
    EXPECT_THAT(events.take(), ElementsAre("objects:complete"));
    EXPECT_EQ(body.current()->currentFrame(), 0);
    layer->advanceTime(0.4);
    EXPECT_THAT(events.take(), ElementsAre("objects:complete"));
    // The clip is held by reference so that it can be advanced directly after the layer has
    // switched to another state.
    FrameClip& attack = *body.current();
    layer->setState("i0");
    attack.advanceTime(5);
    EXPECT_THAT(events.take(), ElementsAre()) << "a clip that is no longer shown is not heard";

    const auto blow = build(R"(<states><state name="a0" fps="10" loop="false"><frames>b</frames></state></states>)");
    events.watch(*blow, {stage::Event::COMPLETE});
    // The clip passes its end at 0.4 s unheard, because no setState() has been called yet. Even a
    // state without a clip is enough to make the layer listen, so the end of the next run is
    // reported.
    blow->advanceTime(0.45);
    EXPECT_THAT(events.take(), ElementsAre()) << "the layer heeds its clips from its first state on";
    blow->setState("unknown");
    blow->advanceTime(0.4);
    EXPECT_THAT(events.take(), ElementsAre("objects:complete"));
}

TEST_F(Descriptions, APauseHoldsEverythingWhereItIsAndAStopStartsItOver) {
    const auto layer = build(std::string("<frames fps='10'><frames>a</frames></frames>") + FIGURE +
                             "<particle name='dust'>b0</particle><sparticle name='dust'>b</sparticle>");
    layer->setState("w0");
    const FrameClip &frames = *layer->clips().at(0), &body = *layer->states().at(0)->current();
    const stage::ImageParticles* dust = nullptr;
    const ::extensions::particles::SParticleSystem* engine = nullptr;
    // Both particle elements are named "dust", so they are told apart by type instead of by name.
    // The first match of each type is kept.
    for (const auto& element : layer->getElements()) {
        if (!dust) dust = dynamic_cast<const stage::ImageParticles*>(element.get());
        if (!engine) engine = dynamic_cast<const ::extensions::particles::SParticleSystem*>(element.get());
    }
    ASSERT_TRUE(dust && engine);
    const auto simulated = [&] { return engine->getProject()->findEmitter("dust")->particles().size(); };
    const auto frameOf = [&] { return std::pair(frames.currentFrame(), body.currentFrame()); };

    // Times ending in half a frame keep the expected frame clear of rounding: 0.55 s is 5.5
    // frames, so frame 5.
    layer->advanceTime(0.55);
    const std::size_t live = dust->particles().size(), running = simulated();
    ASSERT_TRUE(live > 0 && running > 0);

    // The two kinds of particles pause differently. Image particles stop emitting but those in the
    // air carry on, while the other engine's simulation halts altogether.
    layer->pause();
    layer->advanceTime(0.3);
    EXPECT_EQ(frameOf(), std::pair(5, 5));
    EXPECT_FALSE(dust->isEmitting());
    EXPECT_EQ(dust->particles().size(), live) << "those alive live on";
    EXPECT_EQ(simulated(), running) << "the engine is frozen";

    layer->play();
    // The clips resume from 5.5 frames, so two more give 7.5 and frame 7.
    layer->advanceTime(0.2);
    EXPECT_EQ(frameOf(), std::pair(7, 7));
    EXPECT_TRUE(dust->isEmitting());
    EXPECT_GT(simulated(), running);

    // Unlike a pause, a stop rewinds the clips and removes the particles of both kinds. Time
    // passing afterwards has no effect until play(), which then counts from zero: 0.15 s is 1.5
    // frames, so frame 1.
    layer->stop();
    EXPECT_EQ(frameOf(), std::pair(0, 0));
    EXPECT_FALSE(dust->isEmitting());
    EXPECT_TRUE(dust->particles().empty());
    EXPECT_EQ(simulated(), 0u);
    layer->advanceTime(0.3);
    EXPECT_EQ(frameOf(), std::pair(0, 0));
    EXPECT_EQ(simulated(), 0u) << "stopped, the engine stays frozen";

    layer->play();
    layer->advanceTime(0.15);
    EXPECT_EQ(frameOf(), std::pair(1, 1));
    EXPECT_GT(simulated(), 0u);
}

TEST_F(Descriptions, HeightLiftsThePictureAndNotThePlaceInTheSort) {
    const auto body = build("<image>b0</image>"), shadow = build("<image>b0</image>", "moveZ='false'");
    for (const auto& layer : {body, shadow}) {
        layer->setPosition(0, 100);
        layer->setZ(30);
    }
    EXPECT_EQ(body->y(), 100);
    // The height is subtracted from the drawn position, 100 - 30 = 70, while y() still reports
    // 100. With moveZ off the picture stays at 100.
    EXPECT_EQ(body->bounds().y, 70);
    EXPECT_EQ(shadow->bounds().y, 100);

    // A custom y replaces what y() reports without moving the picture.
    body->setCustomY(500);
    EXPECT_EQ(body->y(), 500);
    EXPECT_EQ(body->bounds().y, 70);
}

TEST_F(Descriptions, APooledSetKeepsWhatItsLastUserLeftAndPlaysOn) {
    LayerFactory factory;
    factory.map("crab", describe(FIGURE + std::string("<particle name='dust'>b0</particle>"), "flags='noScale'"));
    EXPECT_TRUE(factory.getLayers("unknown").empty());

    const LayerSet used = factory.getLayers("crab");
    LayerViewer& layer = *used.at(0);
    const StateImageClip& body = *layer.states().at(0);
    auto& dust = cast<stage::ImageParticles>(*layer.getElement("dust"));
    layer.setState("w0");
    layer.advanceTime(0.35);
    const game::FrameClip& walk = *body.current();
    // Pausing once in each state leaves both clips paused, which lets the test show that reuse
    // sets both going again.
    layer.pause();
    layer.setState("i0");
    layer.pause();
    layer.setTimeScale(0.5);
    layer.setZ(30);
    layer.setCustomY(500);
    layer.setAlpha(0.4);
    layer.setPosition(10, 20);
    const game::FrameClip& idle = *body.current();
    const int frame = idle.currentFrame();
    factory.toPool("crab", used);

    // The order of these two calls matters: the first takes the returned set out of the pool, and
    // the second finds the pool empty and gets a new one.
    ASSERT_EQ(factory.getLayers("crab"), used);
    EXPECT_NE(factory.getLayers("crab"), used);
    EXPECT_EQ(layer.state(), "i0");
    EXPECT_EQ(idle.currentFrame(), frame);
    EXPECT_EQ(walk.currentFrame(), 3);
    EXPECT_EQ(layer.timeScale(), 0.5);
    EXPECT_EQ(layer.z(), 30);
    // The custom y outlives pooling and still hides the 20 given to setPosition().
    EXPECT_EQ(layer.y(), 500);
    EXPECT_EQ(layer.alpha(), 0.4);
    EXPECT_EQ(layer.x(), 10);
    EXPECT_TRUE(layer.isFlag(AnimationFlag::NO_SCALE));
    EXPECT_TRUE(idle.isPlaying() && walk.isPlaying()) << "the clip of the state shown before it, too";
    EXPECT_TRUE(dust.isEmitting());
    // At a time scale of 0.5, 0.2 s is worth 0.1 s, one frame. The remainder by 4 covers a clip
    // that stood on its last frame.
    layer.advanceTime(0.2);
    EXPECT_EQ(idle.currentFrame(), (frame + 1) % 4) << "on from its frame, at half the pace";
}

TEST(Behaviours, ABuildingHoldsFiguresBehavioursAndKindsOfElementsComeInNumericOrder) {
    using common::system::Enum;
    using locations::BuildingBehaviour, locations::DescriptionType;
    // Enum values are compared by address, so a lookup must return the very constant and not an
    // equal copy.
    EXPECT_EQ(Enum::getEnum(classOf<BuildingBehaviour>(), "i"), &BuildingBehaviour::IDLE);
    std::vector<int> values;
    for (const Enum* type : Enum::getEnums(classOf<DescriptionType>()))
        values.push_back(type->value().toInt());
    EXPECT_THAT(values, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(Enum::getEnum<DescriptionType>(5), &DescriptionType::SPARTICLE);
}

}
