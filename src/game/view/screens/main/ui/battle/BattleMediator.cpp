/*
 * Assembles the main page from its layout and keeps it in step with the user, clan, arena and
 * crown managers. mediate() creates the parts, then wires buttons and listeners, and last fills in
 * the current values, because the listeners and show methods reach into those parts. Later,
 * manager events call a show method, which reads the manager afresh instead of taking data from
 * the event. A return from battle is handled apart: the crowns gained since a stored baseline fly
 * as stars, and the crown chest counts them as they land.
 */
#include "game/view/screens/main/ui/battle/BattleMediator.h"

#include "game/application/Environment.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ArenaRecord.h"
#include "game/view/bubble/BubbleManager.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/kit/Ambience.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/ui/battle/ChestMediator.h"
#include "game/view/screens/main/ui/battle/StarCrownMediator.h"
#include "game/view/screens/main/ui/battle/TimedChestBoxes.h"

namespace game::view {

// The tiling runs after the base class has sized the content, whatever the base returned, and that
// result is passed on untouched.
bool BattleView::updateContentViewSize() {
    const bool laidOut = ScrollView::updateContentViewSize();
    tileAtContentScale(*this);
    return laidOut;
}

namespace {

// Stands in both for a user without a clan and for a clan whose icon name is empty.
constexpr std::string_view DEFAULT_CLAN_FLAG = "icon_clan_gerb";

// A row here is enough for a button that opens a window, as wireButtons() supplies the rest. The
// window is held by pointer and read on the click.
constexpr struct {
    Elements::Path element;
    const WindowId* window;
    const char* toolTip;
} WINDOW_BUTTONS[] = {
    {"icon", &WindowId::PLAYER_PROFILE, Texts::PROFILE},
    {"settingsButton", &WindowId::SETTINGS, Texts::SETTINGS},
    {"ratingButton", &WindowId::TOP, Texts::TOP},
    {"journalButton", &WindowId::JOURNAL, Texts::INBOX},
    {"testBattleButton", &WindowId::ASK_TRAIN, Texts::FIGHT_TRAIN},
    {"achieveButton", &WindowId::ACHIEVE, Texts::ACHIEVEMENTS},
};

}

TrainingBoxMediator::TrainingBoxMediator(Elements container) : ui_(std::move(container)) {}

void TrainingBoxMediator::updateData(int trainingCountWin, int trainingCountMax) const {
    ui_.bind("title", Texts::TRAINING_PROGRESS_TITLE_0);
    ui_.bind("line1", Texts::TRAINING_PROGRESS_LINE1_0);
    ui_.bind("line2", Texts::TRAINING_PROGRESS_LINE2_0);
    setProgressValue(trainingCountWin, trainingCountMax);
}

// Both the bar and its glow take the same share of the background's width: 3 wins of 10 over a
// background 200 wide give 60. Testing for a positive value first keeps 0 of 0 from being divided.
void TrainingBoxMediator::setProgressValue(int value, int valueMax) const {
    const Elements bar = ui_.at("progressBox");
    const double share = value > 0 ? double(value) / valueMax : 0;
    bar["progress"].setWidth(bar["progressBackground"].width() * share);
    bar["progressGlow"].setWidth(bar["progressBackground"].width() * share);
    bar.setText("progressValue", outOf(value, valueMax));
}

// The managers arrive by injection under these names, not through the constructor. The string is
// the key, so renaming a member is harmless while renaming a key is not.
void BattleMediator::describe(Describe<BattleMediator>& type) {
    using Self = BattleMediator;
    type.base<MainUIMediator>()
        .inject("request", &Self::request_)
        .inject("screens", &Self::screens_)
        .inject("windows", &Self::windows_)
        .inject("user", &Self::user_)
        .inject("arena", &Self::arena_)
        .inject("arenaRecords", &Self::arenaRecords_)
        .inject("chests", &Self::chests_)
        .inject("crowns", &Self::crowns_)
        .inject("clans", &Self::clans_)
        .inject("bubbles", &Self::bubbles_)
        .inject("fullScreen", &Self::fullScreen_);
}

BattleMediator::BattleMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_BATTLE_BACKGROUND) {}

// Defined here, where the part types that the header only forward-declares are complete.
BattleMediator::~BattleMediator() = default;

void BattleMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    setContent(kit_->build(LayoutEmbeds::MAIN));
    createParts();
    wireButtons();
    chestRow_ = make<MainBattleChestMediator>(ui().at("chests"));
    listen();
    showPlayer();
    showArena();
    showTraining();
}

// The chest boxes use injected members inside initialize(), so the kit creates them first and they
// are initialized in a second step. The training box and the stars get what they need through
// their constructors.
void BattleMediator::createParts() {
    freeChests_ = kit_->create<FreeChestsMediator>();
    freeChests_->initialize(ui().box("freeChests"));
    crownChest_ = kit_->create<CrownChestMediator>();
    crownChest_->initialize(ui().box("crownChest"));
    training_ = make<TrainingBoxMediator>(ui().at("trainingBox"));
    stars_ = make<StarCrownMediator>(ui().at("starsCrown"), kit_->juggler());
}

void BattleMediator::wireButtons() {
    // The lambda keeps a reference to the row, which stays valid because the table has static
    // storage.
    for (const auto& button : WINDOW_BUTTONS)
        ui().button(button.element, {this, [this, &button] { windows_->open(*button.window); }},
                    {.toolTip = button.toolTip, .countDrags = true, .glow = true});

    ui().bind("startBattleUserButton/title", Texts::BATTLE_START);
    ui().button("startBattleUserButton", {this, &BattleMediator::startBattle}, {.countDrags = true, .glow = true});
    ui().button("arena", {this, [this] { screens_->showScreen(ScreenId::SELECT_LOCATION); }},
                {.toolTip = Texts::ARENA, .glow = true});
    const auto explainTrophies = [this] {
        bubbles_->show(ui()["ratingContainer"], kit_->localize(Texts::TROPHIES_HELP));
        kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
    };
    ui().button("ratingContainer", {this, explainTrophies}, {.toolTip = Texts::TROPHIES, .glow = true});

    // The button is hidden on mobile but still wired, so the code below needs no second check of
    // the platform.
    ui().show("fullScreenButton", !Environment::isMobile());
    // Its own click handler is empty; the display object is handed to the full screen manager
    // right after.
    ui().button("fullScreenButton", {this, [] {}}, {.toolTip = Texts::FULLSCREEN, .glow = true});
    fullScreen_->bind(ui()["fullScreenButton"]);
}

// Needs stars_ and crownChest_ to exist already. A general user change redraws name, clan and
// rating together, while the narrower events redraw just their own text.
void BattleMediator::listen() {
    user_->addEventListener(Event::CHANGE, {this, &BattleMediator::showPlayer});
    user_->addEventListener(UserEvent::RATING_CHANGE, {this, &BattleMediator::showRating});
    user_->addEventListener(UserEvent::CHANGE_NAME, {this, &BattleMediator::showName});
    clans_->addEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &BattleMediator::showPlayer});
    user_->addEventListener(UserEvent::TRAINING_PROGRESS, {this, &BattleMediator::showTraining});
    arena_->addEventListener(Event::CHANGE, {this, &BattleMediator::showArena});

    crowns_->addEventListener(Event::CHANGE, {this, &BattleMediator::takeCrownBaseline});
    screens_->addEventListener(ScreenEvent::CHANGE, {this, &BattleMediator::onScreenChange});
    // The receiver is the crown chest itself, so a landing star raises its shown count without
    // passing through this class.
    stars_->addEventListener(StarEvent::CHANGE, {crownChest_.get(), &CrownChestMediator::addStar});

    // The particles run while the page is active and rest otherwise. The same handler serves
    // opening and closing, as it asks isActive() instead of looking at the event.
    const auto followPage = [this] { setEmitting(ui()["particle"], isActive(), kit_->juggler()); };
    pageView().addEventListener(stage::Event::OPEN, {this, followPage});
    pageView().addEventListener(stage::Event::CLOSE, {this, followPage});
}

void BattleMediator::showPlayer() {
    showName();
    // Null means no clan, and both the name and the flag below are chosen by it.
    const Ref<UserClanInfo> clan = clans_->inClan() ? clans_->userClanInfo() : nullptr;
    clan ? ui().setText("clanName", clan->name) : ui().bind("clanName", Texts::NO_CLAN);
    // A flag that this build lacks leaves the one there is.
    ui().setTexture("clanIcon", clan && !clan->icon.empty() ? std::string_view(clan->icon) : DEFAULT_CLAN_FLAG);
    showRating();
}

void BattleMediator::showName() {
    ui().setText("userName", user_->name());
}

void BattleMediator::showRating() {
    ui().setText("ratingContainer/rating", user_->rating());
}

void BattleMediator::showArena() {
    // A level without a record leaves the arena picture as it was.
    if (const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(arena_->level()))
        ui().setTexture("arena", arena->icon);
}

// The training box and the two chest boxes exclude each other: one side is shown exactly when the
// other is hidden. The win count is refreshed only during training, since otherwise nobody sees
// it.
void BattleMediator::showTraining() {
    const bool training = user_->trainingMode();
    if (training) training_->updateData(user_->trainingCountWin(), UserManager::TRAINING_WINS);
    training_->setVisible(training);
    freeChests_->setVisible(!training);
    crownChest_->setVisible(!training);
}

// The order of the tests matters. A training fight starts even with all chest slots taken, whereas
// a normal search with no empty slot first goes through a window and sends no request from here.
void BattleMediator::startBattle() {
    if (user_->trainingMode()) return request_->startTrainingFight();
    if (!chests_->hasEmpty()) return windows_->open(WindowId::ASK_BATTLE);
    screens_->showScreen(ScreenId::ENEMY_SEARCH);
    request_->startSearchFight();
}

// The server's first word on the crowns sets it; after that, only a return from battle does.
void BattleMediator::takeCrownBaseline() {
    // A full count is stored as 0, the count from which the next chest starts. With 10 of 10
    // crowns the baseline is 0, so coming back from a later battle with 2 crowns sends 2 stars.
    crownBaseline_ = crowns_->current() == crowns_->total() ? 0 : crowns_->current();
    // Unsubscribing makes the first change the only one that sets the baseline. Were it to stay,
    // crowns arriving during a battle would move the baseline and leave no difference to animate.
    crowns_->removeEventListener(Event::CHANGE, {this, &BattleMediator::takeCrownBaseline});
}

void BattleMediator::onScreenChange(ScreenEvent& event) {
    // The exchange stores the new screen and yields the one just left, so every change must pass
    // through here, including those that the next line ignores.
    const std::string left = std::exchange(lastScreenId_, event.screenId());
    if (left != ScreenId::BATTLE || lastScreenId_ != ScreenId::MAIN) return;
    // The difference has to be taken before the baseline moves: a baseline of 3 and 5 crowns now
    // make 2 stars. Counts outside 1 to 3 fly nothing.
    stars_->startAnimate(crowns_->current() - crownBaseline_);
    takeCrownBaseline();
}

}
