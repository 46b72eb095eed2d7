/*
 * Shows what a chest held as a centred flow of tiles. Mediation builds the layout, the scrolling
 * and the tile factory, and must happen before setData. That call fills the tiles, lays them out
 * once their number is final, and plays the opening sound. The view also stretches a background
 * strip over its whole width whenever the content is resized.
 */
#include "game/view/screens/chest/ChestScreen.h"

#include "game/Textures.h"
#include "game/csv/CSVMaps.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/records/CardRecord.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/Ambience.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/widgets/Scrolling.h"

namespace game::view {

namespace {

constexpr double TILE_WIDTH = 250, TILE_HEIGHT = 380, TILE_GAP = 50;
constexpr Elements::Path TILES = "scrollContainer/content";

}

void ChestScreenView::setBottomBack(DisplayObject& strip) {
    bottomBack_ = strip;
    // Fits the strip at once, as the content may already have its size.
    updateContentViewSize();
}

bool ChestScreenView::updateContentViewSize() {
    const bool done = ScreenView::updateContentViewSize();
    tileAtContentScale(*this);
    const double scale = contentScale(*this);
    // The strip lives in the content's scaled coordinates, so the offset and the width are divided
    // by the scale. With the content at x 100, scale 0.5 and a width of 1000, the strip gets x
    // -200 and width 2000, which is 0 to 1000 in the view. The test covers calls made before there
    // is a strip, and a scale of 0.
    if (bottomBack_ && scale > 0) {
        bottomBack_->setX(-content()->x() / scale);
        bottomBack_->setWidth(contentWidth() / scale);
    }
    return done;
}

void ChestScreenMediator::describe(Describe<ChestScreenMediator>& type) {
    using Self = ChestScreenMediator;
    type.base<IMediator>()
        .inject("kit", &Self::kit_)
        .inject("screens", &Self::screens_)
        .inject("cards", &Self::cards_)
        .inject("cardRecords", &Self::cardRecords_)
        .inject("upgrades", &Self::upgrades_)
        .inject("chestRecords", &Self::chestRecords_)
        .inject("chestSounds", &Self::chestSounds_);
}

void ChestScreenMediator::mediate(Object& target) {
    auto& view = cast<ChestScreenView>(target);
    ui_ = kit_->build(LayoutEmbeds::CHEST_SCREEN);
    showBackdrop(view, kit_->build(LayoutEmbeds::MAIN_SCANE_BATTLE_BACKGROUND));
    view.setContent(&ui_.root());
    view.setBottomBack(ui_["background"]);
    runWhileOnStage(ui_["particle"], ui_.root(), kit_->juggler());

    ScrollPane& pane = ui_.get<ScrollPane>("scrollContainer");
    pane.own(make<ScrollWrapper>(pane, ScrollWrapper::VERTICAL_LAYOUT, false));
    // Lets tiles be drawn beyond the pane's edges.
    pane.setClipContent(false);
    tiles_ = {ui_.box(TILES), [this] { return make<BonusView>(kit_->build(LayoutEmbeds::CHEST_SCREEN_CARD)); }};

    ui_.bind("title", Texts::CARDS);
    ui_.bind("closeButton/title", Texts::CLOSE);
    ui_.button("closeButton", {this, [this] { screens_->showScreen(ScreenId::MAIN); }});
}

void ChestScreenMediator::setData(const ChestBox& box) {
    fillTiles(box);
    layOutTiles();
    playOpening(box.id);
}

void ChestScreenMediator::fillTiles(const ChestBox& box) {
    // Counts only the tiles shown, so missing rewards leave no gap. Gems, no gold and two known
    // cards use 0, 1 and 2, and three tiles remain.
    int index = 0;
    const auto nextTile = [&](std::string_view icon, int amount) -> BonusView& {
        BonusView& tile = tiles_.obtain(size_t(index));
        tile.setDefault();
        tile.setIcon(kit_->texture(icon));
        tile.setCount("x" + std::to_string(amount));
        return tile;
    };
    // The tile is obtained before index++ runs, since C++17 evaluates the object of a call before
    // its arguments. The tile and its entrance thus share one index.
    if (box.gems > 0) nextTile(Textures::ICON_CARD_GEMS, box.gems).fadeIn(index++);
    if (box.golds > 0) nextTile(Textures::ICON_CARD_GOLD, box.golds).fadeIn(index++);
    for (const Ref<ItemCount>& copies : box.cards) {
        const Ref<CardRecord> record = cardRecords_->getById(copies->id);
        // A card without a record gets no tile and uses up no index.
        if (!record) continue;
        const Ref<Card> card = cards_->getCard(copies->id);
        BonusView& tile = nextTile(record->icon, copies->count);
        tile.setCardType(record->cardType);
        // The card's count is taken to include the new copies already. With 12 held and 5 from the
        // chest, the bar starts at 7 and grows by 5.
        tile.setLevel(formatString("{0}: {1}", kit_->localize(Texts::LVL), card->level), card->count - copies->count,
                      copies->count, upgrades_->getCardCount(record->cardType, nextLevel(card->level)));
        tile.fadeIn(index++);
        kit_->play(Sounds::SOUND_ADD_CARD);
    }
    // Drops tiles left from an earlier, fuller chest.
    tiles_.truncate(size_t(index));
}

void ChestScreenMediator::layOutTiles() const {
    SpriteBox& box = ui_.box(TILES);
    FlowLayoutSupport flow(TILE_WIDTH, TILE_HEIGHT, TILE_GAP, AlignLayout::CENTER, AlignLayout::CENTER);
    flow.validate(box);
    // The content never gets lower than the default height, even with few tiles. The pane is
    // readjusted afterwards, so that it works with the new height.
    box.setContentHeight(std::max(flow.lastCalculatedHeight(), CONTENT_DEFAULT_HEIGHT));
    ScrollPane& pane = ui_.get<ScrollPane>("scrollContainer");
    pane.readjustLayout();
}

void ChestScreenMediator::playOpening(int chestId) const {
    const Ref<ChestRecord> record = chestRecords_->getById(chestId);
    // An unknown chest opens silently, while a known one without sounds of its own type plays the
    // general one.
    if (!record) return;
    const auto sounds = chestSounds_->getBy(record->type);
    kit_->play(sounds ? sounds->open : Sounds::SOUND_OPEN_CHEST);
}

}
