#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/net/payloads/UserPayloads.h"

namespace game::net {
struct InitializeUserInfo;
}

namespace game::managers {

/// Dispatched on the `UserManager`, apart from `CHANGE_SETTINGS`, which is on its settings. `INITIALIZE` comes with
/// every profile from the server, and goes to the bus too. "change" follows it, and a new card request.
struct UserEvent : EventOf<UserEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view INITIALIZE = "initialize", RATING_CHANGE = "ratingChange";
    static constexpr std::string_view EXPERIENCE_CHANGE = "experienceChange", LEVEL_CHANGE = "levelChange";
    static constexpr std::string_view CHANGE_NAME = "changeName", CHANGE_SOCIAL_NAME = "changeSocialName";
    static constexpr std::string_view CHANGE_SETTINGS = "changeSettings", TRAINING_PROGRESS = "trainingProgress";
    static constexpr std::string_view DONATED_TODAY_COUND = "donatedTodayCount";

    Ref<UserManager> userManager() const;
};

/// A change takes effect at once, and is sent to the server.
class UserSettings : public EventDispatcher {
public:
    static void describe(Describe<UserSettings>& type);

    /// The language that the player has picked in this run, if any.
    const std::optional<std::string>& language() const { return language_; }
    void setLanguage(const std::string& language);
    bool sounds() const { return sounds_; }
    void setSounds(bool on);
    bool music() const { return music_; }
    void setMusic(bool on);

    /// Takes what the server has stored, but for the language.
    void setInfo(const UserSettingsInfo& info);

private:
    void commit();

    Weak<SoundManager> soundManager_;
    Weak<LocalizationManager> localization_;
    Weak<ServerRequest> request_;
    std::optional<std::string> language_;
    bool sounds_ = true, music_ = true;
};

/// Supplies what the client tells about itself when it asks for the player's state: nothing, so far.
class UserInfoManager : public Object {
public:
    static void describe(Describe<UserInfoManager>& type);

    Ref<InitializeUserInfo> info() const;
};

/// The player's profile. It holds the loading view open until the server has sent it.
/// A setter announces its `UserEvent` only when the value differs.
class UserManager : public EventDispatcher, public IPreloaderDependency {
public:
    static void describe(Describe<UserManager>& type);

    static constexpr int CLAN_LEVEL = 3;

    UserManager(UserInfoManager& userInfo, UserSettings& userSettings, ServerRequest& request);

    void updateInfo(const UserInfo& info);
    /// Asks the server for the player's whole state.
    void initializeUser();
    /// Counts the win while the player is in training.
    void onFightWin();
    bool dependencyReady() const override { return initialized_; }
    void setTimeFromLastCardsRequest(double seconds);
    /// Seconds, which grow with the clock. NaN when the server has left it out.
    double timeFromLastCardsRequest() const;
    bool trainingMode() const { return trainingWins_ < TRAINING_WINS; }
    int trainingCountWin() const { return trainingWins_; }
    /// -1 until the server has told it.
    int rating() const { return rating_; }
    void setRating(int rating) { change(rating_, rating, UserEvent::RATING_CHANGE); }
    int donatedToday() const { return donatedToday_; }
    void setDonatedToday(int count);
    int level() const { return level_; }
    void setLevel(int level) { change(level_, level, UserEvent::LEVEL_CHANGE); }
    /// The total over all levels.
    int experience() const { return experience_; }
    void setExperience(int experience) { change(experience_, experience, UserEvent::EXPERIENCE_CHANGE); }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { change(name_, name, UserEvent::CHANGE_NAME); }
    /// The first name that a portal reports.
    const std::string& socialName() const { return socialName_; }
    void setSocialName(const std::string& name) { change(socialName_, name, UserEvent::CHANGE_SOCIAL_NAME); }
    const std::string& userName() const { return socialName_.empty() ? name_ : socialName_; }
    UserSettings& settings() const { return *settings_; }
    bool availableClans() const { return level_ >= CLAN_LEVEL; }
    bool initialized() const { return initialized_; }

private:
    template <class T>
    void change(T& member, const T& value, std::string_view event) {
        if (std::exchange(member, value) != value) announce(event);
    }
    void announce(std::string_view event);
    void copyPlainFields(const UserInfo& info);

    Weak<UserInfoManager> userInfo_;
    Ref<UserSettings> settings_;
    Weak<ServerRequest> request_;
    Weak<TimerManager> timer_;
    std::string name_;
    std::string socialName_;
    int experience_ = 0;
    int level_ = 0;
    int rating_ = -1;

public:
    // As the server sent them. Only `id`, `selectedDeck` and `canChangeName` drive anything.
    std::string serverKey;
    int id = 0;
    int accessLevel = 0;
    int selectedDeck = 0;
    bool canChangeName = false;
    std::string banReason;
    int timeToCLanChange = 0;
    int banRemainingTime = 0;
    bool tutorialFinished = false;
    bool isLinked = false;
    bool shareReportText = false;
    int createTime = 0;
    int timeBeforeChangeName = 0;

    static constexpr int TRAINING_WINS = 4;

private:
    /// Nobody is in training until the server says so.
    int trainingWins_ = TRAINING_WINS;
    /// The seconds since the last card request, less the clock's reading then: the clock added back keeps it growing.
    double cardsRequestOffset_ = 0;
    int donatedToday_ = 0;
    bool initialized_ = false;
};

}
