/*
 * Registers the developer's slash commands with the console and carries them out. Each handler
 * parses its argument text, finds the services it needs when it runs, and reports a refusal as a
 * console error. Battle commands share one route that looks up the current location first and then
 * calls either the location itself or one of its managers. Commands that can carry credentials are
 * registered with a mask, so that the history does not keep them.
 */
#include "game/modules/consoles/ConsoleCommandsConfiguration.h"

#include "common/system/net/Socket.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManagers.h"
#include "game/locations/LocationModel.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/managers/LocationDebugManager.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/navigation/NavigationManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/debugs/DebugManager.h"
#include "game/modules/net/Credentials.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/net/UINetLoggerManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/Codes.h"
#include "game/view/windows/buyItem/BuyItemData.h"
#include "game/view/windows/common/ConfirmationData.h"
#include "stage/display/Stage.h"

namespace game::modules {

namespace {

/// At least four; those that are missing are empty.
std::vector<std::string> wordsOf(std::string_view text, std::string_view separator = " ") {
    // Runs of separators count as one, so "1  10" gives "1", "10" and two empty words. The padding
    // lets callers read indices 0 to 3 without checking the size; further words are kept.
    auto words =
        StringUtil::split(text, separator, StringUtil::NO_LIMIT, common::system::text::SplitFlags::REMOVE_EMPTY);
    words.resize(std::max<std::size_t>(words.size(), 4));
    return words;
}

int wholeNumber(std::string_view text) {
    return toInt(parseInt(text, 10));
}

/// Found in the battle's set of managers. Every battle has one of each.
template <class Manager>
Manager& managerOf(const Location& location) {
    const Ref<Manager> manager = location.managers().getComponent<Manager>();
    return *manager;
}

/// With words left out, the key could stand anywhere.
std::string maskAll(std::string_view) {
    return std::string(CREDENTIAL_MASK);
}

}

void ConsoleCommandsConfiguration::describe(Describe<ConsoleCommandsConfiguration>& type) {
    type.base<IConfigurable>();
}

template <class Action>
void ConsoleCommandsConfiguration::add(const char* name, const char* description, Action action,
                                       std::string (*mask)(std::string_view)) {
    console_->addSlashCommand({name, description, {this, action}, mask});
}

template <class Target>
void ConsoleCommandsConfiguration::addForBattle(const char* name, const char* description, void (Target::*method)()) {
    // The battle is looked up at each run and not at registration, so the commands can be
    // registered before a location exists and follow a change of location. When there is none,
    // battle() has already printed the error.
    add(name, description, [this, method] {
        Location* location = battle();
        if (!location) return;
        // The choice is made at compile time, because a Location is called directly while any
        // other target has to be fetched from its managers.
        if constexpr (std::is_same_v<Target, Location>)
            (location->*method)();
        else
            (managerOf<Target>(*location).*method)();
    });
}

void ConsoleCommandsConfiguration::config(IContext& context) {
    using Self = ConsoleCommandsConfiguration;
    // These two come first: add() registers through console_, and the "context" inspector reads
    // context_.
    context_ = context;
    console_ = the<ConsoleManager>().console();

    add("reboot", "reboot server", [this] { the<ServerRequest>().reboot(); });
    // No remote viewer reaches this machine, so the display tree is printed where it is.
    add("debugger", "start remote debugger", [this] { the<ConsoleManager>().printDisplayTree(the<Stage>()); });
    addInspectors();
    add("connect", "connect to host:port, example 127.0.0.1:80", &Self::connect);
    add("fight_scale", "scale time in fight", [this](Text scale) {
        Location* location = battle("location not loaded");
        // Text that does not parse to a finite number leaves the time scale as it was, without a
        // message. "/fight_scale 2" sets it to 2.
        if (location && std::isfinite(parseFloat(scale))) location->setTimeScale(parseFloat(scale));
    });
    add("fight", "start fight", [this] { the<ServerRequest>().startTrainingFight(); });
    addForBattle("geodata", "toggle building geodata", &LocationDebugManager::toggleGeodata);
    addForBattle("radius", "show fight radius", &LocationDebugManager::toggleRadius);
    addForBattle("health", "show fight health", &LocationDebugManager::toggleHealth);
    add("fight_stop", "fight stop", [this] { the<ServerRequest>().stopFight(); });
    add("screen", "navigate to scene", &Self::showScreen);
    addForBattle("fight_pause", "fight pause", &Location::pause);
    addForBattle("fight_resume", "", &Location::resume);
    addForBattle("fight_step", "fight next step", &LocationFightManager::nextStep);
    add("path", "draw path objectId", &Self::drawPath);
    addForBattle("map_geodata", "map geodate", &LocationDebugManager::toggleMapGeodata);
    add("item", "set item count, example: /item 1 10", &Self::setItem);
    add("reauth", "clear auth", [this] { the<AuthManager>().reAuth(); });
    add("start", "open start window", [this] { the<DebugManager>().openStartWindow(); });
    // An empty text sends nothing. The mask hides only the credentials it finds, so the rest of
    // the message stays readable in the history, whereas user_auth below hides its whole argument.
    add(
        "send", "send to server",
        [this](Text text) {
            if (!text.empty()) the<ServerRequest>().send(text);
        },
        &maskCredentialsInText);
    add("fight_info", "fight info", [this] {
        if (const Location* location = battle()) console_->inspect(location->info());
    });
    addForBattle("object_id", "toggle object id", &LocationDebugManager::toggleObjectId);
    add("user_auth", "user userAuth(userKey:int, authTS:int, authKey:String, isBrowser:Boolean)", &Self::userAuth,
        &maskAll);
    add("get_auth", "log auth data", &Self::printAuth);
    add("log_at_mouse", "log ", [this] { the<DebugManager>().toggleLogAtMouse(); });
    add("navigate_back", "back", [this] { the<NavigationManager>().navigate(); });
    add("net_logs", "net logs", [this] { the<UINetLoggerManager>().toggle(); });
    add("open", "open window", &Self::openWindow);
    add("close", "close console", [this] { the<ConsoleManager>().toggle(); });
}

// Each object is fetched when its command runs, so the current one is shown. With
// commandLineAutoScope on, it also becomes the scope: after "/windows", a plain word names a
// member of the windows manager.
void ConsoleCommandsConfiguration::addInspectors() {
    add("socket", "inspect socket connection", [this] { console_->inspect(the<ISocketConnection>().socket()); });
    add("context", "inspect context", [this] { console_->inspect(context_); });
    add("stage_native", "inspect native stage", [this] { console_->inspect(the<NativeStage>()); });
    add("stage_gpu", "inspect GPU stage", [this] { console_->inspect(the<Stage>()); });
    add("windows", "windows manager", [this] { console_->inspect(the<WindowsManager>()); });
}

// Returns null after printing the message, so callers only have to stop and must not report it
// again.
Location* ConsoleCommandsConfiguration::battle(const char* otherwise) const {
    Location* location = the<ILocationModel>().location();
    if (!location) console_->error(otherwise);
    return location;
}

void ConsoleCommandsConfiguration::connect(Text address) {
    const auto words = wordsOf(address, ":");
    if (words[1].empty()) return console_->error("connect takes host:port");
    auto& connection = the<ISocketConnection>();
    // An open connection is closed only after the address has passed the check, so a mistyped one
    // does not cost the current connection.
    if (connection.connected()) connection.close();
    connection.connect(words[0], wholeNumber(words[1]));
}

// An unknown id is reported, but a bare "/screen" that finds nothing ends silently.
void ConsoleCommandsConfiguration::showScreen(Text id) {
    if (the<ScreenManager>().getScreen(id))
        the<ScreenManager>().showScreen(id);
    else if (!id.empty())
        console_->error("screen not found:" + id);
}

void ConsoleCommandsConfiguration::drawPath(Text objectId) {
    constexpr const char* REFUSAL = "location is not loaded or argument length != 1";
    // Both refusals carry the same text. This one returns before the battle is looked up, so the
    // message appears once even when there is no location either.
    if (objectId.empty()) return console_->error(REFUSAL);
    if (Location* location = battle(REFUSAL))
        managerOf<LocationDebugManager>(*location).drawPath(wholeNumber(objectId));
}

void ConsoleCommandsConfiguration::setItem(Text text) {
    // "1 10" sets item 1 to a count of 10; words after the second are ignored.
    const auto words = wordsOf(text);
    the<ItemManager>().setItemValue(wholeNumber(words[0]), wholeNumber(words[1]));
}

void ConsoleCommandsConfiguration::userAuth(Text text) {
    const auto words = wordsOf(text);
    // Words fill up from the left, so a third one proves that the first two are there. The fourth
    // may be left out: anything but "true" or "1" counts as false, so "7 100 abc" passes 7, 100,
    // "abc" and false.
    if (words[2].empty()) return console_->error("user_auth takes a user key, a time stamp and a key");
    the<ServerRequest>().userAuth(wholeNumber(words[0]), wholeNumber(words[1]), words[2],
                                  words[3] == "true" || words[3] == "1");
}

void ConsoleCommandsConfiguration::printAuth() {
    const Ref<UserAuthInfo> record = the<AuthManager>().authData();
    // The key is replaced by fixed asterisks because printed lines stay in the console and go out
    // to its listeners. Without a record an empty line is printed.
    console_->print(Console::Level::Ordinary,
                    !record ? ""
                            : formatString("userKey:{0}, authTS:{1}, authKey:***, isNewAppUser:{2}, isBrowser:{3}",
                                           record->userKey, record->authTS, record->isNewAppUser, record->isBrowser));
}

void ConsoleCommandsConfiguration::openWindow(Text id) {
    const WindowId* window = WindowId::getEnum<WindowId>(id);
    // The id comes from typed text, so the lookup can fail; the check has to precede both uses of
    // the pointer below.
    if (!window) return console_->error("window not found:" + id);
    the<WindowsManager>().open(*window, blankDataOf(*window));
}

Ref<WindowData> ConsoleCommandsConfiguration::blankDataOf(const WindowId& window) const {
    // These two read their data as they open. Given none, they would fail; given this, they ask nothing of nobody.
    const Listener<> nothing{this, [] {}};
    // Windows are compared by address, which matches the shared constants themselves and would
    // miss a copy. That is why the id is taken and passed on by reference. Any window not listed
    // here is opened with null data, so one that reads its data while opening needs a case of its
    // own.
    if (&window == &WindowId::CONFIRMATION) return make<ConfirmationData>("", "", "", nothing);
    if (&window == &WindowId::BUY_ITEM) return make<BuyItemData>(ItemType::GEM, 0, -1, nothing);
    return nullptr;
}

}
