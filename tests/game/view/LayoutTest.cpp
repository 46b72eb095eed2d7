/*
 * Pins down where things are put on the screen: the stack of layers, the scaled canvas with its
 * backgrounds and header, rows and grids, scrolling lists and pagers. The tests build small boxes
 * with boxOf(), lay them out directly or by running the host, and compare exact positions, often
 * as the text that placesIn() makes of them. Sizes are mostly those of a canvas of 1536 x 2048
 * units, which is scaled by the height of the view. Probed and PageMediator count the calls that
 * their bases make, for the tests of content views and of providers.
 */
#include "common/system/errors/Errors.h"
#include "game/view/Content.h"
#include "game/view/ContentView.h"
#include "game/view/kit/RowList.h"
#include "game/view/layers/GpuLayers.h"
#include "game/view/screens/anrena/ArenaScreen.h"
#include "game/view/screens/chest/ChestScreen.h"
#include "game/view/screens/enemy/EnemySearchScreen.h"
#include "game/view/screens/main/ui/battle/BattleMediator.h"
#include "game/view/screens/openCard/OpenCardScreen.h"
#include "game/view/tutorial/TutorialView.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/utils/TransitionsUtils.h"
#include "game/view/widgets/Scrolling.h"
#include "support/Printers.h"
#include "support/StageTest.h"

namespace tests {
namespace {

using namespace game;
using Placing = StageTest;

// The children all start at (0,0), so whatever position is found later was given by the layout
// under test. A size of NaN stands for a box that has none of its own.
Ref<SpriteBox> boxOf(Point size, const std::vector<Point>& childSizes) {
    const auto box = make<SpriteBox>(size.x, size.y);
    for (const Point child : childSizes)
        box->emplace<SpriteBox>(child.x, child.y);
    return box;
}

// Hidden children are left out, so the same text checks both the places and what has been culled.
std::string placesIn(const Container& box) {
    std::string places;
    for (const Ref<DisplayObject>& child : box.children())
        if (child->visible()) places += formatString("({0},{1})", child->x(), child->y());
    return places;
}

// The order to be untouchable and the asked-for layer have to be remembered until there is a root.
// Then layer 7 arrives with all those below it, which makes 8 children, and asking for 9 adds two
// more.
TEST_F(Placing, LayersKeepTheirOrderWhenAskedForBeforeThereIsARoot) {
    GpuLayers layers(engine);
    ILayer& top = layers.getLayer(LayerIndex::NOTIFICATION);
    layers.setTouchable(false);
    engine.setRoot(make<Container>());
    Container& root = *engine.root();
    EXPECT_EQ(root.getChildIndex(cast<Container>(top)), 7);
    EXPECT_EQ(&cast<Container>(layers.getLayer(3)), &root.getChildAt(3));
    EXPECT_EQ(root.numChildren(), 8);
    EXPECT_EQ(root.getChildIndex(cast<Container>(layers.getLayer(9))), 9);
    EXPECT_EQ(root.numChildren(), 10);
    EXPECT_FALSE(root.touchable());
    // The indices run from 0 to 9. A refused one adds no layer, as the count afterwards shows.
    for (const int wrong : {10, -1})
        EXPECT_ERROR(layers.getLayer(wrong), common::system::errors::IllegalArgumentError,
                     "[common.system::Assert][isTrue] - this expression must be true");
    EXPECT_EQ(root.numChildren(), 10);

    // Only the stack's own switch changes the root's.
    root.setTouchable(true);
    // Asking for a layer must not write the stack's earlier "untouchable" over what the root has
    // been told since.
    layers.getLayer(5);
    EXPECT_TRUE(root.touchable());
}

TEST_F(Placing, ALayerHoldsWhatIsPutOnItAndCanBeHidden) {
    engine.setRoot(make<Container>());
    GpuLayers layers(engine);
    ILayer& windows = layers.getLayer(LayerIndex::WINDOWS);
    // A layer is created together with those beneath it, so that its index is also its place among
    // the root's children.
    EXPECT_EQ(engine.root()->numChildren(), 3);
    const auto first = make<SpriteBox>(), second = make<SpriteBox>();
    windows.add(first);
    windows.add(second);
    const auto& held = cast<Container>(windows);
    EXPECT_EQ(held.getChildIndex(*second), 1);
    windows.remove(first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(held.numChildren(), 1);

    EXPECT_TRUE(windows.visible());
    windows.setVisible(false);
    EXPECT_FALSE(windows.visible());
    EXPECT_FALSE(held.visible());

    layers.setTouchable(false);
    EXPECT_FALSE(engine.root()->touchable());
}

TEST_F(Placing, TheCanvasFillsTheHeightAndIsCentred) {
    ScreenView screen;
    screen.hAlign = true;
    screen.setContent(make<SpriteBox>(1536, 2048));
    screen.setBackground(make<SpriteBox>(10, 10));
    screen.setHeader(make<SpriteBox>(1080, 50));
    screen.setWidth(720);
    screen.setHeight(1280);
    // The scale is 1280 / 2048 = 0.625, so the content is 960 wide and starts at (720 - 960) / 2 =
    // -120. The background is stretched to the view instead. The header is 675 wide, and its 22.5
    // is rounded up to 23.
    EXPECT_EQ(screen.content()->bounds(), (Rect{-120, 0, 960, 1280}));
    EXPECT_EQ(screen.getChildAt(0).bounds(), (Rect{0, 0, 720, 1280}));
    EXPECT_EQ(screen.header()->x(), 23);

    // A scaled background is centred only along the axes asked for.
    ContentView scene;
    scene.scaleBackground = scene.backgroundHAlign = true;
    const auto wide = make<SpriteBox>(2000, 2048);
    wide->setY(7);
    scene.setBackground(wide);
    scene.setWidth(720);
    scene.setHeight(1280);
    // At 0.625 the width is 1250, and (720 - 1250) / 2 = -265. Vertical centring was not asked
    // for, so the y of 7 stays.
    EXPECT_EQ(wide->bounds(), (Rect{-265, 7, 1250, 1280}));

    // With false as the second argument the view does not follow the window, and keeps its scale
    // of 1 when the window is resized.
    const auto &fitted = stage.emplace<TutorialView>(), &loose = stage.emplace<TutorialView>(nullptr, false);
    host.window().resize({720, 1280});
    host.step();
    EXPECT_EQ(fitted.bounds(), screen.content()->bounds());
    EXPECT_EQ(loose.scale(), 1);

    const auto hand = make<SpriteBox>(10, 10);
    const auto overlay = make<TutorialView>(hand, false);
    // An empty content takes the former one off the view and leaves nothing in its place.
    overlay->setContent(nullptr);
    EXPECT_EQ(hand->parent(), nullptr);
    EXPECT_EQ(overlay->content(), nullptr);
}

TEST_F(Placing, TheTiledBackgroundsOfTheScreensKeepThePatternAtTheContentsScale) {
    const std::pair<const char*, std::function<Ref<ContentView>()>> screens[] = {
        {"arena", [] { return make<ArenaScreenView>(); }},
        {"enemy search", [] { return make<EnemySearchScreenView>(); }},
        {"chest", [] { return make<ChestScreenView>(); }},
        {"card", [] { return make<OpenCardView>(); }},
        {"battle page", [] { return make<BattleView>(); }},
    };
    for (const auto& [name, makeView] : screens) {
        const Ref<ContentView> view = makeView();
        const auto tiles = make<TileImage>();
        view->setBackground(tiles);
        // The scale follows the height alone: 1280 / 2048 and 1024 / 2048. The image itself covers
        // the whole view, so a wider view shows more tiles and not wider ones.
        for (const auto& [width, height, scale] : {std::tuple{720.0, 1280.0, 0.625}, {2000.0, 1024.0, 0.5}}) {
            view->setWidth(width);
            view->setHeight(height);
            EXPECT_EQ(tiles->textureScale(), scale) << name << " at " << width << " x " << height;
            EXPECT_EQ(tiles->bounds(), (Rect{0, 0, width, height})) << name;
        }
    }
}

TEST_F(Placing, TheChestScreensBottomStripSpansTheWholeScreen) {
    const auto view = make<ChestScreenView>();
    const auto content = boxOf({1536, 2048}, {{1536, 248}});
    DisplayObject& strip = content->getChildAt(0);
    strip.setY(1800);
    view->setContent(content);
    view->setBottomBack(strip);
    for (const auto& [width, height] : {std::pair{576.0, 1024.0}, {2000.0, 1024.0}, {768.0, 2048.0}}) {
        view->setWidth(width);
        view->setHeight(height);
        // The strip lies inside the scaled content, so its own width has to undo that scale: in a
        // view of 576 x 1024 the scale is 0.5 and the strip needs 1152 units. Measured in the
        // view's coordinates it must come out as the view's width, save for rounding.
        const Rect across = strip.getBounds(view.get());
        EXPECT_NEAR(across.x, 0, 1e-9) << width << " x " << height;
        EXPECT_NEAR(across.width, width, 1e-9) << width << " x " << height;
    }
}

// The last name of a path may be missing, which gives null; a missing parent on the way is an
// error, and so is an element of another type. get() differs from find() in that it throws for the
// last name too.
TEST_F(Placing, ALookupTellsAnOptionalElementFromABrokenLayout) {
    const Elements ui(boxOf({}, {{}}));
    ui.root().getChildAt(0).setName("a");
    ui.box("a").emplace<Image>().setName("b");
    ui.root().emplace<SpriteBox>().setName("a");
    EXPECT_NE(DisplayListUtils::getImage(ui.root(), "a", "b"), nullptr) << "of two alike, the lower";
    const std::string_view names[] = {"a", "b"};
    EXPECT_EQ(DisplayListUtils::getByNamePath(ui.root(), names), DisplayListUtils::getByName(ui.root(), "a", "b"));
    EXPECT_EQ(DisplayListUtils::getByNamePath(ui.root(), {}), nullptr);
    EXPECT_EQ(DisplayListUtils::getByName(ui.root(), "a", "c"), nullptr);
    EXPECT_THROW(DisplayListUtils::getByName(ui.root(), "c", "b"), ReferenceError);
    EXPECT_THROW(DisplayListUtils::getTextField(ui.root(), "a", "b"), TypeError);
    ui.root().emplace<Image>().setName("a/b");
    EXPECT_EQ(DisplayListUtils::getByName(ui.root(), "a/b"), &ui.root().getChildAt(2)) << "a name is not a path";
    EXPECT_EQ(ui.find("a/c"), nullptr);
    EXPECT_THROW(ui.get("a/c"), ReferenceError);
    // Here the parent "c" is missing, unlike "a/c" above, where only the last name is. In "a/b/c"
    // the parent is there but is an image, which holds no children.
    EXPECT_THROW(ui.find("c/b"), ReferenceError);
    EXPECT_THROW(ui.find("a/b/c"), ReferenceError);
    EXPECT_THROW(ui.text("a/b"), TypeError);
}

TEST_F(Placing, ColumnsRowsAndGrids) {
    const auto column = boxOf({100, 1}, std::vector(3, Point{10, 40.6}));
    stackRows(*column, 10);
    // The heights count as whole units: 40.6 as 40, so the rows stand 40 + 10 apart, and the
    // column is 3 * 40 + 2 * 10 = 140 high.
    EXPECT_EQ(placesIn(*column), "(0,0)(0,50)(0,100)");
    EXPECT_EQ(column->contentHeight(), 140);

    const auto row = boxOf({100, 41}, {{10, 20}, {10, 31}});
    HorizontalLayoutSupport line(5, AlignLayout::RIGHT, AlignLayout::CENTER);
    line.setPaddingRight(4);
    line.validate(*row);
    // The row is 10 + 5 + 10 = 25 wide, so it starts at 100 - 25 - 4 = 71. Each child is centred
    // by its own height: (41 - 20) / 2 = 10.5 and (41 - 31) / 2 = 5.
    EXPECT_EQ(placesIn(*row), "(71,10.5)(86,5)");

    const auto cells = boxOf({650, NaN}, std::vector(4, Point{1, 1}));
    FlowLayoutSupport grid(193, 193, 15);
    grid.validate(*cells);
    // Cells go by the 193 given to the grid and not by the size of the children. Three take 3 *
    // 193 + 2 * 15 = 609 of the 650, and a fourth would need 817, so it starts the second row at
    // 193 + 15 = 208.
    EXPECT_EQ(placesIn(*cells), "(0,0)(208,0)(416,0)(0,208)");
    EXPECT_EQ(grid.lastCalculatedHeight(), 401);
    // A width of 100 holds not even one cell, and still gives one column: 4 * 193 + 3 * 15 = 817.
    // The call only calculates, for children that stay where they are.
    EXPECT_EQ(grid.calculateHeight(cells->children(), 100), 817);
}

TEST_F(Placing, TheBoxAlignmentShiftsByTheSizesThatAreNumbersAndByThePaddings) {
    const auto row = boxOf({NaN, NaN}, {{10, 20}, {10, 31}});
    HorizontalLayoutSupport line(5, AlignLayout::CENTER, AlignLayout::CENTER);
    line.validate(*row);
    // Without a height of the box, the children are centred against the tallest of them: (31 - 20)
    // / 2 = 5.5.
    EXPECT_EQ(placesIn(*row), "(0,5.5)(15,0)") << "neither size is a number";
    row->setContentHeight(41);
    line.validate(*row);
    // The height of 41 moves the whole row down by (41 - 31) / 2 = 5. The width is still no
    // number, so x does not change.
    EXPECT_EQ(placesIn(*row), "(0,10.5)(15,5)");
    EXPECT_EQ(line.tallest(), 31);
    EXPECT_TRUE(line.valid());
    // A change of the padding marks the layout as out of date until the next validate().
    line.setPadding(3);
    EXPECT_FALSE(line.valid());

    const auto odd = boxOf({100, 100}, {{10, 10}, {10, 10}});
    for (const Ref<DisplayObject>& child : odd->children())
        child->setY(7);
    // Even so the children are set one after another along x; it is the alignment that has no
    // effect, and their y of 7 is left alone.
    HorizontalLayoutSupport(5, AlignLayout::TOP, "middle").validate(*odd);
    EXPECT_EQ(placesIn(*odd), "(0,7)(15,7)") << "names of the other axis, or of none, count as none";

    const auto column = boxOf({100, 100}, {{10, 10}, {20, 10}});
    column->getChildAt(0).setX(7);
    VerticalLayoutSupport loose(0, AlignLayout::NONE, AlignLayout::NONE);
    loose.validate(*column);
    EXPECT_EQ(placesIn(*column), "(7,0)(0,10)") << "only the y positions change";

    // Children left out of the parent's bounds give the base class nothing to align by, yet the
    // paddings are added to where they stand: (7,0) becomes (11,6) and (0,10) becomes (4,16).
    for (const Ref<DisplayObject>& child : column->children())
        child->setIncludeInParentBounds(false);
    LayoutSupport shift;
    shift.setPaddingLeft(4);
    shift.setPaddingTop(6);
    shift.validate(*column);
    EXPECT_EQ(placesIn(*column), "(11,6)(4,16)") << "no child counts, still the paddings";

    const Elements ui(boxOf({}, {{1, 1}, {2, 2}}));
    for (const Ref<DisplayObject>& child : ui.root().children())
        child->setName("twin");
    EXPECT_EQ(ui.find("twin"), &ui.root().getChildAt(0));
}

TEST_F(Placing, AListReusesItsRowsFillsInStagesAndDrawsOnlyThoseInSight) {
    auto& pane = stage.emplace<ScrollPane>();
    pane.setSize(100, 1000);
    auto& box = pane.emplace<SpriteBox>(100, 1);
    // The pane scrolls, but the rows are children of the box within it, so the culling is told of
    // both.
    ScrollerController::cullRows(pane, box);
    int made = 0;
    RowList<> rows(box, [&] { return ++made, make<ListRow>(Elements(make<SpriteBox>(100, 300))); });
    const auto name = [](ListRow& row, char letter) { row.view().setName({letter}); };
    rows.fill(std::string("abc"), name);
    // A shorter list takes the superfluous rows out of the box and keeps them for later; nothing
    // new is made for "d".
    rows.fill(std::string("d"), name);
    EXPECT_EQ(box.numChildren(), 1);

    const auto stages = make<StagedFill>(engine.juggler(), 3);
    // The second fill on the same stages replaces the first before it has begun. Had the longer
    // text been laid out, far more than seven rows would have been made.
    rows.fill(*stages, std::string("dropped, for it is asked again"), name);
    rows.fill(*stages, std::string("tuvwxyz"), name);
    stages->start({this, [&] { stackRows(box, 0); }});
    host.step();
    // Three rows come in the first frame, the rest in those that follow.
    EXPECT_EQ(box.numChildren(), 3);
    host.play(0.1);
    // Three rows were made for "abc" and are used again, so seven letters need four more.
    EXPECT_EQ(made, 7);
    EXPECT_EQ(box.getChildAt(6).name(), "z");
    pane.setVerticalScrollPosition(650);
    // The window runs from 650 to 1650. The row at 300 ends at 600, above it, and the row at 1800
    // starts below it; the one at 600 is partly in sight and stays.
    EXPECT_EQ(placesIn(box), "(0,600)(0,900)(0,1200)(0,1500)");
}

TEST_F(Placing, APagerTakesNoTouchesUntilItHasArrived) {
    auto& pager = stage.emplace<PageScrollContainer>(ScrollWrapper::HORIZONTAL_LAYOUT);
    for (int page = 0; page < 5; ++page)
        pager.emplace<SpriteBox>(1536, 2048);
    pager.goToPge(1);
    // The pager is on this page already, so there is no way to go and touches are not turned off.
    pager.navigateToPage(1);
    EXPECT_TRUE(pager.touchable());
    pager.navigateToPage(4);
    // The checks at 1.1 s and 1.3 s lie on either side of the arrival.
    host.play(1.1);
    EXPECT_FALSE(pager.touchable());
    host.play(0.2);
    EXPECT_TRUE(pager.touchable());
    EXPECT_EQ(pager.horizontalScrollPosition(), 4 * 1536);
    EXPECT_FALSE(pager.getChildAt(1).visible());

    // A jump takes over from a navigation on its way, which will never arrive: the pager takes touches again.
    pager.navigateToPage(1);
    host.play(0.3);
    EXPECT_FALSE(pager.touchable());
    pager.goToPge(2);
    host.step();
    EXPECT_EQ(pager.horizontalScrollPosition(), 2 * 1536);
    EXPECT_TRUE(pager.touchable());

    // Taken off the stage on its way, it still arrives, and takes touches once it is back.
    const Ref<PageScrollContainer> kept = &pager;
    pager.navigateToPage(0);
    // Off the stage the pager is held by the reference taken above; without it, the uses below
    // would reach an object that nobody owns.
    pager.cutFromParent();
    host.play(1);
    stage.insert(kept);
    host.step();
    EXPECT_EQ(pager.horizontalScrollPosition(), 0);
    EXPECT_TRUE(pager.touchable());
}

TEST_F(Placing, AWrapperLaysOutWithItsPaddingsAndPassesItsSettingsOn) {
    auto& pane = stage.emplace<ScrollPane>();
    pane.setSize(300, 500);
    pane.setPageHeight(100);
    for (int i = 0; i < 3; ++i)
        pane.emplace<SpriteBox>(100, 100);
    // The four numbers are the left, top, right and bottom paddings, not a place and a size.
    ScrollWrapper list(pane, "diagonalLayout", true, Rect{1, 2, 3, 4});
    EXPECT_TRUE(list.isVertical()) << "any other text is vertical";
    EXPECT_TRUE(dynamic_cast<const stage::VerticalLayout*>(pane.layout().get()));
    SpriteBox item(100, 100);
    DisplayObject* const items[] = {&item};
    // The layout is called directly on one item: 1 + 100 + 3 = 104 wide and 2 + 100 + 4 = 106
    // high.
    EXPECT_EQ(pane.layout()->arrange(items, {NaN, NaN}), (Point{104, 106})) << "right and bottom";
    EXPECT_EQ(item.position(), (Point{1, 2})) << "left and top";
    EXPECT_TRUE(pane.snapToPages() && pane.hasElasticEdges() && !pane.clipContent());
    EXPECT_TRUE(list.enabled());
    EXPECT_EQ(list.itemHeight(), 500) << "the pane's height, not its page height";
    EXPECT_EQ(list.itemWidth(), 300);
    EXPECT_EQ(list.itemsCount(), 3);
    EXPECT_EQ(list.numChildren(), 3);
    EXPECT_EQ(&list.getChildAt(2), &pane.getChildAt(2));
    EXPECT_EQ(&list.container(), &pane);

    list.setThreshold(7);
    list.setEnabled(false);
    list.setIsDynamicSize(true);
    list.setIsHorizontal(true);
    // Sizes are cut to whole numbers and not rounded, so 8.9 is read back as 8 and 12.5 as 12.
    list.setItemHeight(8.9);
    list.setItemWidth(12.5);
    EXPECT_THAT(std::tuple(list.threshold(), list.enabled(), list.isDynamicSize(), list.isHorizontal(),
                           list.isVertical(), list.itemHeight(), list.itemWidth()),
                FieldsAre(7, false, true, true, false, 8, 12));
    // The two directions are one setting: turning the one on turns the other off.
    list.setIsVertical(true);
    EXPECT_FALSE(list.isHorizontal());

    list.setAutoSizeMode(ScrollPane::AutoSizeMode::Stage);
    list.setAutoHideBackground(true);
    list.setClipContent(true);
    EXPECT_THAT(std::tuple(pane.autoSizeMode(), pane.autoHideBackground(), pane.clipContent()),
                FieldsAre(ScrollPane::AutoSizeMode::Stage, true, true));
    EXPECT_THAT(std::tuple(list.autoSizeMode(), list.autoHideBackground(), list.clipContent()),
                FieldsAre(ScrollPane::AutoSizeMode::Stage, true, true));
}

TEST_F(Placing, AScrollerCullsByItsWindowAndAWrapperNavigatesByPosition) {
    for (const bool horizontal : {false, true}) {
        auto& pane = stage.emplace<ScrollPane>();
        pane.setSize(horizontal ? 2000 : 100, horizontal ? 100 : 2000);
        // At half scale the two directions differ. The items start at 0, 700, 1400 and 2100, so a
        // window of 2000 units shows three of them and one of 1000 shows two.
        pane.setScale(0.5);
        for (int i = 0; i < 4; ++i)
            pane.emplace<SpriteBox>(10, 10).setPosition(horizontal ? i * 700 : 0, horizontal ? 0 : i * 700);
        ScrollerController culling(pane, horizontal);
        culling.setItemSize(10, 10);
        culling.validate();
        EXPECT_EQ(culling.visibles(), horizontal ? 2 : 3) << "a vertical window is 2000 units, a horizontal one 1000";
        EXPECT_EQ(culling.elements(), 4);
        pane.cutFromParent();
    }

    // Both ends of the window count, and the threshold moves the window towards the start.
    auto& rows = stage.emplace<ScrollPane>();
    rows.setSize(100, 1000);
    // With the window from 650 to 1650, the row at 350 ends exactly at its start and the row at
    // 1650 begins exactly at its end, and both are shown.
    for (const double y : {0, 300, 350, 600, 900, 1200, 1500, 1650, 1800})
        rows.emplace<SpriteBox>(100, 300).setY(y);
    rows.setVerticalScrollPosition(650);
    ScrollerController culling(rows, false);
    culling.setItemSize(100, 300);
    const auto shown = [&] {
        std::string seen;
        for (const Ref<DisplayObject>& row : rows.children())
            seen += row->visible() ? '+' : '-';
        return seen;
    };
    // A threshold of 50 makes the window 600 to 1600: the row at 300, which ends at 600, comes in,
    // and the row at 1650 drops out.
    for (const auto& [threshold, expected] : {std::pair(0.0, "--++++++-"), std::pair(50.0, "-++++++--")}) {
        culling.threshold = threshold;
        culling.validate();
        EXPECT_EQ(shown(), expected) << threshold;
    }
    rows.cutFromParent();

    auto& pane = stage.emplace<ScrollPane>();
    pane.setSize(100, 100);
    for (int i = 0; i < 10; ++i)
        pane.emplace<SpriteBox>(100, 100);
    ScrollWrapper list(pane, ScrollWrapper::VERTICAL_LAYOUT, false);
    EXPECT_FALSE(list.enabled()) << "no culling without pages";
    EXPECT_TRUE(list.isVertical());
    host.step();
    // The argument is a scroll position, not the number of a page. Touches are off from the call
    // until the arrival.
    list.navigateTo(600);
    EXPECT_FALSE(pane.touchable());
    host.play(1.4);
    EXPECT_FALSE(pane.touchable()) << "it takes 1.5 s";
    host.play(0.2);
    EXPECT_EQ(pane.verticalScrollPosition(), 600);
    EXPECT_TRUE(pane.touchable());
    // No movement is started for a position already reached, so touches are not turned off for 1.5
    // s.
    list.navigateTo(600);
    EXPECT_TRUE(pane.touchable()) << "already there";
}

TEST_F(Placing, TheStarsCurvesGoByTheirNames) {
    // The names have to be registered before easing::named() is asked for them.
    TransitionsUtils::registerAll();
    // The curve for x first swings far back, to about -2.5 at a quarter of the way, and still ends
    // at 1. The one for y stays close to a straight line and is symmetric: 0.2406 + 0.7594 = 1.
    const std::tuple<std::string_view, double, double> points[] = {
        {"starAnimX", 0, 0},         {"starAnimX", 0.25, -2.5184}, {"starAnimX", 0.5, -1.5025},
        {"starAnimX", 0.75, 0.5147}, {"starAnimX", 1, 1},          {"starAnimY", 0.25, 0.2406},
        {"starAnimY", 0.5, 0.5},     {"starAnimY", 0.75, 0.7594},  {"starAnimY", 1, 1}};
    for (const auto& [name, progress, value] : points)
        EXPECT_NEAR(easing::named(name)(progress), value, 1e-4) << name << " at " << progress;
}

TEST(Canvas, FitsByHeightAndRoundsHalvesUp) {
    // The width has no say: 1280 / 2048 = 0.625, and 1000 / 2048 = 0.48828125 however wide the
    // view is.
    EXPECT_EQ(Content::calculateScale(1536, 2048, 800, 1280), 0.625);
    EXPECT_EQ(Content::calculateScale(1536, 2048, 2000, 1000), 0.48828125);
    EXPECT_EQ(Content::round(2.5), 3);
    // Halves go towards the greater number, also below zero, where std::round would give -3.
    EXPECT_EQ(Content::round(-2.5), -2);
    EXPECT_EQ(Content::scale(1080), 1080);
}

/// Tells what its bases did.
struct Probed : ScreenView {
    static void describe(Describe<Probed>& type) { type.base<ScreenView>(); }

    void onSetContent() override { ++contentsSet; }
    // Keeps the answer of the base, which tells whether the layout was carried out.
    bool updateContentViewSize() override { return laidOut = ScreenView::updateContentViewSize(); }

    int contentsSet = 0;
    bool laidOut = false;
};

// Counts both calls, so that a test can see that a provider pairs them.
struct PageMediator : IMediator {
    static void describe(Describe<PageMediator>& type) { type.base<IMediator>(); }

    void mediate(Object&) override { ++mediated; }
    void unmediate() override { ++unmediated; }

    int mediated = 0, unmediated = 0;
};

TEST_F(Placing, AContentViewFitsWhatItHoldsAndAHeaderCompletesAScreen) {
    const auto view = make<Probed>();
    EXPECT_EQ(view->getContentElement("a"), nullptr);
    const Ref<SpriteBox> content = boxOf({1536, 2048}, {{}});
    content->getChildAt(0).setName("a");
    view->setContent(content);
    // Setting the same content again changes nothing, and onSetContent() is not called a second
    // time.
    view->setContent(content);
    EXPECT_EQ(view->contentsSet, 1);
    EXPECT_EQ(view->getContentElement("a"), &content->getChildAt(0));

    const auto first = make<SpriteBox>(10, 10), second = make<SpriteBox>(30, 10);
    view->setBackground(first);
    // A new background goes beneath the former one, which stays on the view as an ordinary child.
    view->setBackground(second);
    EXPECT_EQ(view->getChildIndex(*second), 0);
    EXPECT_EQ(first->parent(), view.get());
    view->setBackground(first);
    view->setBackground(second);
    EXPECT_EQ(view->getChildIndex(*second), 0) << "one that is on the view already moves to the bottom";
    EXPECT_EQ(view->getChildIndex(*first), 1);

    view->setWidth(720);
    view->setHeight(1280);
    // The sizes do reach the background and the content without a header; it is the answer of
    // updateContentViewSize() that stays false.
    EXPECT_FALSE(view->laidOut) << "a screen is not laid out without its header";
    EXPECT_EQ(second->bounds(), (Rect{0, 0, 720, 1280}));
    EXPECT_EQ(first->bounds(), (Rect{0, 0, 1536, 2048})) << "the former one is laid out no more";
    EXPECT_EQ(content->scale(), 0.625);
    EXPECT_EQ(view->scale(), 1);

    view->setHeader(make<SpriteBox>(1080, 50));
    // Setting the header does not place it. The next setHeight() does, even with the same value,
    // and moves it to (720 - 675) / 2, rounded up to 23.
    EXPECT_EQ(view->header()->x(), 0);
    view->setHeight(1280);
    EXPECT_TRUE(view->laidOut);
    EXPECT_EQ(view->header()->x(), 23);

    const auto extra = make<SpriteBox>(100, 100), stranger = make<SpriteBox>();
    view->addScaledChild(extra);
    // The scale of the view is applied as soon as the child is added, without waiting for the next
    // change of size.
    EXPECT_EQ(extra->scale(), 0.625);
    view->removeScaledChild(extra);
    view->insert(stranger);
    // This one was put on the view by insert() and never listed as scaled, and is taken off all
    // the same.
    view->removeScaledChild(stranger);
    EXPECT_EQ(extra->parent(), nullptr);
    EXPECT_EQ(stranger->parent(), nullptr);
    view->setContent(nullptr);
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_EQ(view->getContentElement("a"), nullptr);

    // Centred down a view that is taller than the canvas it fits, with the scaled children.
    ContentView tall;
    tall.vAlign = true;
    const auto layout = boxOf({1536, 1024}, {{}}), below = make<SpriteBox>(1536, 512);
    layout->getChildAt(0).setName("a");
    tall.setContent(layout);
    tall.addScaledChild(below);
    // An empty child is listed before it fails to go on the view, and the relayouts pass over it.
    EXPECT_THROW(tall.addScaledChild(nullptr), TypeError);
    EXPECT_EQ(tall.numChildren(), 2);
    tall.setWidth(768);
    tall.setHeight(1024);
    // At a scale of 0.5 the content is 512 high and starts at (1024 - 512) / 2 = 256. The added
    // child is centred by its own height of 256, which gives 384.
    EXPECT_EQ(layout->bounds(), (Rect{0, 256, 768, 512}));
    EXPECT_EQ(below->bounds(), (Rect{0, 384, 768, 256}));

    UIContent box(100, 50);
    EXPECT_EQ(box.getElement("a"), nullptr);
    box.setContent(layout);
    EXPECT_EQ(box.getElement("a"), &layout->getChildAt(0));
}

TEST_F(Placing, APageTellsWhenItOpensAndClosesAndAProvidedViewOutlivesItsMediator) {
    const auto page = make<ScrollView>("deck");
    std::string heard;
    for (const std::string_view type : {stage::Event::OPEN, stage::Event::CLOSE})
        page->addEventListener(type, {this, [&, type] { heard += std::string(type) + " "; }});
    // A page starts out inactive, so this first call is silent. Repeated calls are silent too,
    // which leaves one "open" and one "close" to be heard.
    page->deactivate();
    page->activate();
    page->activate();
    EXPECT_TRUE(page->isActive());
    page->deactivate();
    page->deactivate();
    EXPECT_EQ(heard, "open close ");
    EXPECT_EQ(page->id(), "deck");

    const Ref<SpriteBox> view = boxOf({10, 10}, {{}});
    const auto mediator = make<PageMediator>();
    const auto provider = make<ScreenViewProvider>(view);
    provider->provide(*mediator, nullptr);
    // The mediator is released here, so dispose() has nothing left to release and the count stays
    // at 1. The view came from outside, and still has its child after the provider is gone.
    provider->unProvide();
    provider->dispose();
    EXPECT_EQ(mediator->mediated, 1);
    EXPECT_EQ(mediator->unmediated, 1);
    EXPECT_EQ(view->numChildren(), 1);
}

}
}
