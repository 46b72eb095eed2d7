/*
 * Loads textures, atlases, fonts, sounds and data through an AssetStore, then builds display trees
 * from JSON layouts that refer to them. The fixture queues a small set of assets held in memory,
 * load() runs the queue and records its progress, and build() wraps a list of elements in a root
 * Container. Tests that need textures must call load() first, since queued assets are not
 * available until then. Expected positions and sizes follow from the tiny assets, where one 8 by 8
 * picture at scale 0.5 counts as 16 by 16.
 */
#include "base/Json.h"
#include "stage/assets/AssetStore.h"
#include "stage/assets/XmlDocument.h"
#include "stage/controls/Button.h"
#include "stage/controls/Label.h"
#include "stage/controls/Panel.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/Button.h"
#include "stage/display/FrameClip.h"
#include "stage/display/SpriteBox.h"
#include "stage/display/TextureBoxes.h"
#include "stage/layout/LayoutBuilder.h"
#include "stage/particles/SimpleEmitterSystem.h"
#include "stage/skeleton/Armature.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLabel.h"
#include "support/LoopbackPeer.h"
#include "support/Printers.h"
#include "support/StageTest.h"
#include "support/TestLog.h"

namespace stage {
namespace {

using assets::AssetSource;

class Assets : public tests::StageTest {
protected:
    Assets() {
        LayoutBuilder::addToolkitKinds();
        // The font comes before the atlas that holds its page, and the atlas before its texture.
        add("fonts/x.xml",
            R"(<font page="letters.png" size="4"><glyph id="63" width="2" height="2" advance="2"/></font>)");
        // At scale 0.5 sizes double on the stage: walk_2 and letters measure 8 by 8, and walk_1
        // has a full size of 20 by 10 although its region is only 2 by 2. Many of the expected
        // numbers below rest on this.
        add("uiXml", R"(<atlas image="ui.tex" scale="0.5"><region name="walk_2" width="4" height="4"/>
            <region name="walk_1" width="2" height="2" fullWidth="10" fullHeight="5"/><region name="letters" width="4" height="4"/></atlas>)");
        // The atlas asks for ui.tex and gets this picture, because both come down to the name "ui"
        // once path, extension and query are removed.
        add("http://example.test/art/ui.png?v=1.2", png());
    }

    // An opaque blue square, so that its colour can be recognised in a screenshot.
    static std::string png() { return Bitmap(8, 8, {0, 0, 255, 255}).encodePng(); }
    void add(const std::string& path, const std::string& bytes) { store.enqueue(AssetSource::bytes(bytes, path)); }

    void load() {
        // Each ratio reported is recorded, which lets tests check the order of progress and not
        // just its end.
        store.loadQueue({this, [this](double ratio) { ratios.push_back(ratio); }});
        host.play(0.1);
    }

    // Takes the elements as comma-separated JSON without the surrounding brackets.
    Ref<Container> build(const std::string& children) {
        return LayoutBuilder(store).build(
            parseJson(R"({"layout": {"cls": "Container", "children": [)" + children + "]}}"));
    }

    AssetStore store{engine};
    std::vector<double> ratios;
};

TEST_F(Assets, AreSortedByContentAndPairedIntoAtlasesAndFonts) {
    add("walk_0.png", png());
    // The four assets called "a" have no extension, so their bytes alone decide what they are. A
    // byte order mark and a space before the XML must not hide it. As each is of another kind,
    // they can share the name.
    add("a", "\xEF\xBB\xBF <emitter/>");
    add("a", R"({"n": 1})");
    add("a", "ID3");
    add("a", "plain");
    load();
    // The names come sorted, not in the order of the file, and the atlas page "ui" is not listed
    // among them.
    EXPECT_THAT(store.getTextureNames(), ElementsAre("letters", "walk_0", "walk_1", "walk_2"));
    EXPECT_EQ(store.getTextures("walk")[1]->frame(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(store.getTextureAtlas("ui")->texture()->width(), 16);
    EXPECT_TRUE(engine.fonts().has("letters"));
    EXPECT_STREQ(store.getXml("a")->root().name(), "emitter");
    EXPECT_EQ(store.getObject("a")["n"].toInt(), 1);
    EXPECT_TRUE(store.getSound("a"));
    EXPECT_EQ(store.getByteArray("a")->bytes, "plain");
    EXPECT_FALSE(store.getTexture("a"));

    stage.emplace<Image>(store.getTexture("walk_2"));
    EXPECT_THAT(tests::colorAt(engine.screenshot(), 4, 4), tests::IsColor(0xFF));
}

TEST_F(Assets, ProgressWaitsForDownloadsAndReachesOneOnce) {
    tests::LoopbackPeer peer;
    store.enqueue(AssetSource::at(peer.url("/late.bin")));
    load();
    // Three of the four queued assets are in memory and finish at once, so progress stops at 3 / 4
    // until the download arrives.
    EXPECT_THAT(ratios, ElementsAre(0.75));

    // This listener joins a load that is already running and starts another from within its own
    // call. The first listener must hear nothing of that second load, or another 1 would follow.
    store.loadQueue({this, [&] {
                         add("again", "1");
                         store.loadQueue({this, [&] { ratios.push_back(2); }});
                     }});
    ASSERT_TRUE(host.playUntil([&] { return peer.answerHttp("200 OK", "bytes"); }));
    host.playUntil([&] { return !store.isLoading(); });
    EXPECT_THAT(ratios, ElementsAre(0.75, 1, 2));
    EXPECT_TRUE(store.getByteArray("late") && store.getByteArray("again"));
    // With nothing queued, the listener is called with 1 before loadQueue returns.
    store.loadQueue({this, [&](double ratio) { ratios = {ratio}; }});
    EXPECT_THAT(ratios, ElementsAre(1));
}

TEST_F(Assets, WhatIsMissingOrDamagedIsNamedAndTheRestLoads) {
    const tests::ExpectedError expected("Cannot load");
    store.enqueue(AssetSource::at("gone.tex"));
    tests::LoopbackPeer peer;
    // The address stays well formed but nobody answers there, so the failure is one of connection.
    peer.stopListening();
    store.enqueue(AssetSource::at(peer.url("/offline.png")));
    add("junk.png", "junk");
    add("open.xml", "<a>");
    add("lonely.xml", R"(<atlas image="nothing.tex"/>)");
    add("big.png", png());
    // The region is 9 pixels wide on a picture of 8, so it reaches beyond the edge.
    add("big.xml", R"(<atlas image="big.png"><region name="r" width="9" height="1"/></atlas>)");
    add("sizeless.xml", R"(<font page="letters"/>)");
    // A PNG's signature and header chunk take 33 bytes, so these 40 still tell the size of the
    // picture but lack its pixels. The damage thus shows only on decoding.
    add("cut.png", png().substr(0, 40));
    load();
    host.playUntil([&] { return !store.isLoading(); });
    // Drawing the truncated picture makes its pixels necessary before the log is checked.
    stage.emplace<Image>(store.getTexture("cut"));
    engine.screenshot();

    for (const char* file :
         {"gone.tex", "http://127.0.0.1", "junk.png", "open.xml", "lonely.xml", "big.xml", "sizeless.xml", "cut.png"})
        EXPECT_TRUE(tests::logged(std::string("Cannot load ") + file)) << file;
    EXPECT_EQ(ratios.back(), 1);
    // One bad file must not take the sound ones down with it.
    EXPECT_TRUE(store.getTexture("walk_1"));
}

TEST_F(Assets, LayoutsSetPropertiesInTheirOrder) {
    load();
    const Ref<Container> root = build(R"(
        {"cls": "Image", "constructorParams": [{"cls": "TextureRef", "textureName": "walk_2"}],
         "params": {"scaleX": -1, "width": 80, "height": 16, "x": -5, "unknown": 1, "blendMode": "add", "color": 255}},
        {"cls": "SpriteBox", "params": {"contentWidth": null, "contentHeight": 7},
         "children": [{"cls": "SolidRect", "constructorParams": [{"value": 50}, {"value": 50}], "params": {"scaleX": 2}}]},
        {"cls": "TextLabel", "constructorParams": [{"value": 200}, {"value": 100}, {"value": ""}, {"value": "default"}, {"value": 46}, {"value": 0}],
         "params": {"text": "abc", "fontName": "letters", "fontSize": 8, "autoSize": "horizontal", "width": 1}},
        {"cls": "ScrollPane", "params": {"width": 30, "height": 5, "layout": {"cls": "WrapLayout", "params": {"gap": 3}}}, "children": [
            {"cls": "FrameClip", "params": {"name": "clip"}, "constructorParams": [{"cls": "TextureList", "value": "walk"}]},
            {"cls": "ThreeSliceImage", "constructorParams": [{"cls": "ThreeSliceTextures", "textureName": "walk_2", "scaleRatio": [0.25, 0.5]}]}]},
        {"cls": "ImageBox", "constructorParams": [{"value": "no texture"}], "params": {"mode": null, "width": 9}},
        {"cls": "NineSliceImage", "params": {"width": 40, "height": 20},
         "constructorParams": [{"cls": "NineSliceTextures", "textureName": "walk_2", "scaleRatio": [0, 0, 1, 1]}],
         "tweenData": {"time": 0.5, "properties": {"alpha": 0, "x": 30, "repeatCount": 0, "reverse": true}}})");

    const auto& image = cast<Image>(root->getChildAt(0));
    // Width is applied before scaleX although the file lists them the other way round. The scale
    // of -1 therefore replaces the one that 80 had caused, and 8 units extend to the left of x =
    // -5, down to -13. The height of 16 stays.
    EXPECT_EQ(image.bounds(), (Rect{-13, 0, 8, 16}));
    EXPECT_EQ(image.blendMode(), BlendMode::Add);
    EXPECT_EQ(image.color(), 255u);
    // The rectangle is 50 wide at scaleX 2, which makes 100. A null contentWidth keeps that width,
    // while contentHeight overrides the height with 7.
    EXPECT_EQ(root->getChildAt(1).bounds(), (Rect{0, 0, 100, 7}));
    // The font has only the glyph for "?", which stands in for each letter. Its advance of 2 at
    // size 4 becomes 4 at size 8, so three letters take 12, and autoSize wins over the width of 1.
    EXPECT_EQ(root->getChildAt(2).width(), 12);
    const auto& pane = cast<ScrollPane>(root->getChildAt(3));
    EXPECT_EQ(cast<FrameClip>(*pane.getChildByName("clip")).numFrames(), 2);
    // The clip of 20, the gap of 3 and the image of 8 come to 31, one more than the pane's 30, so
    // the image wraps below the clip. The content is then 10 + 3 + 8 high in a pane of 5.
    EXPECT_EQ(pane.maxVerticalScrollPosition(), 10 + 3 + 8 - 5);
    EXPECT_EQ(root->getChildAt(4).width(), 9);

    // A pulse in the file is no tween on the stage; and the root begins where its leftmost child does.
    host.play(0.3);
    EXPECT_EQ(root->getChildAt(5).bounds(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(root->getChildAt(5).alpha(), 1);
    EXPECT_EQ(root->bounds().x, -13);
}

TEST_F(Assets, EveryKindOfTheToolkitIsBuiltByNameAndPlacesItsItems) {
    load();
    // The params text goes into the braces as it is, so it may be empty or hold several pairs. It
    // can also take the layoutData that anchors returns.
    const auto rect = [](double width, double height, const std::string& params) {
        return R"({"cls": "SolidRect", "constructorParams": [{"value": )" + std::to_string(width) + R"(}, {"value": )" +
               std::to_string(height) + R"(}], "params": {)" + params + "}}";
    };
    const auto anchors = [](const std::string& params) {
        return R"("layoutData": {"cls": "AnchorLayoutData", "params": {)" + params + "}}";
    };
    // The size text must end in a comma, because the layout follows it directly in the same
    // object.
    const auto panel = [](const std::string& layout, const std::string& size, const std::string& children) {
        return R"({"cls": "LayoutPanel", "params": {)" + size + R"("layout": )" + layout + R"(}, "children": [)" +
               children + "]}";
    };
    const Ref<Container> root = build(
        panel(R"({"cls": "AnchorLayout"})", R"("width": 100, "height": 60, )",
              rect(10, 10, anchors(R"("right": 5, "bottom": 5)")) + "," +
                  rect(10, 10, anchors(R"("left": 10, "right": 10, "verticalCenter": 0)")) + "," +
                  rect(10, 10, R"("x": 3, "y": 4)")) +
        "," +
        panel(R"({"cls": "HorizontalSpinnerLayout", "params": {"selectedIndex": -1}})",
              R"("width": 100, "height": 30, )", rect(20, 10, "") + "," + rect(20, 10, "") + "," + rect(20, 10, "")) +
        "," +
        panel(R"({"cls": "WaterfallLayout", "params": {"gap": 5}})", R"("width": 70, )",
              rect(20, 30, "") + "," + rect(20, 10, "") + "," + rect(20, 10, "") + "," + rect(20, 10, "")) +
        R"(,
        {"cls": "Panel", "params": {"layout": {"cls": "VerticalLayout"}, "backgroundSkin": )" +
        rect(50, 50, "") + R"(}, "children": [
            {"cls": "Label", "params": {"text": "abc", "fontName": "letters", "fontSize": 8}}]},
        {"cls": "Button", "params": {"label": "abc", "padding": 0, "defaultSkin": )" +
        rect(40, 20, "") + R"(}},
        {"cls": "stage.display::Button", "constructorParams": [{"cls": "TextureRef", "textureName": "walk_2"}, {"value": "go"}]},
        {"cls": "SimpleEmitterSystem", "constructorParams": [{"cls": "TextureRef", "textureName": "walk_1"}],
         "params": {"emissionRate": 4, "lifespan": 2}},)" +
        panel(R"({"cls": "VerticalSpinnerLayout"})", R"("width": 30, "height": 100, )",
              rect(10, 20, "") + "," + rect(10, 20, "")));

    // Asking for the bounds makes the parent lay out its children. Without that call the positions
    // could still be the ones from before the layout.
    const auto positions = [&](int index) {
        std::vector<Point> placed;
        const auto& parent = cast<Container>(root->getChildAt(index));
        parent.bounds();
        for (const Ref<DisplayObject>& child : parent.children())
            placed.push_back(child->position());
        return placed;
    };
    // In a panel of 100 by 60, right and bottom of 5 put a square of 10 at 85 and 45. The second
    // is centred at (60 - 10) / 2 = 25 and stretched to 80 by its two margins. The third has no
    // layout data and stays where it was.
    EXPECT_THAT(positions(0), ElementsAre(Point{85, 45}, Point{10, 25}, Point{3, 4}));
    EXPECT_EQ(cast<Container>(root->getChildAt(0)).getChildAt(1).width(), 80);
    // Index -1 wraps round to the last item, which is centred at (100 - 20) / 2 = 40. The first
    // item follows it at 60, and the second lies before it at 20.
    EXPECT_THAT(positions(1), ElementsAre(Point{60, 10}, Point{20, 10}, Point{40, 10}));
    // Three columns of 20 with gaps of 5 fill the 70 exactly. The fourth item goes to the shortest
    // column; the second and third tie at 10, and the one further left wins, at 10 + 5 = 15.
    EXPECT_THAT(positions(2), ElementsAre(Point{0, 0}, Point{25, 0}, Point{50, 0}, Point{25, 15}));
    EXPECT_EQ(root->getChildAt(2).height(), 30);

    const auto& labelled = cast<controls::Panel>(root->getChildAt(3));
    labelled.bounds();
    // The label is child 1 because the background skin takes the first place.
    EXPECT_EQ(cast<controls::Label>(labelled.getChildAt(1)).textField().text(), "abc");
    // The skin was made 50 by 50, but the panel takes its size from the label and fits the skin to
    // itself.
    EXPECT_EQ(labelled.backgroundSkin()->bounds(), labelled.bounds());
    EXPECT_EQ(labelled.width(), 12);
    EXPECT_EQ(cast<controls::Button>(root->getChildAt(4)).bounds(), (Rect{0, 0, 40, 20}));
    // The qualified name selects the display Button, while plain "Button" above gave the one from
    // controls.
    const auto& pressable = cast<display::Button>(root->getChildAt(5));
    EXPECT_EQ(pressable.text(), "go");
    EXPECT_EQ(pressable.bounds(), (Rect{0, 0, 8, 8}));
    auto& emitter = cast<particles::SimpleEmitterSystem>(root->getChildAt(6));
    emitter.start();
    emitter.advanceTime(1);
    // Four a second for one second, with a lifespan of 2, so none has expired yet.
    EXPECT_EQ(emitter.particles().size(), 4u);
    // The first item is centred at (100 - 20) / 2 = 40, and the next follows directly at 60.
    EXPECT_THAT(positions(7), ElementsAre(Point{10, 40}, Point{10, 60}));
}

TEST_F(Assets, ALayoutFailsAsAWholeAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cls": "NineSliceTextures", "textureName": "a"})", "Texture a not found"},
        {R"({"cls": "XmlAsset", "name": "b"})", "XML b not found"},
        {R"({"cls": "JsonAsset", "name": "c"})", "Object c not found"},
        {R"({"cls": "Gadget"})", "Unknown element kind Gadget"},
    };
    // The bad reference sits inside the constructor parameters of an Image, so the error has to
    // come out through the element around it.
    for (const auto& failure : cases) {
        const std::string element = std::string(R"({"cls": "Image", "constructorParams": [)") + failure.first + "]}";
        EXPECT_ERROR(build(element), Error, failure.second);
    }
    EXPECT_THROW(LayoutBuilder(store).build(parseJson("[]")), TypeError);
}

TEST_F(Assets, ArmaturesPlayTheirKeysAndEvents) {
    load();
    ArmatureFactory factory;
    factory.addTextureAtlas("ui", store.getTextureAtlas("ui"));
    factory.addSkeletonData("file", SkeletonData::fromXml(XmlDocument(R"(<skeleton><armature name="hand">
        <bone name="arm" y="50"/><bone name="tip" parent="arm" texture="walk_2" pivotX="4" pivotY="4"/>
        <animation name="tap" duration="2"><event time="0.25" name="touch"/>
          <track bone="arm"><key time="0" x="0"/><key time="0.5" alpha="0.5"/><key time="1" x="100"/></track></animation>
        <animation name="idle" duration="1" loop="false"/></armature></skeleton>)")));
    const Ref<Armature> hand = factory.buildArmature("hand", "ui");
    events.watch(*hand, {Armature::FRAME_EVENT});

    hand->play("tap");
    hand->advanceTime(1.5);
    hand->advanceTime(1);
    // After 2.5 seconds the animation of 2 is 0.5 into its second round. The key at 0.5 sets no x,
    // so x runs straight from 0 to 100 between the outer keys and stands at 50. The pivot of 4
    // then moves the corner to 46.
    EXPECT_EQ(hand->bounds(), (Rect{46, 46, 8, 8}));
    // The event at 0.25 falls once into each round, at 0.25 and at 2.25. The second advance must
    // report it although it crosses the loop's end.
    EXPECT_THAT(events.take(), ElementsAre("frameEvent", "frameEvent"));
    hand->play("idle");
    hand->advanceTime(1);
    // This animation has no track for the arm, which therefore returns to its rest position
    // instead of keeping the last pose.
    EXPECT_EQ(hand->bounds().center(), (Point{0, 50}));
    EXPECT_FALSE(hand->isPlaying());

    EXPECT_THROW(hand->play("wave"), ArgumentError);
    EXPECT_THROW(factory.buildArmature("foot", "ui"), ArgumentError);
    EXPECT_THROW(SkeletonData::fromJson(parseJson(R"({"armatures": [{"bones": [{"parent": "none"}]}]})")), SyntaxError);
}

TEST_F(Assets, ALayoutCarriesItsOwnEmitter) {
    load();
    // The emitter's XML is written into the layout as a parameter, so it is used directly and
    // nothing of that kind has to be in the store. The texture still comes from there.
    const Ref<Container> root = build(R"({"cls": "ImageParticles", "params": {"endAlpha": 0.25}, "constructorParams": [
        {"cls": "XmlAsset", "name": "", "constructorParams": [{"value": "<emitter rate='4'><life value='2'/></emitter>"}]},
        {"cls": "TextureRef", "textureName": "walk_1"}]})");
    auto& system = dynamic_cast<ImageParticles&>(root->getChildAt(0));
    system.start();
    system.advanceTime(1);
    // The rate of 4 from the embedded XML yields four particles in one second, and a life of 2
    // keeps them alive.
    EXPECT_EQ(system.particles().size(), 4u);
    EXPECT_EQ(system.endAlpha(), 0.25);
}

}
}
