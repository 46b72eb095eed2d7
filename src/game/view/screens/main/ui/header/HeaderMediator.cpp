/*
 * Shows the player's level, experience and purse in the main screen's header and runs each number
 * to its new value. Manager events restart a counter's tween from the value now on show; the tween
 * then calls the matching setter, which stores the whole number and writes it to the label. The
 * experience setter also works out the progress bar from the level table. Taps open an explaining
 * bubble or lead to a section of the shop. The layout must be built before buttons are wired or a
 * refresh runs, as both look up elements in it.
 */
#include "game/view/screens/main/ui/header/HeaderMediator.h"

#include "game/managers/items/ItemManager.h"
#include "game/managers/user/UserManager.h"
#include "game/records/ProgressRecords.h"
#include "game/view/Content.h"
#include "game/view/bubble/BubbleManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenId.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr double HEADER_HEIGHT = 50;
constexpr double EXPERIENCE_SECONDS = 1.5;

}

UIHeader::UIHeader() : UIContent(Content::contentWidth, HEADER_HEIGHT) {
    setName("mainHeader");
}

HeaderProvider::HeaderProvider(const Ref<UIHeader>& view, ScreenView& mainScreen)
    : ScreenViewProvider(view), header_(view), mainScreen_(mainScreen) {}

// The base provides the mediator first; only then does the screen get the header. `unProvide` goes
// the other way round and takes the header off the screen before the base lets go.
void HeaderProvider::provide(Object& mediator, const Class* expected) {
    ScreenViewProvider::provide(mediator, expected);
    mainScreen_->setHeader(header_.lock());
}

void HeaderProvider::unProvide() {
    // The screen is held weakly and may be gone by now, in which case there is nothing to take the
    // header from.
    if (mainScreen_) mainScreen_->setHeader(nullptr);
    ScreenViewProvider::unProvide();
}

void HeaderMediator::describe(Describe<HeaderMediator>& type) {
    type.base<IMediator>()
        .inject("kit", &HeaderMediator::kit_)
        .inject("mainScreen", &HeaderMediator::mainScreen_)
        .inject("items", &HeaderMediator::items_)
        .inject("user", &HeaderMediator::user_)
        .inject("experienceLevels", &HeaderMediator::experienceLevels_)
        .inject("bubbles", &HeaderMediator::bubbles_);
}

void HeaderMediator::mediate(Object& target) {
    ui_ = kit_->build(LayoutEmbeds::UI_HEADER);
    cast<UIHeader>(target).setContent(&ui_.root());
    // Taken before the first refresh, because the experience setter overwrites this width. Read
    // later, it would give a partly filled bar as the full one.
    fullBarWidth_ = ui_["level/expProgress"].width();
    wireButtons();

    items_->addEventListener(ItemManagerEvent::CHANGE, {this, &HeaderMediator::refresh});
    user_->addEventListener(UserEvent::EXPERIENCE_CHANGE, {this, &HeaderMediator::refreshExperience});
    user_->addEventListener(UserEvent::LEVEL_CHANGE, {this, &HeaderMediator::refreshLevel});
    // The events only tell of changes, so the values already there are fetched once by hand.
    refresh();
}

void HeaderMediator::wireButtons() {
    explainOnTap("level", "level", Texts::EXP, Texts::TOP_EXP);
    explainOnTap("gold/gold_button", "gold", Texts::GOLD, Texts::TOP_GOLD);
    explainOnTap("gems/gems_button", "gems", Texts::CRYSTAL, Texts::TOP_CRYS);
    ui_.button("gold/addIcon", {this, [this] { openShop(ShopTabId::GOLD); }},
               {.toolTip = Texts::GOLD_BUY, .glow = true});
    ui_.button("gems/addIcon", {this, [this] { openShop(ShopTabId::GEMS); }},
               {.toolTip = Texts::CRYSTAL_BUY, .glow = true});
}

// Each tap sounds once it has done its work.
void HeaderMediator::explainOnTap(Elements::Path button, Elements::Path anchor, const char* toolTip, const char* help) {
    // The lambda outlives this call, so it holds the path and the key by value. The help text is
    // looked up at the tap and thus comes in the language of that moment.
    const auto explain = [this, anchor, help] {
        bubbles_->show(ui_[anchor], kit_->localize(help));
        kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
    };
    ui_.button(button, {this, explain}, {.toolTip = toolTip, .glow = true});
}

void HeaderMediator::openShop(const ShopTabId& section) const {
    // When the navigation does not yield the shop's mediator, nothing is scrolled and only the
    // click is heard.
    if (auto* shop = as<ShopMediator>(mainScreen_->navigateTo(MainScreenId::SHOP))) shop->natigateTo(section);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

void HeaderMediator::refresh() {
    runPurse(gold_, items_->golds(), &HeaderMediator::setGoldCurrentValue);
    runPurse(gems_, items_->gems(), &HeaderMediator::setGemCurrentValue);
    refreshLevel();
    refreshExperience();
}

void HeaderMediator::refreshLevel() {
    ui_.setText("level/level", user_->level());
}

// Restarts the one experience tween from the number on show, so a gain that arrives in mid-run
// carries on from there without a jump back.
void HeaderMediator::refreshExperience() {
    experience_.run->reset(EXPERIENCE_SECONDS)
        .drive(experience_.shown, user_->experience(), {this, &HeaderMediator::setExperienceCurrentValue})
        .start(kit_->juggler());
    // While the label is still empty no sound is played, so filling it for the first time is
    // silent. An event that leaves the experience as shown is silent too.
    const bool hasShownAny = !ui_.text("level/value").text().empty();
    if (hasShownAny && experience_.shown != user_->experience()) kit_->play(Sounds::SOUND_EARN_XP);
}

// Gold and gems share this; `show` is the setter that stores and writes the running value. With
// 100 on show and an amount of 250, the counter runs from 100 to 250 in half a second.
void HeaderMediator::runPurse(Counter& counter, int amount, void (HeaderMediator::*show)(double)) {
    counter.run->reset(ANIMATION_TIME).drive(counter.shown, amount, {this, show}).start(kit_->juggler());
}

void HeaderMediator::setGoldCurrentValue(double value) {
    ui_.setText("gold/gold_button/value", gold_.shown = toInt(value));
}

void HeaderMediator::setGemCurrentValue(double value) {
    ui_.setText("gems/gems_button/value", gems_.shown = toInt(value));
}

// Turns total experience into progress within the level. If the table gives 100 for level 2 and
// 250 for level 3, a level 3 player with 160 has bottom 100 and band 150: the text is "60/150" and
// the bar is at 0.4.
void HeaderMediator::setExperienceCurrentValue(double experience) {
    experience_.shown = toInt(experience);
    const int bottom = experienceLevels_->getByLevel(std::max(user_->level(), 0) - 1);
    // After a new level the counter first has to reach its band.
    if (experience_.shown < bottom) return;

    // The last level has no band, and nor has any before the table has come.
    const int band = std::max(0, experienceLevels_->getByLevel(user_->level()) - bottom);
    // The bar uses the unrounded value and so glides between whole numbers. Without a band there
    // is no division: the bar is full if a bottom is known, and empty otherwise.
    const double filled = band > 0 ? (experience - bottom) / band : double(bottom > 0);
    ui_["level/expProgress"].setWidth(fullBarWidth_ * filled);
    if (band == 0 && bottom > 0)
        ui_.bind("level/value", Texts::MAX);
    else
        ui_.setText("level/value", formatString("{0}/{1}", experience_.shown - bottom, band));
}

}
