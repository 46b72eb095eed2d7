/*
 * Holds what the portals' services build on: making page scripts, choosing Russian word forms and
 * picking out the player's own name. The script helpers and the choice of forms stand alone; the
 * rest reads settings, launch parameters and managers through injected members, and so works only
 * after injection.
 */
#include "integration/PortalService.h"

#include "game/Texts.h"
#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/user/UserManager.h"

namespace integration {

namespace {

enum Form { ONE, FEW, MANY };

Form formByLastDigit(int amount) {
    // The remainder is taken before std::abs, which would overflow on the lowest int; -3 counts as
    // 3.
    const int digit = std::abs(amount % 10);
    return digit == 1 ? ONE : digit >= 2 && digit <= 4 ? FEW : MANY;
}

}

void PortalService::describe(Describe<PortalService>& type) {
    type.base<ISocialService, IConfigurable>()
        .inject("localize", &PortalService::localize_)
        .inject("application", &PortalService::application_)
        .inject("user", &PortalService::user_)
        .inject("gameApplication", &PortalService::game_);
}

void PortalService::openGroupPage() {
    currentHost().system().openUrl(settings().communityPage);
}

std::string PortalService::relay(const std::string& function, const std::string& callback) {
    // For "tabHide" and "eventDeActive" this makes a function tabHide(result) that calls
    // eventDeActive(result) on the game's element, which it looks up at each call.
    return formatString("function {0}(result) { {1}.{2}(result); }", function, GAME,
                        callback.empty() ? function : callback);
}

void PortalService::installFocusHandlers() {
    External::install(relay("tabVisible", "eventActive"));
    External::install(relay("tabHide", "eventDeActive"));
    External::install("if (navigator.userAgent.toLowerCase().includes('firefox')) {"
                      " window.onfocus = () => tabVisible(); window.onblur = () => tabHide(); }");
}

void PortalService::ignore(std::initializer_list<const char*> callbacks) {
    for (const char* name : callbacks)
        External::addCallBack(name, {this, [] {}});
}

std::string PortalService::currencyWord(int amount, const Forms& forms) {
    return " " + forms[formByLastDigit(amount)];
}

std::string PortalService::gemsTextForCount(int count) const {
    constexpr const char* RUSSIAN[] = {"Кристалл", "Кристалла", "Кристаллов"};
    return language() == "ru" ? RUSSIAN[getEnding(count)] : localize(Texts::GEMS);
}

int PortalService::getEnding(int count) {
    // The last two digits decide first: 112 gives 12 and so MANY, although it ends in 2, while 21
    // and 104 go on to ONE and FEW.
    const int tens = std::abs(count % 100);
    if (count == 0 || (tens >= 5 && tens <= 20)) return MANY;
    return formByLastDigit(count);
}

std::string PortalService::shareLine() const {
    const std::vector<std::string>& lines = settings().shareLines;
    // The index is in range only while random() stays below 1: with three lines, 0.4 gives 1.2 and
    // so the second line.
    return lines.empty() ? "" : lines[toInt(currentHost().random() * double(lines.size()))];
}

void PortalService::takeFirstName(const Value& users, const char* idKey) {
    // Ids are compared as text, so it does not matter whether a portal sends them as numbers.
    for (const Value& user : users.elements())
        if (user[idKey].toString() == viewerId()) setFirstName(user["first_name"]);
}

void PortalService::setFirstName(const Value& name) {
    // An absent name leaves the current one in place.
    if (!name.isNone()) user_->setSocialName(name.toString());
}

void PortalService::leaveFullScreen() {
    game_->setFullScreen(false);
}

std::string PortalService::parameter(std::string_view name) const {
    return application_->parameter(name).value_or("");
}

std::string PortalService::localize(std::string_view key) const {
    return localize_->localize(key);
}

std::string PortalService::language() const {
    return localization_->language();
}

const Settings& PortalService::settings() const {
    return application_->settings;
}

}
