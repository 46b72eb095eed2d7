/*
 * Fills one journal row with a fight: two sides with name, rating, clan and cards, and between
 * them the result, the rating change and the age. AttackPlaceholderMediator builds the layout in
 * initialize, which must run before update or updateTV. Both fill the two CombatUserMediator sides
 * first and then call showFight, which compares the crowns stored there. Card tiles are borrowed
 * from a pool and given back when a side needs fewer.
 */
#include "game/view/windows/journal/AttackPlaceholderMediator.h"

#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/net/payloads/CombatPayloads.h"
#include "game/records/CardRecord.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/touch/TouchController.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

// The size and gap are used both to place the tiles and to work out the box's height.
constexpr double TILE_WIDTH = 100, TILE_HEIGHT = 130, TILE_GAP = 15;
constexpr double WATCH_CLICK_DELAY = 2;

// A result's title key and the sign written in front of the rating change.
struct Outcome {
    Texts::Key title;
    std::string_view sign;
};

constexpr Outcome VICTORY{Texts::VICTORY, "+"}, DEFEAT{Texts::DEFEAT, "-"}, DRAW{Texts::DEAD_HEAT, ""};

}

void CombatUserMediator::describe(Describe<CombatUserMediator>& type) {
    type.inject("cardRecords", &CombatUserMediator::cardRecords_)
        .inject("windows", &CombatUserMediator::windows_)
        .inject("cardTiles", &CombatUserMediator::cardTiles_);
}

CombatUserMediator::CombatUserMediator(Elements side) : ui_(std::move(side)) {
    nameTouch_ = ui_.button("name", {this, &CombatUserMediator::openProfile}, {.glow = true});
}

// Stores id and crown besides filling the texts: openProfile reads the id later, and the row
// compares the crowns.
void CombatUserMediator::show(const CombatUser& user, bool hasProfile) {
    id = user.id;
    crown = user.crown;
    setName(user.name);
    nameView().setTouchable(hasProfile);
    setRating(user.rating);
    // The cast to void gives both branches of the conditional the same type. Without a clan, the
    // name is bound to a text key instead of being set as plain text.
    user.clanInfo ? setClanName(user.clanInfo->name) : void(ui_.bind("clanName", Texts::NO_CLAN));
    showEmblem(ui_, "clanIcon", user.clanInfo ? user.clanInfo->icon : "");
    setCards(user.cards);
}

std::string CombatUserMediator::name() const {
    return ui_.text("name").text();
}

void CombatUserMediator::setName(const std::string& name) const {
    ui_.setText("name", name);
}

std::string CombatUserMediator::rating() const {
    return ui_.text("rating").text();
}

void CombatUserMediator::setRating(int rating) const {
    ui_.setText("rating", rating);
}

std::string CombatUserMediator::clanName() const {
    return ui_.text("clanName").text();
}

void CombatUserMediator::setClanName(const std::string& name) const {
    ui_.setText("clanName", name);
}

// An empty name leaves the current picture in place.
void CombatUserMediator::setClanIcon(std::string_view texture) const {
    if (!texture.empty()) ui_.setTexture("clanIcon", texture);
}

TextLabel& CombatUserMediator::nameView() const {
    return ui_.text("name");
}

void CombatUserMediator::showOwn(const CombatUser& user) {
    show(user, false);
    // show has just written the user's real name, so the bound text must come after it to replace
    // it.
    ui_.bind("name", Texts::YOU);
}

void CombatUserMediator::setCards(const RecordList<Card>& cards) {
    SpriteBox& box = ui_.box("container");
    size_t slot = 0;
    for (const Ref<Card>& card : cards) {
        // Tiles are added only when the ones already held run out, so a refilled side reuses its
        // own first.
        if (slot == tiles_.size()) {
            tiles_.push_back(cardTiles_->fromPool());
            box.insert(&tiles_.back()->container());
        }
        // A card without a record leaves its slot to the next one.
        const Ref<CardRecord> record = cardRecords_->getById(card->id);
        // The slot advances only for a known card. If the last of 8 cards has no record, 8 tiles
        // are held but 7 are filled, and the loop below gives the eighth back.
        if (record) tiles_[slot++]->show(*record, card->level);
    }
    while (tiles_.size() > slot) {
        // The reference is moved out before pop_back, so the tile stays alive until the pool has
        // it. It leaves the container first, so the layout below doesn't count it.
        const Ref<JournalCard> spare = std::move(tiles_.back());
        tiles_.pop_back();
        spare->removeFromContainer();
        cardTiles_->toPool(*spare);
    }

    FlowLayoutSupport grid(TILE_WIDTH, TILE_HEIGHT, TILE_GAP);
    grid.validate(box);
    // The height depends on the children that remain and on the box's width, so it is set after
    // the spare tiles are gone.
    box.setContentHeight(grid.calculateHeight(box.children(), box.contentWidth()));
}

void CombatUserMediator::openProfile() const {
    // The id -1 marks an empty side and opens nothing.
    if (id != -1) openOverCurrent(*windows_, WindowId::PLAYER_PROFILE, make<PlayerProfileData>(id));
}

void AttackPlaceholderMediator::describe(Describe<AttackPlaceholderMediator>& type) {
    using Self = AttackPlaceholderMediator;
    type.base<EventDispatcher>().inject("kit", &Self::kit_).inject("user", &Self::user_).inject("timer", &Self::timer_);
}

void AttackPlaceholderMediator::initialize() {
    ui_ = kit_->build(LayoutEmbeds::WINDOW_JOURNAL_ATTACK_PLACEHOLDER);
    left_ = kit_->create<CombatUserMediator>(ui_.at("user"));
    right_ = kit_->create<CombatUserMediator>(ui_.at("enemy"));
    ui_.bind("vs", Texts::VS);
    ui_.bind("viewButton/title", Texts::WATCH);
    ui_.button("viewButton", {this, &AttackPlaceholderMediator::watch},
               {.clickDelay = WATCH_CLICK_DELAY, .glow = true});
}

void AttackPlaceholderMediator::update(const Combat& combat) {
    // The player's own side goes to the left wherever it stands in the list, and the other to the
    // right. An opponent's name can be touched only with an id above 0.
    for (const Ref<CombatUser>& user : combat.users)
        user->id == user_->id ? left_->showOwn(*user) : right_->show(*user, user->id > 0);
    // This reads the crowns that the sides stored in the loop above, so it can't come earlier.
    showFight(combat);
    ui_.show("resultBox");
    ui_.show("views", false);
}

void AttackPlaceholderMediator::updateTV(const Combat& combat) {
    // A side that the server has left out is shown empty, and its name opens no profile.
    const auto side = [&](size_t index) {
        if (index < combat.users.size()) return combat.users[index];
        const auto nobody = make<CombatUser>();
        nobody->id = -1;
        return nobody;
    };
    // The left name always takes touches, but with the id -1 openProfile does nothing.
    left_->show(*side(0), true);
    right_->show(*side(1), side(1)->id > 0);
    showFight(combat);
    // The result stays hidden until the row's fight has been watched, whereas `update` shows it at
    // once.
    ui_.show("resultBox", watched_);
    ui_.show("views");
    ui_.bindAs("views", Texts::VIEWS,
               [count = combat.views](const std::string& views) { return std::to_string(count) + " " + views; });
}

void AttackPlaceholderMediator::showFight(const Combat& combat) {
    // The watched mark belongs to the row: a reused row shows the result of the fight it shows now.
    combatId_ = combat.id;
    // The result is seen from the left side: crowns of 3 to 1 are a victory, 1 to 3 a defeat, and
    // equal crowns a draw.
    const Outcome& outcome = left_->crown == right_->crown ? DRAW : left_->crown > right_->crown ? VICTORY : DEFEAT;
    ui_.bind("resultBox/title", outcome.title);
    ui_.setText("resultBox/crown", formatString("{0}   {1}", left_->crown, right_->crown));
    // A change of 30 reads "+30" after a victory and "30" after a draw.
    ui_.setText("ratingChange", formatString("{0}{1}", outcome.sign, combat.ratingChange));
    // The timer and the time are captured by value, so the text can be made again without the
    // combat object.
    ui_.bindAs("time", Texts::AGO, [timer = timer_, age = combat.time](const std::string& ago) {
        return timer->formatWith(age) + " " + ago;
    });
    ui_.show("viewButton", combat.available);
}

void AttackPlaceholderMediator::watch() {
    // The fight's id travels as the event's data, so a listener knows which fight to open.
    dispatchEventWith(Event::TRIGGERED, false, combatId_);
    // Setting the flag changes nothing on screen by itself; the next updateTV reads it.
    watched_ = true;
}

}
