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
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/common/ConfirmationData.h"
#include "game/view/windows/info/InfoData.h"
#include "game/view/windows/journal/JournalCard.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "stage/controls/ScrollPane.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr int DECK_SIZE = 8;
constexpr double TILE_GAP = 25, TILE_ROW_GAP = 20;
constexpr double MILLISECONDS = 1000, UNITS_A_CELL = 100;

constexpr std::pair<Elements::Path, Texts::Key> CAPTIONS[] = {
    {"clanButton/text", Texts::CLAN},
    {"inviteButton/text", Texts::INVITE},
    {"promoteButton/text", Texts::CLAN_PROMOTE},
    {"demoteButton/text", Texts::CLAN_DEMOTE},
    {"kickButton/text", Texts::KICK},
    {"statisticTitle/statisticText", Texts::PLAYER_STATS},
    {"winsText", Texts::WINS},
    {"winsTreeText", Texts::WINS_THREE},
    {"maxTrophyText", Texts::HIGHEST_TROPHIES},
    {"favoriteText", Texts::FAVOR_CARD},
    {"findCadText", Texts::FOUND_CARD},
    {"totalDonatText", Texts::TOTAL_DONAT},
    {"battleDeckTitle/battleDeckText", Texts::BATTLE_DECK},
    {"towerContainer/playerLevelTitle/playerLevelText", Texts::PLAYER_LVL},
    {"towerContainer/kingTower", Texts::BASTION_150},
    {"towerContainer/arenaTowers", Texts::CITADEL_149},
};

/// A change of a member's rank, which the viewer confirms first.
struct RankAction {
    Elements::Path button;
    Texts::Key title, question;
    void (ServerRequest::*send)(int userId);
};

constexpr RankAction RANK_ACTIONS[] = {
    {"promoteButton", Texts::CLAN_PROMOTE_UP, Texts::CLAN_PROMOTE_TEXT, &ServerRequest::clanPromoteUser},
    {"demoteButton", Texts::CLAN_DEMOTE_UP, Texts::CLAN_DEMOTE_TEXT, &ServerRequest::clanDemoteUser},
    {"kickButton", Texts::CLAN_KICK_UP, Texts::CLAN_KICK_TEXT, &ServerRequest::clanKickUser},
};

/// Two centred rows: three and three for a short deck, else four and four.
void validateCardPosition(const SpriteBox& box) {
    std::vector<DisplayObject*> tiles;
    for (const Ref<DisplayObject>& tile : box.children())
        if (tile->visible()) tiles.push_back(tile.get());
    const size_t perRow = tiles.size() <= 6 ? 3 : 4;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Rect size = tiles[i]->localBounds();
        const size_t row = i / perRow, inRow = std::min(perRow, tiles.size() - row * perRow);
        const double step = size.width + TILE_GAP, left = (box.contentWidth() - step * double(inRow) + TILE_GAP) / 2;
        tiles[i]->setPosition(left + step * double(i % perRow), double(row) * (size.height + TILE_ROW_GAP));
    }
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
    ui().bind("title", Texts::PLAYER_UP);
    answer_ = kit_->create<AwaitedContent>(ui().root(), ui()["scrollContainer"]);
    fields_ = ui().at("scrollContainer/layoutGroup");
    for (const auto& [path, key] : CAPTIONS)
        fields_.bind(path, key);
    wireButtons();
    createTiles();
}

void PlayerProfileWindowMediator::wireButtons() {
    fields_.button("clanButton", {this, &PlayerProfileWindowMediator::openClan});
    fields_.button("inviteButton", {this, &PlayerProfileWindowMediator::invite});
    for (const RankAction& action : RANK_ACTIONS) {
        const Listener<> send{this, [this, method = action.send] { (*request_.*method)(userId_); }};
        const auto question = make<ConfirmationData>(action.title, action.question, Texts::YES, send);
        const auto ask = [this, question] { windowsManager_->open(WindowId::CONFIRMATION, question); };
        fields_.button(action.button, {this, ask});
    }
}

void PlayerProfileWindowMediator::createTiles() {
    for (int i = 0; i < DECK_SIZE; ++i) {
        const auto tile = make<JournalCard>(fields_.at("cardsContainer/card" + std::to_string(i)));
        const auto openCard = [this, card = tile.get()] {
            openFromHere(WindowId::INFO, make<InfoData>(card->id(), card->level(), false));
        };
        tile->addEventListener(JournalCard::OPEN, {this, openCard});
        tiles_.push_back(tile);
    }
}

void PlayerProfileWindowMediator::onOpen() {
    const auto asked = data<PlayerProfileData>();
    const int wanted = asked ? asked->userId : user_->id;
    if (std::exchange(userId_, wanted) != wanted) ui().get<ScrollPane>("scrollContainer").setVerticalScrollPosition(0);
    stats_->addEventListener(Event::CHANGE, {this, &PlayerProfileWindowMediator::onStats});
    request_->getStats(userId_);
    answer_->await();
}

void PlayerProfileWindowMediator::onClose() {
    stats_->removeEventListener(Event::CHANGE, {this, &PlayerProfileWindowMediator::onStats});
}

void PlayerProfileWindowMediator::onStats() {
    const Ref<StatSummary> summary = stats_->getStats(userId_);
    // It was about somebody else.
    if (!summary) return;
    const ShortPlayerClanInfo& player = *summary->userInfo;
    showPlayer(player);
    showActions(player);
    showStatistics(*summary);
    showDeck(*summary);
    showTower(VantorTowerType::KING, "", player.level);
    showTower(VantorTowerType::TOWER, "Arena", player.level);
    answer_->reveal();
}

void PlayerProfileWindowMediator::showPlayer(const ShortPlayerClanInfo& player) const {
    const Ref<ArenaRecord> arena = arenaRecords_->getByRating(player.rating);
    fields_.show("arena", arena && fields_.setTexture("arena", arena->icon));
    fields_.setText("arenaName", arena ? localize(Texts::ARENA) + " " + std::to_string(arena->level) : "");
    fields_.setText("userName", player.name);
    fields_.setText("userSerial", player.id);
    fields_.setText("trophyValue", player.rating);
    fields_.setText("towerContainer/playerLevel", player.level);

    const Ref<ShortClanInfo>& clan = player.clanInfo;
    showEmblem(fields_, "clanGerb", clan ? clan->icon : "");
    fields_.setText("clanName", clan ? clan->name : localize(Texts::NO_CLAN));
    fields_.setText("clanStatus", clan ? localize(ClanStatusType::getLocalizationKey(player.status)) : "");
    fields_["clanButton"].setSaturated(bool(clan));
}

void PlayerProfileWindowMediator::showActions(const ShortPlayerClanInfo& player) const {
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    const bool mayAct = clans_->inClan() && player.id != user_->id;
    const bool outranks = mayAct && player.clanInfo && player.clanInfo->id == own->id && player.status < own->status;
    fields_.show("promoteButton", outranks && player.status < ClanStatusType::LEADER);
    fields_.show("demoteButton", outranks && player.status > ClanStatusType::MEMBER);
    fields_.show("kickButton", outranks && player.status == ClanStatusType::MEMBER);

    const bool canJoin =
        !player.clanInfo && player.level >= designations_->getGlobal(DesignationKey::MIN_LEVEL_FOR_CLAN);
    fields_.show("inviteButton", mayAct && canJoin && own->status > ClanStatusType::MEMBER);
}

void PlayerProfileWindowMediator::showStatistics(const StatSummary& summary) const {
    const Ref<CardRecord> favorite = cardRecords_->getById(summary.mostPlayedCard);
    fields_.bind("favoriteValue", favorite ? favorite->name : Texts::NO);
    fields_.setText("winValue", summary.wins);
    fields_.setText("winTreeValue", summary.wins3crowns);
    fields_.setText("maxTrophyValue", summary.maxRating);
    fields_.setText("findCadValue", summary.cardsFound);
    fields_.setText("totalDonatValue", summary.cardsDonated);
}

void PlayerProfileWindowMediator::showDeck(const StatSummary& summary) const {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const Ref<IdLevel> card = i < summary.fightDeck.size() ? summary.fightDeck[i] : nullptr;
        const Ref<CardRecord> record = card ? cardRecords_->getById(card->id) : nullptr;
        tiles_[i]->view().setVisible(bool(record));
        if (record) tiles_[i]->show(*record, card->level);
    }
    validateCardPosition(fields_.box("cardsContainer"));
}

void PlayerProfileWindowMediator::showTower(int towerType, const std::string& suffix, int level) const {
    const Ref<CardRecord> found = cardRecords_->collection().firstWith(&CardRecord::vantorTowerType, towerType);
    const Ref<CardRecord> tower = level > 0 ? found : nullptr;
    const Elements block = fields_.at("towerContainer");
    const auto show = [&](const std::string& stat, Texts::Key caption, const Value& value) {
        block.bind(stat + suffix + "Text", caption);
        block.setText(stat + suffix + "Value", value);
    };
    const auto seconds = [this](int time) { return Value(time / MILLISECONDS).toString() + localize(Texts::S); };
    show("hitpoint", Texts::CARD_HP, tower ? Value(tower->getLevel(level).hp) : Value());
    show("damage", Texts::CARD_DAMAGE, tower ? Value(tower->getLevel(level).damage) : Value());
    show("hitSpeed", Texts::CARD_ATTACK_SPEED, tower ? Value(seconds(tower->attackSpeed)) : Value());
    show("range", Texts::CARD_RANGE, tower ? Value(tower->attackRange / UNITS_A_CELL) : Value());
}

void PlayerProfileWindowMediator::openClan() {
    const Ref<StatSummary> summary = stats_->getStats(userId_);
    if (!summary) return;
    const Ref<ShortClanInfo>& clan = summary->userInfo->clanInfo;
    if (!clan) return notifications_->error(Texts::NO_CLAN);
    openFromHere(WindowId::CLAN_INFO, make<ClanInfoWindowData>(clan->id));
}

void PlayerProfileWindowMediator::invite() {
    request_->clanInvitation(userId_);
    back();
}

}
