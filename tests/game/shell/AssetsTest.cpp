/*
 * Exercises how assets reach the game: from the embedded files and the XML asset list at start-up,
 * through layout trees built on demand, to zipped resource packs that come over HTTP. Some tests
 * log a player in and take the services from it, others put a loader and an AssetsManager on a
 * bare host with a scratch folder as content. Loading is asynchronous, so they step the host or
 * the player until the loader, the manager or the preloader says it is done, and only then look at
 * textures, objects and the log. Pictures differ in their width, which shows both which file was
 * loaded and at what scale.
 */
#include "common/system/utils/ObjectUtils.h"
#include "embeds/Catalogues.h"
#include "game/modules/assets/AssetsManager.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/modules/resources/LocalDataLoaderManager.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/net/payloads/DataPayloads.h"
#include "journeys/support/ScriptedServer.h"
#include "stage/assets/AssetStore.h"
#include "stage/display/Container.h"
#include "stage/render/Bitmap.h"
#include "stage/render/Page.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TrueTypeFont.h"

#include <minizip/zip.h>

using namespace game;

namespace {

using Assets = tests::Journey;

// A square picture whose side is known beforehand, so that a texture's width tells its scale: 8
// pixels at scale 0.5 become 16, at scale 2 they become 4.
std::string picture(int side) {
    return stage::Bitmap(side, side).encodePng();
}

// Packs the entries in the given order and returns the archive's bytes. The names go in unchecked,
// which lets the tests build archives with a name twice, an empty name or a "../" in it. minizip
// writes to a path, hence the scratch folder, which holds nothing but this one file.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    const tests::ScratchFolder folder;
    const zipFile zip = zipOpen((folder.path() / "pack").c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1);
        zipWriteInFileInZip(zip, bytes.data(), bytes.size());
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory at the end of the archive, so the bytes may only be
    // read after it.
    zipClose(zip, nullptr);
    return folder.everything();
}

/// The asset list of a folder of its own, read by a loader whose "complete" is counted.
struct ListReading {
    // The loader asks for the list as soon as it is constructed, but completes only while the host
    // is played, so a listener added in this body still hears it.
    explicit ListReading(const tests::ScratchFolder& content) : host({.contentFolder = content.path()}) {
        loader.addEventListener(Event::COMPLETE, {&loader, [this] { ++completes; }});
    }

    // The order of these members matters: the engine runs on the host and the loader is given the
    // assets and the logger, so each is constructed after what it uses and destroyed before it.
    tests::TestHost host;
    Engine engine{host};
    AssetsManager assets;
    Logger logger;
    LocalDataLoaderManager loader{assets, logger};
    int completes = 0;
};

TEST_F(Assets, TheStartUpLoadsTheEmbeddedFilesAndTheAssetList) {
    tests::Player& player = logIn();
    const auto& assets = player.get<IAssetProvider>();
    for (const char* atlas : {"ui", "step0", "units0", "shadows1"})
        EXPECT_TRUE(player.get<IAssetsManager>().getTextureAtlas(atlas)) << atlas;
    EXPECT_TRUE(assets.getXml("spell_rocket"));
    // A slash at the front of the name is absorbed by the join, so both spellings lead to one
    // path.
    EXPECT_EQ(assets.getSoundsFilePath("/a.mp3") + " " + assets.getSoundsFilePath("a.mp3"),
              "sounds/a.mp3 sounds/a.mp3");
    // One separator where either side has one, the base's where both have; none is added to the file's own.
    for (const auto& [base, file, joined] : {std::array{"b", "c", "b/c"},
                                             {"b/", "\\c", "b/c"},
                                             {"b\\", "c", "b\\c"},
                                             {"b", "\\c", "b\\c"},
                                             {"b", "/c", "b/c"}})
        EXPECT_EQ(IAssetProvider::join(base, file), joined);

    const auto& manager = dynamic_cast<const AssetsManager&>(player.get<IAssetsManager>());
    // The names come sorted, which lets the tests below compare whole lists of textures as one
    // string.
    const std::vector<std::string> names = manager.getTextureNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(manager.getTextures().size(), names.size());
    EXPECT_GT(names.size(), 100u) << "the plain textures and every region of the atlases";
    EXPECT_TRUE(stage::FontLibrary::findCurrent("magic24")) << "the font draws from the page beside its description";
    const Ref<stage::text::TrueTypeFont> entryFont = TTFEmbeds::GameFontCyrillicBold();
    EXPECT_EQ(TTFEmbeds::GameFontCyrillicBold(), entryFont) << "made once, then the same object";
    EXPECT_EQ(stage::FontLibrary::findCurrent(entryFont->fontName()), entryFont);
    std::vector<double> ratios;
    // The callback runs inside loadQueue here, with no step of the player in between, and gets the
    // ratio 1 once.
    player.get<IAssetsManager>().loadQueue({this, [&](double ratio) { ratios.push_back(ratio); }});
    EXPECT_THAT(ratios, ElementsAre(1)) << "an empty queue is done at once";

    int restored = 0;
    // The count is taken after both the screenshot and the change of anti-aliasing, so the two
    // together may raise the event just once.
    player.get<IEventDispatcher>().addEventListener("texturesRestored", {this, [&] { ++restored; }});
    player.engine().screenshot();
    player.window().setAntiAliasing(2);
    EXPECT_EQ(restored, 1) << "the store's word on a new context goes on to the bus";

    // Adds one for each description that is not empty. An empty file leaves the sum short, and an
    // entry added to one of these catalogues calls for a new total below.
    std::size_t descriptions = 0;
    for (const Class* catalogue :
         {&classOf<AnimationEmbeds>(), &classOf<UnitAnimationEmbeds>(), &classOf<BuildingAnimationEmbeds>(),
          &classOf<SpellAnimationEmbeds>(), &classOf<EffectAnimationEmbeds>()})
        for (const CatalogueEntry& entry : entriesOf(*catalogue))
            descriptions += !entry.read().empty();
    EXPECT_EQ(descriptions, 120u);
}

TEST_F(Assets, LayoutTreesArePooledByReferenceAndComeBackAsTheyWereLeft) {
    tests::Player& player = logIn();
    auto& factory = player.get<IUIBuilderFactory>();
    const auto first = factory.createByLayout(LayoutEmbeds::location_00);
    // The 7 marks this tree, so that it can be told from a newly built one, whose x is 0.
    first->setX(7);
    factory.disposeLayout(first);
    // Disposing of a tree twice must pool it once. Were it pooled twice, the second request by
    // reference below would get the marked tree again and read 7 instead of 0.
    factory.disposeLayout(first);
    // The pool is keyed by the reference: asking by the name gets another tree and leaves the
    // pooled one for the next line.
    EXPECT_NE(factory.createByLayout("location_00"), first);
    EXPECT_EQ(factory.createByLayout(LayoutEmbeds::location_00)->x(), 7);
    EXPECT_EQ(factory.createByLayout(LayoutEmbeds::location_00)->x(), 0);
    // A string may be the layout's JSON itself as well as a mapped name. A name that is not mapped
    // gives null, while an embedded file that is not JSON throws an error with the file's name in
    // it.
    EXPECT_TRUE(factory.createByLayout(R"({"layout":{"cls":"Container"}})"));
    EXPECT_FALSE(factory.createByLayout("never_mapped"));
    EXPECT_ERROR(factory.createByLayout(EmbeddedFile{"data.xml"}), SyntaxError, StartsWith("data.xml is damaged"));

    factory.disposeLayout(nullptr);
    const auto parent = make<Container>();
    const auto foreign = make<Container>();
    parent->insert(foreign);
    factory.disposeLayout(foreign);
    EXPECT_EQ(foreign->parent(), nullptr) << "a tree that the factory did not build is only cut from its parent";

    auto& layouts = player.get<ILayoutProvider>();
    const Value before = layouts.getLayout(LayoutEmbeds::location_00);
    // Mapping changes what the name stands for, and the reference keeps its own layout. That is
    // why the name and the reference are compared separately, each against the right original.
    layouts.map("location_00", LayoutEmbeds::location_01);
    EXPECT_EQ(toJson(layouts.getLayout("location_00")), toJson(layouts.getLayout(LayoutEmbeds::location_01)));
    EXPECT_NE(toJson(layouts.getLayout("location_00")), toJson(before));
    EXPECT_EQ(toJson(layouts.getLayout(LayoutEmbeds::location_00)), toJson(before));
}

TEST_F(Assets, EveryLayoutOfTheCataloguesShipsAndBuildsByItsName) {
    auto& factory = logIn().get<IUIBuilderFactory>();
    std::size_t built = 0;
    for (const Class* catalogue : {&classOf<LayoutEmbeds>(), &classOf<EffectLayoutEmbeds>()})
        for (const CatalogueEntry& entry : entriesOf(*catalogue)) {
            // Asked by name and not by reference, so this also checks that each entry's name is
            // mapped.
            const auto tree = factory.createByLayout(entry.name);
            EXPECT_TRUE(tree) << entry.name;
            built += bool(tree);
            factory.disposeLayout(tree);
        }
    EXPECT_EQ(built, 104u);
}

TEST(AssetList, IsReadBreadthFirstPastListsThatAreMissingBrokenOrCircular) {
    const tests::ScratchFolder content;
    // The root list names a list that does not exist, one with unclosed tags and one that points
    // back to data.xml. The first file has a backslash and blanks around its path and still
    // becomes art/half.png; the empty file element adds no texture.
    content.write("data.xml", "<data><data>gone.xml</data><data>broken.xml</data><data>more.xml</data>"
                              "<file scale='0.5'> art\\half.png </file><file/></data>");
    content.write("broken.xml", "<data><file>");
    // A comma makes no decimal here: the picture keeps its 8 pixels, as at scale 1, where 2.5
    // would have shrunk it.
    content.write("more.xml", "<data><file scale='2,5'>art/whole.png</file><data>data.xml</data></data>");
    content.write("art/half.png", picture(8));
    content.write("art/whole.png", picture(8));
    tests::TestHost host({.contentFolder = content.path()});
    Engine engine(host);
    AssetsManager assets;
    Logger logger;
    LocalDataLoaderManager loader(assets, logger);
    EXPECT_TRUE(tests::logged("debug file load: data.xml")) << "it asks for the list at once";
    EXPECT_FALSE(loader.completed());
    ASSERT_TRUE(host.playUntil([&] { return loader.completed(); }));
    // The broken list leaves two notes, first that it was loaded and then an ioError, since its
    // text arrives and only the parsing fails. Neither bad list keeps the loader from completing.
    for (const char* note :
         {"debug file ioError: gone.xml, ", "debug file loaded: broken.xml", "debug file ioError: broken.xml, "})
        EXPECT_TRUE(tests::logged(note)) << note;

    // The path is chosen by its conditions: "best" is ruled out by its false one, so art/half.png
    // is taken and "none" is not needed. The same file thus gives two textures, 4 wide here at
    // scale 2 and 16 wide from the list at 0.5.
    assets.addAsset("chosen", AssetProvider({2}).setPath(AssetPath("none")
                                                             .addPath("art/half.png", [] { return true; })
                                                             .addPath(
                                                                 "best", [] { return false; }, 1)));
    assets.loadQueue({});
    ASSERT_TRUE(host.playUntil([&] { return !assets.isLoading(); }));
    std::string sizes;
    for (const Ref<Texture>& texture : assets.getTextures())
        sizes += texture->name() + toText(texture->width()) + " ";
    EXPECT_EQ(sizes, "chosen4 half16 whole8 ");
    std::vector<Ref<Texture>> kept{assets.getTexture("whole")};
    // The text is matched at the start of a name: "h" finds only half, which joins the one already
    // in the vector. A match anywhere would also bring chosen and whole, and make four.
    EXPECT_THAT(static_cast<const ITextureProvider&>(assets).getTextures("h", kept), SizeIs(2)) << "appended";
    std::vector<std::string> names{"first"};
    EXPECT_THAT(assets.getTextureNames("ch", names), ElementsAre("first", "chosen"));
    EXPECT_TRUE(AssetBuilderMediator(assets).getExternalData("chosen").isNone());
    EXPECT_TRUE(tests::logged("debug file ioError: gone.xml, ") && tests::logged("debug file ioError: broken.xml, "));
}

TEST(AssetList, GivesEachFileItsScaleAndWrapAndTellsOnceThatItIsDone) {
    const tests::ScratchFolder content;
    // Three of the scales cannot be used: zero, a negative one and a word. Each falls back to 1,
    // so all the pictures stay 8 wide. The repeat attribute is compared by case, so TRUE does not
    // wrap.
    content.write("data.xml", "<data><file repeat='true'>wrap.png</file><file repeat='TRUE' scale='0'>flat.png</file>"
                              "<file scale='-2'>below.png</file><file scale='x'>word.png</file></data>");
    for (const char* name : {"wrap.png", "flat.png", "below.png", "word.png", "art/one.png", "sub/two.png"})
        content.write(name, picture(8));
    ListReading reading(content);
    tests::TestHost& host = reading.host;
    AssetsManager& assets = reading.assets;
    const LocalDataLoaderManager& loader = reading.loader;
    ASSERT_TRUE(host.playUntil([&] { return loader.completed(); }));
    EXPECT_EQ(reading.completes, 1);
    EXPECT_FALSE(loader.hasEventListener(Event::COMPLETE)) << "it drops its listeners once done";

    // These two are not in the list. They join the files that the loader has already queued, and
    // one loadQueue brings in all six, named after the file without its folder and extension.
    assets.enqueue(AssetSource::at("art/one.png"), AssetSource::at("sub/two.png"));
    assets.loadQueue({});
    ASSERT_TRUE(host.playUntil([&] { return !assets.isLoading(); }));
    std::string shown;
    for (const Ref<Texture>& texture : assets.getTextures())
        shown += texture->name() + toText(texture->width()) + (texture->page().repeats() ? "~ " : " ");
    EXPECT_EQ(shown, "below8 flat8 one8 two8 word8 wrap8~ ") << "scale 1 unless above 0; only \"true\" wraps";

    const auto atlas = make<stage::TextureAtlas>(*assets.getTexture("one"), parseJson(R"({"regions":[]})"));
    assets.addTextureAtlas("book", atlas);
    assets.addTexture("added", assets.getTexture("two"));
    EXPECT_EQ(assets.getTextureAtlas("book"), atlas);
    EXPECT_EQ(assets.getTexture("added"), assets.getTexture("two"));
    EXPECT_ERROR(AssetProvider().getValue(), IllegalOperationError,
                 "the asset provider has neither a value nor a path");
}

TEST(AssetList, WithoutAListEnqueuesNothingAndStillCompletes) {
    const tests::ScratchFolder content;
    ListReading reading(content);
    // With no data.xml at all the loader still has to complete, or whatever waits for it would
    // never go on.
    ASSERT_TRUE(reading.host.playUntil([&] { return reading.completes == 1; }));
    EXPECT_TRUE(tests::logged("debug file ioError: data.xml, "));
    std::vector<double> ratios;
    reading.assets.loadQueue({&reading.loader, [&](double ratio) { ratios.push_back(ratio); }});
    EXPECT_THAT(ratios, ElementsAre(1));
}

TEST_F(Assets, ThePacksOfAPassShareWhatTheyMayComeToDownloadedAndUnpacked) {
    tests::Player& player = logIn();
    // Two JSON arrays of similar make but opposite weight: the zeros deflate to very little and
    // are long only when unpacked, while the scattered numbers stay large even in the archive.
    // Each one therefore runs into a different limit.
    std::string zeros = "[0", noise = "[0";
    for (int i = 0; i < 2000; ++i) {
        zeros += ",0";
        noise += "," + std::to_string(i * 7919 % 1009);
    }
    const std::string bodies[] = {zipOf({{"pack_small", picture(2)}, {"pack_vast", picture(4)}}),
                                  zipOf({{"pack_inflating", zeros + "]"}}), zipOf({{"pack_heavy", noise + "]"}})};
    auto& resources = player.get<ResourceManager>();
    // The first two fit downloaded, in any order; the heavy one alone does not, and the second does not fit unpacked.
    resources.passBytes = bodies[0].size() + bodies[1].size() + 100;
    // Checks the premise of the test before anything is loaded: the limit has to lie below the
    // heavy archive and below the 4002 characters of zeros, or neither would be refused.
    ASSERT_LT(resources.passBytes, std::min(bodies[2].size(), zeros.size()));
    // And the pixels of the small picture are all that its pictures may come to.
    resources.passPixelBytes = 2 * 2 * 4;
    std::array<tests::LoopbackPeer, std::size(bodies)> hosts;
    ResourceManager::Links links;
    // The number in the address becomes the pack's name, as in pack0, which the log lines are
    // checked for below.
    for (std::size_t i = 0; i < hosts.size(); ++i)
        links.emplace_back(make<ResourceLink>())->link = hosts[i].url("/pack" + std::to_string(i) + ".zip");

    resources.load(links);
    // Nobody knows at which step a request arrives, so each peer is offered its answer again on
    // every step until the preloader closes.
    ASSERT_TRUE(player.playUntil([&] {
        for (std::size_t i = 0; i < hosts.size(); ++i)
            hosts[i].answerHttp("200 OK", bodies[i]);
        return !player.get<PreloaderManager>().opened();
    }));
    const auto& assets = player.get<IAssetProvider>();
    EXPECT_NE(assets.getTexture("pack_small"), nullptr);
    // At four bytes a pixel the small picture takes 2 * 2 * 4 = 16 bytes and uses up the whole
    // allowance, and this one would need 64 more. The pictures are counted one by one: the first
    // stays although its neighbour in the pack is refused.
    EXPECT_EQ(assets.getTexture("pack_vast"), nullptr);
    EXPECT_EQ(assets.getObject("pack_inflating"), Value());
    EXPECT_EQ(assets.getObject("pack_heavy"), Value());
    EXPECT_TRUE(tests::logged("is skipped: the packs of one pass come to more than " +
                              std::to_string(resources.passBytes) + " bytes"));
    EXPECT_TRUE(tests::logged("is skipped: it unpacks to too much"));
    EXPECT_TRUE(tests::logged("the picture pack_vast of the resource pack pack0 is skipped: the pictures of one pass "
                              "come to more than 16 bytes"));
}

TEST_F(Assets, APassWithoutPacksRunsThroughAtOnce) {
    tests::Player& player = logIn();
    auto& resources = player.get<ResourceManager>();
    const auto& preloader = player.get<PreloaderManager>();
    std::string heard;
    // Notes the preloader's progress at the moment of each event, which shows that it is set
    // before the event goes out.
    for (const std::string_view type : {ResourceEvent::PROGRESS, ResourceEvent::LOADED, ResourceEvent::COMPLETE})
        resources.addEventListener(type, {this, [&](const Event& event) {
                                              heard +=
                                                  std::string(event.type()) + " " + toText(preloader.progress()) + " ";
                                          }});
    resources.load({});
    // There is nothing to wait for, so all three events have been heard by the time load returns.
    EXPECT_EQ(heard, "progress 0.75 loaded 0.75 complete 0.98 ");
}

TEST_F(Assets, LinksOfOneNameShareTheFirstOnesDownloadAndBadPacksAreSkipped) {
    tests::Player& player = logIn();
    const std::string local = player.dataFolder().write("pack.zip", zipOf({{"pack_local", picture(2)}}));
    const std::string sound = zipOf({{"pack_cut", picture(2)}});
    // Only the first pack may yield anything. The second has the first one's name, the third holds
    // a name twice, the fourth lacks ten bytes in its middle, the fifth has an entry without a
    // name and the sixth is answered with a 404.
    const std::string bodies[] = {
        zipOf({{"pack_one", picture(4)}, {"../pack_up", "[1]"}}), zipOf({{"pack_two", picture(4)}}),
        zipOf({{"pack_twice", picture(2)}, {"pack_twice", "x"}}), sound.substr(0, 50) + sound.substr(60),
        zipOf({{"pack_nameless", picture(2)}, {"", "x"}}),        zipOf({{"pack_missing", picture(2)}})};
    std::array<tests::LoopbackPeer, std::size(bodies)> hosts;
    ResourceManager::Links links;
    // The first two addresses differ in host and query, yet both give the name pack. So do the two
    // local ones, whose picture must not turn up either.
    for (const std::string& address :
         {hosts[0].url("/pack.zip"), hosts[1].url("/pack.zip?v=2"), hosts[2].url("/a"), hosts[3].url("/b"),
          hosts[4].url("/c"), hosts[5].url("/d"), local, "file://" + local})
        links.emplace_back(make<ResourceLink>())->link = address;
    // NaN stands for no scale, so pack_one keeps its 4 pixels. The scale 2 goes to a link whose
    // own download is never made.
    links[0]->scale = NaN;
    links[1]->scale = 2;

    auto& preloader = player.get<PreloaderManager>();
    auto& resources = player.get<ResourceManager>();
    std::vector<std::pair<std::string, double>> heard;
    for (const std::string_view type : {ResourceEvent::PROGRESS, ResourceEvent::LOADED, ResourceEvent::COMPLETE})
        resources.addEventListener(
            type, {this, [&](const Event& event) { heard.emplace_back(event.type(), preloader.progress()); }});
    resources.load(links);
    // A second pass asked for while the first is under way has to wait. The progress below is
    // still at the start, and two "complete" events are heard in the end.
    resources.load({});
    EXPECT_TRUE(preloader.opened());
    EXPECT_EQ(preloader.progress(), Progress::ASSETS);
    ASSERT_TRUE(player.playUntil([&] {
        for (std::size_t i = 0; i < hosts.size(); ++i)
            hosts[i].answerHttp(i == 5 ? "404 Not Found" : "200 OK", bodies[i]);
        return !preloader.opened();
    }));
    EXPECT_EQ(hosts[1].connections(), 0) << "the second link of the name shares the first one's download";
    ASSERT_THAT(heard, Not(IsEmpty()));
    EXPECT_EQ(heard[0].first, ResourceEvent::PROGRESS);
    EXPECT_GT(heard[0].second, Progress::ASSETS);
    const auto loaded =
        std::find_if(heard.begin(), heard.end(), [](const auto& each) { return each.first == "loaded"; });
    ASSERT_NE(loaded, heard.end());
    using Heard = std::pair<std::string, double>;
    // The neighbours of the first "loaded" are read by index from its iterator. The event before
    // it has the downloads at their end, the one after it the packs.
    EXPECT_EQ(loaded[-1], Heard("progress", Progress::DOWNLOADS));
    EXPECT_EQ(loaded[1], Heard("complete", Progress::PACKS));
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& each) { return each.first == "complete"; }), 2);

    const auto& assets = player.get<IAssetProvider>();
    // Gives 0 for a texture that does not exist, so that all seven names can be compared in one
    // list.
    const auto widthOf = [&](const char* name) {
        return assets.getTexture(name) ? assets.getTexture(name)->width() : 0;
    };
    // A damaged pack is skipped as a whole: pack_nameless and pack_twice have a good picture as
    // their first entry, and it is not kept.
    EXPECT_THAT((std::vector{widthOf("pack_one"), widthOf("pack_two"), widthOf("pack_twice"), widthOf("pack_cut"),
                             widthOf("pack_nameless"), widthOf("pack_missing"), widthOf("pack_local")}),
                ElementsAre(4, 0, 0, 0, 0, 0, 0));
    // The entry's name is used as a plain key, "../" included.
    EXPECT_EQ(toJson(assets.getObject("../pack_up")), "[1]");

    // With neither a path nor a file name in the address there is nothing to call the pack. load
    // throws, and the preloader stays closed.
    links[0]->link = "http://host/?query";
    EXPECT_ERROR(player.get<ResourceManager>().load(links), ArgumentError,
                 "Could not extract name from String 'http://host/?query'");
    EXPECT_FALSE(preloader.opened());
    // The query goes first, then everything up to the last slash of either kind, then %20 turns
    // into a blank and one extension is dropped: "a\b%20c.tar.gz?x/y.z" becomes "b c.tar". A dot
    // at the very front starts no extension, and neither does an ending with a plus or a blank in
    // it, while a hyphen is allowed.
    const std::pair<const char*, const char*> names[] = {
        {"a\\b%20c.tar.gz?x/y.z", "b c.tar"}, {"x/.ext", ".ext"},   {"v1.2+3", "v1.2+3"},
        {"pack.a%20b", "pack.a b"},           {"sky.tex-2", "sky"}, {"back\\ground_1.PNG", "ground_1"}};
    for (const auto& [source, name] : names)
        EXPECT_EQ(ResourceManager::getName(source), name) << source;
    EXPECT_ERROR(ResourceManager::getName(Value(7)), ArgumentError, "Cannot extract names for objects of type 'int'");
}

TEST_F(Assets, TheServersLinksAreLoadedAsTheyCameAndOneWithoutAScaleHasNone) {
    tests::Player& player = logIn();
    std::array<tests::LoopbackPeer, 2> hosts;
    const std::string bodies[] = {zipOf({{"pack_plain", picture(4)}}), zipOf({{"pack_halved", picture(4)}})};
    // The first link leaves its scale out and the second asks for 2 and has a query. The same text
    // is first converted directly and then received as a packet.
    const std::string payload = R"({"links":[{"description":"plain","link":")" + hosts[0].url("/plain.zip") +
                                R"("},{"description":"halved","link":")" + hosts[1].url("/halved.zip?v=3") +
                                R"(","scale":2}]})";
    const auto links = common::system::utils::ObjectUtils::toType<Ref<game::net::Resources>>(parseJson(payload))->links;
    ASSERT_THAT(links, SizeIs(2));
    EXPECT_TRUE(std::isnan(links[0]->scale)) << "unset, not 1";
    EXPECT_EQ(links[1]->description + " " + links[1]->link, "halved " + hosts[1].url("/halved.zip?v=3"));

    // Receiving the packet is enough to start the pass; the test itself never calls load.
    player.receive(R"({"resources":)" + payload + "}");
    auto& preloader = player.get<PreloaderManager>();
    EXPECT_TRUE(preloader.opened());
    ASSERT_TRUE(player.playUntil([&] {
        for (std::size_t i = 0; i < hosts.size(); ++i)
            hosts[i].answerHttp("200 OK", bodies[i]);
        return !preloader.opened();
    }));
    const auto& assets = player.get<IAssetProvider>();
    ASSERT_TRUE(assets.getTexture("pack_plain") && assets.getTexture("pack_halved"));
    EXPECT_EQ(assets.getTexture("pack_plain")->width(), 4);
    // Scale 2 halves the 4 pixels, while the picture of the link without a scale stays as wide as
    // it was drawn.
    EXPECT_EQ(assets.getTexture("pack_halved")->width(), 2);
    EXPECT_TRUE(player.get<ResourceManager>().isComplete());
}

}
