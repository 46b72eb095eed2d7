/*
 * Shows one player's profile from the statistics the server sends, and offers the viewer the clan
 * actions his rank allows. Opening picks the player, draws whatever statistics are already held,
 * then requests them and waits; each later change of the statistics passes through onStats to
 * fill, which redraws all sections. The handlers read userId_ when they run, so listeners wired
 * once serve whichever player is shown. The view must have its content set before the mediator
 * wires buttons or fills tiles, since its controllers and tiles are made there.
 */
#include "game/view/windows/playerProfile/PlayerProfileWindow.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/records/DesignationRecord.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/common/ConfirmationData.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/journal/JournalCard.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "stage/controls/ScrollPane.h"
#include "stage/text/TextLabel.h"

namespace game::view {

void PlayerProfileWindowView::describe(Describe<PlayerProfileWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

constexpr double MILLISECONDS = 1000, UNITS_A_CELL = 100;

/// A change of a member's rank, which the viewer confirms first.
struct RankAction {
    DisplayObject& (PlayerProfileWindowView::*button)() const;
    TouchController& (PlayerProfileWindowView::*controller)() const;
    Texts::Key title, question;
    void (ServerRequest::*send)(int userId);
};

// A new rank action needs a row here for its wiring, and its own visibility rule in showActions.
constexpr RankAction RANK_ACTIONS[] = {
    {&PlayerProfileWindowView::promoteButton, &PlayerProfileWindowView::promoteController, Texts::CLAN_PROMOTE_UP,
     Texts::CLAN_PROMOTE_TEXT, &ServerRequest::clanPromoteUser},
    {&PlayerProfileWindowView::demoteButton, &PlayerProfileWindowView::demoteController, Texts::CLAN_DEMOTE_UP,
     Texts::CLAN_DEMOTE_TEXT, &ServerRequest::clanDemoteUser},
    {&PlayerProfileWindowView::kickButton, &PlayerProfileWindowView::kickController, Texts::CLAN_KICK_UP,
     Texts::CLAN_KICK_TEXT, &ServerRequest::clanKickUser},
};

}

PlayerProfileWindowView::PlayerProfileWindowView(Juggler& juggler) : WindowView(juggler) {}
// Defaulted here, where JournalCard is a complete type; the header only declares its name.
PlayerProfileWindowView::~PlayerProfileWindowView() = default;

void PlayerProfileWindowView::setContent(const Elements& layout) {
    // The base takes the layout first, because the buttons and tiles below are looked up in it.
    WindowView::setContent(layout);
    const auto attach = [](DisplayObject& button) {
        return Weak<TouchController>(TouchController::attach(button, true));
    };
    clanController_ = attach(clanButton());
    inviteController_ = attach(inviteButton());
    promoteController_ = attach(promoteButton());
    demoteController_ = attach(demoteButton());
    kickController_ = attach(kickButton());
    // The layout must hold cardsContainer/card0 to card7. The tiles are appended in slot order,
    // which showDeck relies on when it pairs a tile with the deck entry of the same index.
    for (int i = 0; i < CARDS; ++i)
        cards_.push_back(make<JournalCard>(fields().at("cardsContainer/card" + std::to_string(i))));
    validateCardPosition();
}

void PlayerProfileWindowView::setArenaName(std::optional<int> arenaLevel) const {
    if (!arenaLevel) return write("arenaName", "");
    // The level is copied into the formatter, which therefore does not depend on the argument once
    // this method has returned.
    fields().bindAs("arenaName", Texts::ARENA,
                    [level = *arenaLevel](const std::string& word) { return word + " " + std::to_string(level); });
}

void PlayerProfileWindowView::setClanStatus(std::string_view key) const {
    key.empty() ? write("clanStatus", "") : label("clanStatus", key);
}

void PlayerProfileWindowView::setClanIcon(std::string_view texture) const {
    // A name without a picture is drawn as the plain emblem.
    if (!texture.empty()) fields().setTexture("clanGerb", texture, DEFAULT_EMBLEM);
}

void PlayerProfileWindowView::setArenaImage(std::string_view texture) const {
    if (!texture.empty()) fields().setTexture("arena", texture);
}

// The number is turned into text once and kept by the formatter, while the unit is handed to it as
// localized text. A missing time writes an empty field without a unit, not a zero.
void PlayerProfileWindowView::writeSeconds(Elements::Path path, std::optional<double> seconds) const {
    if (!seconds) return write(path, "");
    fields().bindAs(path, Texts::S,
                    [time = Value(*seconds).toString()](const std::string& unit) { return time + unit; });
}

stage::controls::ScrollPane& PlayerProfileWindowView::srollContainer() const {
    return ui().get<ScrollPane>("scrollContainer");
}

// Hidden tiles are left out before the rows are formed, so a gap in the deck does not leave a hole
// on screen. It has to run again whenever a tile's visibility changes. The first tile's size
// stands for all of them, shown or not, so the list must not be empty.
void PlayerProfileWindowView::validateCardPosition() const {
    const double width = cards_.front()->view().width(), height = cards_.front()->view().height();
    std::vector<DisplayObject*> shown;
    for (const Ref<JournalCard>& card : cards_)
        if (card->view().visible()) shown.push_back(&card->view());
    // Up to six tiles go three to a row, and seven or eight go four to a row: five make rows of 3
    // and 2, seven make rows of 4 and 3.
    const size_t firstRow = shown.size() <= 6 ? 3 : 4;
    for (size_t i = 0; i < shown.size(); ++i) {
        // The subtraction is reached only for the second row, where i is at least firstRow and so
        // more than firstRow tiles are shown; the unsigned result cannot wrap. With only two tiles
        // the minimum keeps the first row's count at 2 instead of 3.
        const size_t row = i < firstRow ? 0 : 1,
                     inRow = row == 0 ? std::min(firstRow, shown.size()) : shown.size() - firstRow;
        const double step = width + CARD_GAP, left = (DECK_WIDTH - step * double(inRow) - CARD_GAP) / 2;
        // With seven tiles the one at index 5 goes to row 1, column 5 - 4 = 1.
        const size_t column = row == 0 ? i : i - firstRow;
        shown[i]->setPosition(left + step * double(column), double(row) * (height + CARD_ROW_GAP));
    }
}

void PlayerProfileWindowMediator::describe(Describe<PlayerProfileWindowMediator>& type) {
    using Self = PlayerProfileWindowMediator;
    type.base<WindowMediator>()
        .inject("user", &Self::user_)
        .inject("clans", &Self::clans_)
        .inject("stats", &Self::stats_)
        .inject("request", &Self::request_)
        .inject("cardRecords", &Self::cardRecords_)
        .inject("arenaRecords", &Self::arenaRecords_)
        .inject("designations", &Self::designations_)
        .inject("notifications", &Self::notifications_);
}

PlayerProfileWindowMediator::PlayerProfileWindowMediator() = default;
PlayerProfileWindowMediator::~PlayerProfileWindowMediator() = default;

void PlayerProfileWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_PLAYER_PROFILE);
    const RecordList<CardRecord>& cards = cardRecords_->collection();
    // The towers do not depend on the player, so they are looked up once here; showTowers later
    // picks the level that suits him.
    kingTower_ = cards.firstWith(&CardRecord::vantorTowerType, VantorTowerType::KING);
    sideTower_ = cards.firstWith(&CardRecord::vantorTowerType, VantorTowerType::TOWER);
    answer_ = kit_->create<AwaitedContent>(view(), ui()["scrollContainer"]);
    wireButtons();
}

// Called once from onMediate and not on each opening; repeating it would add a second set of
// listeners to the same controllers.
void PlayerProfileWindowMediator::wireButtons() {
    constexpr std::string_view TAP = TouchControllerEvent::CLICK_WITHOUT_DRAG;
    PlayerProfileWindowView& profile = profileView();
    profile.clanController().addEventListener(TAP, {this, &PlayerProfileWindowMediator::openClan});
    toolTip_->bind(profile.clanButton());
    profile.inviteController().addEventListener(TAP, {this, &PlayerProfileWindowMediator::invite});
    for (const RankAction& action : RANK_ACTIONS) {
        // The player's id is read when the request is sent, not captured here, so the same
        // listener works for every player the window shows later.
        const Listener<> send{this, [this, method = action.send] { (*request_.*method)(userId_); }};
        // One question is made for each action and shared by all taps on its button. The tap
        // itself only opens the confirmation; the request is left to the listener passed along
        // with it.
        const auto question = make<ConfirmationData>(action.title, action.question, Texts::YES, send);
        const auto ask = [this, question] { windowsManager_->open(WindowId::CONFIRMATION, question); };
        (profile.*action.controller)().addEventListener(TAP, {this, ask});
    }
}

void PlayerProfileWindowMediator::onOpen() {
    const auto asked = data<PlayerProfileData>();
    // Opened without data, the window shows the viewer himself.
    userId_ = asked ? asked->userId : user_->id;
    // Subscribed before the request goes out, so that its answer finds the listener in place.
    stats_->addEventListener(Event::CHANGE, {this, &PlayerProfileWindowMediator::onStats});
    // Statistics already held for this player are drawn at once; without them fill returns and
    // changes nothing.
    fill();
    request_->getStats(userId_);
    answer_->await();
}

void PlayerProfileWindowMediator::onClose() {
    stats_->removeEventListener(Event::CHANGE, {this, &PlayerProfileWindowMediator::onStats});
    // Ends any tween still running on the scrolled content, so that it does not go on after the
    // window has closed.
    juggler_->removeTweens(profileView().srollContainer());
}

void PlayerProfileWindowMediator::onStats() {
    // Another player's answer would fade in the last player shown, as if he were this one.
    if (!stats_->getStats(userId_)) return;
    answer_->reveal();
    fill();
}

// Runs on opening and on every change of the statistics, so everything it calls must bear being
// repeated. Without a summary nothing is touched; with a summary but no user info only the title
// is set.
void PlayerProfileWindowMediator::fill() {
    const Ref<StatSummary> summary = stats_->getStats(userId_);
    if (!summary) return;
    ui().bind("title", Texts::PLAYER_UP);
    if (!summary->userInfo) return;
    const ShortPlayerClanInfo& player = *summary->userInfo;
    showPlayer(player);
    showActions(player);
    showStatistics(*summary);
    showDeck(*summary);
    profileView().setPlayerLevel(player.level);
    showTowers(player.level);
}

void PlayerProfileWindowMediator::showPlayer(const ShortPlayerClanInfo& player) const {
    PlayerProfileWindowView& profile = profileView();
    const Ref<ArenaRecord> arena = arenaRecords_->getByRating(player.rating);
    if (arena) profile.setArenaImage(arena->icon);
    profile.setArenaName(arena ? std::optional(arena->level) : std::nullopt);
    profile.setUserName(player.name);
    profile.setUserSerial(player.id);
    profile.setTrophyValue(player.rating);

    const Ref<ShortClanInfo>& clan = player.clanInfo;
    clan ? profile.setClanName(clan->name) : profile.setClanNameKey(Texts::NO_CLAN);
    profile.setClanStatus(clan ? ClanStatusType::getLocalizationKey(player.status) : "");
    // The button only loses its colour for a player without a clan. It is not disabled here, and
    // openClan answers such a tap with a notice.
    profile.clanButton().setSaturated(bool(clan));
    // The plain emblem is passed explicitly because setClanIcon ignores an empty name, and the
    // emblem of the player shown before would otherwise stay.
    profile.setClanIcon(clan && !clan->icon.empty() ? std::string_view(clan->icon) : DEFAULT_EMBLEM);
}

void PlayerProfileWindowMediator::showActions(const ShortPlayerClanInfo& player) const {
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    const bool self = player.id == user_->id, viewerInClan = clans_->inClan();
    // The viewer may act on another member of his own clan whose rank is strictly lower than his;
    // equal ranks may not touch each other. Membership is tested before own is read, and the order
    // of the conditions keeps it so.
    const bool acts =
        !self && viewerInClan && player.clanInfo && player.clanInfo->id == own->id && player.status < own->status;
    PlayerProfileWindowView& profile = profileView();
    // Promotion is offered below the leader's rank, demotion above the plain member's, and removal
    // only for plain members. Someone of higher rank therefore has to be demoted to member before
    // the kick button appears.
    profile.promoteButton().setVisible(acts && player.status < ClanStatusType::LEADER);
    profile.demoteButton().setVisible(acts && player.status > ClanStatusType::MEMBER);
    profile.kickButton().setVisible(acts && player.status == ClanStatusType::MEMBER);

    // The minimum is inclusive: a player exactly at the required level can be invited. The viewer
    // must also rank above a plain member, and the player must have no clan.
    const bool levelSuffices = player.level >= designations_->getInt("global", "min_level_for_clan");
    profile.inviteButton().setVisible(!player.clanInfo && viewerInClan && own->status > ClanStatusType::MEMBER &&
                                      levelSuffices);
}

void PlayerProfileWindowMediator::showStatistics(const StatSummary& summary) const {
    PlayerProfileWindowView& profile = profileView();
    profile.setClanText(Texts::CLAN);
    profile.setInviteText(Texts::INVITE);
    profile.setPromoteText(Texts::CLAN_PROMOTE);
    profile.setDemoteText(Texts::CLAN_DEMOTE);
    profile.setKickText(Texts::KICK);
    profile.setStatisticText(Texts::PLAYER_STATS);
    profile.setWinsText(Texts::WINS);
    profile.setWinValue(summary.wins);
    profile.setWinsTreeText(Texts::WINS_THREE);
    profile.setWinTreeValue(summary.wins3crowns);
    profile.setMaxTrophyText(Texts::HIGHEST_TROPHIES);
    profile.setMaxTrophyValue(summary.maxRating);
    profile.setFavoriteText(Texts::FAVOR_CARD);
    const Ref<CardRecord> favorite = cardRecords_->getById(summary.mostPlayedCard);
    // The field takes a text key either way: the record's name, or the word for none when the most
    // played card has no record.
    profile.setFavoriteValue(favorite ? std::string_view(favorite->name) : Texts::NO);
    profile.setFindCadText(Texts::FOUND_CARD);
    profile.setFindCadValue(summary.cardsFound);
    profile.setTotalDonatText(Texts::TOTAL_DONAT);
    profile.setTotalDonatValue(summary.cardsDonated);
    profile.setBattleDeckText(Texts::BATTLE_DECK);
    profile.setPlayerLevelText(Texts::PLAYER_LVL);
}

void PlayerProfileWindowMediator::showDeck(const StatSummary& summary) {
    const std::vector<Ref<JournalCard>>& tiles = profileView().cards();
    for (size_t i = 0; i < tiles.size(); ++i) {
        toolTip_->bind(tiles[i]->view());
        // fill runs repeatedly on the same tiles, so the old listener goes first; otherwise one
        // tap would open the card's window once for each fill. This clears all listeners on the
        // tile, so any further one must be added after this line.
        tiles[i]->removeEventListeners();
        // The tile is captured as a plain pointer, since a Ref inside its own listener would make
        // the tile keep itself alive. Its id and level are read at the tap and so belong to the
        // card last shown.
        tiles[i]->addEventListener(JournalCard::OPEN, {this, [this, card = tiles[i].get()] {
                                                           openFromHere(WindowId::INFO,
                                                                        make<InfoData>(card->id, card->level, false));
                                                       }});
        // A deck shorter than the row of tiles, an empty slot and a card without a record all end
        // the same way, with the tile hidden. For a deck of six, the tiles at index 6 and 7
        // disappear.
        const Ref<IdLevel> card = i < summary.fightDeck.size() ? summary.fightDeck[i] : nullptr;
        const Ref<CardRecord> record = card ? cardRecords_->getById(card->id) : nullptr;
        tiles[i]->view().setVisible(bool(record));
        if (record) tiles[i]->show(*record, card->level);
    }
    // Placed only after the loop, when the visibility of every tile is settled.
    profileView().validateCardPosition();
}

void PlayerProfileWindowMediator::showTowers(int level) const {
    PlayerProfileWindowView& profile = profileView();
    profile.setKingTower(Texts::BASTION_150);
    profile.setArenaTowers(Texts::CITADEL_149);
    profile.setHitpointText(Texts::CARD_HP);
    profile.setHitSpeedText(Texts::CARD_ATTACK_SPEED);
    profile.setRangeText(Texts::CARD_RANGE);
    profile.setDamageText(Texts::CARD_DAMAGE);
    profile.setHitpointArenaText(Texts::CARD_HP);
    profile.setHitSpeedArenaText(Texts::CARD_ATTACK_SPEED);
    profile.setRangeArenaText(Texts::CARD_RANGE);
    profile.setDamageArenaText(Texts::CARD_DAMAGE);

    // A level of zero or less has no tower values to look up. The null pointer, like a missing
    // tower record, makes each helper below return an empty value, which also wipes the numbers of
    // the player shown before.
    const CardRecord* king = level > 0 ? kingTower_.get() : nullptr;
    const CardRecord* side = level > 0 ? sideTower_.get() : nullptr;
    const auto seconds = [](const CardRecord* tower) {
        return tower ? std::optional(tower->attackSpeed / MILLISECONDS) : std::nullopt;
    };
    const auto range = [](const CardRecord* tower) {
        return tower ? Value(tower->attackRange / UNITS_A_CELL) : Value("");
    };
    // The player's level is used directly as the tower's level.
    const auto hp = [level](const CardRecord* tower) { return tower ? Value(tower->getLevel(level).hp) : Value(""); };
    const auto damage = [level](const CardRecord* tower) {
        return tower ? Value(tower->getLevel(level).damage) : Value("");
    };
    profile.setHitpointValue(hp(king));
    profile.setHitSpeedValue(seconds(king));
    profile.setRangeValue(range(king));
    profile.setDamageValue(damage(king));
    profile.setHitpointArenaValue(hp(side));
    profile.setHitSpeedArenaValue(seconds(side));
    profile.setRangeArenaValue(range(side));
    profile.setDamageArenaValue(damage(side));
}

void PlayerProfileWindowMediator::openClan() {
    // Read afresh at the tap, so the clan is the one in the latest statistics; before they arrive
    // a tap does nothing.
    const Ref<StatSummary> summary = stats_->getStats(userId_);
    if (!summary || !summary->userInfo) return;
    const Ref<ShortClanInfo>& clan = summary->userInfo->clanInfo;
    if (!clan) return notifications_->error(Texts::NO_CLAN);
    openFromHere(WindowId::CLAN_INFO, make<ClanInfoWindowData>(clan->id, true));
}

// Unlike the rank actions, an invitation is sent without a question, and the window is left at
// once without waiting for an answer.
void PlayerProfileWindowMediator::invite() {
    request_->clanInvitation(userId_);
    back();
}

}
