#pragma once

#include "game/Settings.h"
#include "game/modules/social/SocialManager.h"
#include "integration/External.h"

namespace game {
class Application;
class GameApplication;
}
namespace game::managers {
class ILocalizeProvider;
class LocalizationManager;
class UserManager;
}

namespace integration {

/// What the four portals' services share.
class PortalService : public ISocialService, public IConfigurable {
public:
    static void describe(Describe<PortalService>& type);

    void config(IContext&) override {}
    void openGroupPage();
    /// The page's answers when its tab is shown and hidden, which the game has no use for.
    void eventActive() {}
    void eventDeActive() {}

protected:
    using Forms = std::array<std::string, 3>;

    static constexpr const char* GO_TO_GAME = "перейти к игре";
    /// The game's element, as a script finds it.
    static constexpr const char* GAME = "document.getElementById('gamecontent')";

    /// A page function that hands its argument to a callback of the game; by default, to the one of its own name.
    static std::string relay(const std::string& function, const std::string& callback = {});
    static void installFocusHandlers();
    /// Registers callbacks that have nothing to do.
    void ignore(std::initializer_list<const char*> callbacks);

    /// A blank and the form for one, few or many, by the amount's last digit alone.
    static std::string currencyWord(int amount, const Forms& forms);
    /// The word after a count of gems: "Кристалл" after 21 in Russian.
    std::string gemsTextForCount(int count) const;
    /// Of the three Russian forms, the one that the count takes: 0 for one, 1 for few, 2 for many.
    static int getEnding(int count);
    /// As the portals' dialogs name a product: "21 Кристалл".
    std::string productText(int count) const { return std::to_string(count) + " " + gemsTextForCount(count); }
    /// One of the build's share lines, at random.
    std::string shareLine() const;
    const std::string& title() const { return settings().postTitle; }

    /// Takes the player's own first name from a portal's list of users.
    void takeFirstName(const Value& users, const char* idKey);
    void setFirstName(const Value& name);
    /// So that the portal's dialog can be seen.
    void leaveFullScreen();

    std::string parameter(std::string_view name) const;
    std::string viewerId() const { return parameter("viewer_id"); }
    std::string localize(std::string_view key) const;
    /// Only for the services that are given the localisation manager.
    std::string language() const;
    const Settings& settings() const;

    Weak<LocalizationManager> localization_;

private:
    Weak<ILocalizeProvider> localize_;
    /// For the launch parameters and the build's settings.
    Weak<Application> application_;
    Weak<UserManager> user_;
    Weak<GameApplication> game_;
};

}
