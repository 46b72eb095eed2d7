#include "game/view/ContentView.h"
#include "game/view/kit/RowList.h"
#include "game/view/layers/GpuLayers.h"
#include "game/view/tutorial/TutorialView.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/utils/TransitionsUtils.h"
#include "game/view/widgets/Scrolling.h"
#include "support/StageTest.h"

namespace tests {
namespace {

using namespace game;
using Placing = StageTest;

Ref<SpriteBox> boxOf(Point size, const std::vector<Point>& childSizes) {
    const auto box = make<SpriteBox>(size.x, size.y);
    for (const Point child : childSizes)
        box->emplace<SpriteBox>(child.x, child.y);
    return box;
}

std::string placesIn(const Container& box) {
    std::string places;
    for (const Ref<DisplayObject>& child : box.children())
        if (child->visible()) places += formatString("({0},{1})", child->x(), child->y());
    return places;
}

TEST_F(Placing, LayersKeepTheirOrderWhenAskedForBeforeThereIsARoot) {
    GpuLayers layers(engine);
    ILayer& top = layers.getLayer(LayerIndex::NOTIFICATION);
    layers.setTouchable(false);
    engine.setRoot(make<Container>());
    EXPECT_EQ(engine.root()->getChildIndex(top.container()), 7);
    EXPECT_EQ(engine.root()->getChildIndex(layers.getLayer(9).container()), 9);
    EXPECT_FALSE(engine.root()->touchable());
    EXPECT_ANY_THROW(layers.getLayer(10));
    EXPECT_ANY_THROW(layers.getLayer(-1));
}

TEST_F(Placing, TheCanvasFillsTheHeightAndIsCentred) {
    ScreenView screen;
    screen.hAlign = true;
    screen.setContent(make<SpriteBox>(1536, 2048));
    screen.setBackground(make<SpriteBox>(10, 10));
    screen.setHeader(make<SpriteBox>(1080, 50));
    screen.setWidth(720);
    screen.setHeight(1280);
    EXPECT_EQ(screen.content()->bounds(), (Rect{-120, 0, 960, 1280}));
    EXPECT_EQ(screen.getChildAt(0).bounds(), (Rect{0, 0, 720, 1280}));
    EXPECT_EQ(screen.header()->x(), 23);

    const auto &fitted = stage.emplace<TutorialView>(), &loose = stage.emplace<TutorialView>(nullptr, false);
    host.window().resize({720, 1280});
    host.step();
    EXPECT_EQ(fitted.bounds(), screen.content()->bounds());
    EXPECT_EQ(loose.scale(), 1);
}

TEST_F(Placing, ALookupTellsAnOptionalElementFromABrokenLayout) {
    const Elements ui(boxOf({}, {{}}));
    ui.root().getChildAt(0).setName("a");
    ui.box("a").emplace<Image>().setName("b");
    EXPECT_NE(DisplayListUtils::getImage(ui.root(), "a/b"), nullptr);
    EXPECT_EQ(ui.find("a/c"), nullptr);
    EXPECT_THROW(ui.get("a/c"), ReferenceError);
    EXPECT_THROW(ui.find("c/b"), ReferenceError);
    EXPECT_THROW(ui.find("a/b/c"), ReferenceError);
    EXPECT_THROW(ui.text("a/b"), TypeError);
}

TEST_F(Placing, ColumnsRowsAndGrids) {
    const auto column = boxOf({100, 1}, std::vector(3, Point{10, 40.6}));
    stackRows(*column, 10);
    EXPECT_EQ(placesIn(*column), "(0,0)(0,50)(0,100)");
    EXPECT_EQ(column->contentHeight(), 140);

    const auto row = boxOf({100, 41}, {{10, 20}, {10, 31}});
    HorizontalLayoutSupport line(5, AlignLayout::RIGHT, AlignLayout::CENTER);
    line.setPaddingRight(4);
    line.validate(*row);
    EXPECT_EQ(placesIn(*row), "(71,10.5)(86,5)");

    const auto cells = boxOf({650, NaN}, std::vector(4, Point{1, 1}));
    FlowLayoutSupport grid(193, 193, 15);
    grid.validate(*cells);
    EXPECT_EQ(placesIn(*cells), "(0,0)(208,0)(416,0)(0,208)");
    EXPECT_EQ(grid.lastCalculatedHeight(), 401);
    EXPECT_EQ(grid.calculateHeight(cells->children(), 100), 817);
}

TEST_F(Placing, AListReusesItsRowsFillsInStagesAndDrawsOnlyThoseInSight) {
    auto& pane = stage.emplace<ScrollPane>();
    pane.setSize(100, 1000);
    auto& box = pane.emplace<SpriteBox>(100, 1);
    ScrollerController::cullRows(pane, box);
    int made = 0;
    RowList<> rows(box, [&] { return ++made, make<ListRow>(Elements(make<SpriteBox>(100, 300))); });
    const auto name = [](ListRow& row, char letter) { row.view().setName({letter}); };
    rows.fill(std::string("abc"), name);
    rows.fill(std::string("d"), name);
    EXPECT_EQ(box.numChildren(), 1);

    const auto stages = make<StagedFill>(engine.juggler(), 3);
    rows.fill(*stages, std::string("dropped, for it is asked again"), name);
    rows.fill(*stages, std::string("tuvwxyz"), name);
    stages->start({this, [&] { stackRows(box, 0); }});
    host.step();
    EXPECT_EQ(box.numChildren(), 3);
    host.play(0.1);
    EXPECT_EQ(made, 7);
    EXPECT_EQ(box.getChildAt(6).name(), "z");
    pane.setVerticalScrollPosition(650);
    EXPECT_EQ(placesIn(box), "(0,600)(0,900)(0,1200)(0,1500)");
}

TEST_F(Placing, APagerTakesNoTouchesUntilItHasArrived) {
    auto& pager = stage.emplace<PageScrollContainer>(ScrollWrapper::HORIZONTAL_LAYOUT);
    for (int page = 0; page < 5; ++page)
        pager.emplace<SpriteBox>(1536, 2048);
    pager.goToPge(1);
    pager.navigateToPage(1);
    EXPECT_TRUE(pager.touchable());
    pager.navigateToPage(4);
    host.play(1.1);
    EXPECT_FALSE(pager.touchable());
    host.play(0.2);
    EXPECT_TRUE(pager.touchable());
    EXPECT_EQ(pager.horizontalScrollPosition(), 4 * 1536);
    EXPECT_FALSE(pager.getChildAt(1).visible());
}

TEST_F(Placing, TheStarsCurvesGoByTheirNames) {
    TransitionsUtils::registerAll();
    EXPECT_NEAR(easing::named("starAnimX")(0.25), -2.5184, 1e-4);
    EXPECT_NEAR(easing::named("starAnimY")(0.75), 0.7594, 1e-4);
}

}
}
