#pragma once

#include "game/Prelude.h"

namespace game {
class Application;
}

namespace game::configurations {

/// The client's one record of settings, and the numbers of the rules that it needs.
struct Configuration : Object {
    static void describe(Describe<Configuration>& type);

    explicit Configuration(const Application& application);

    std::string productionHost;
    int productionPort;
    /// The endpoint in effect.
    std::string host;
    int port = 8087;

    bool correctAspectRatio = false;
    /// Set while the store's dialog is up, so that the deactivation that it causes starts no exit timer.
    bool ignoreExit = false;
    /// Seconds between deactivation and exit.
    double exitTime = 20;
    int fps = 60, sleepFps = 5;

    bool isBrowser = false, isDeveloper = false, isMobileEmulation = false, isLocal = false;
    bool openStartWindow = true;
    std::string vkHost;
    int vkPort = 443;

    int deckCards = 4;
    double oneCardDekLagTime = 2;
    bool fakeInitialization = false, fakeLocalization = false, fakeUserCards = false, fakeShop = false,
         fakeDeck = false;

    // The battle's overlays for developers.
    bool showHealth = true, showCollistionRadius = false, showBuildingGeodata = true, showObjectId = false;

    static constexpr int elixirTotal = 10;
    static constexpr double elixirNextAvailableTime = 1, fightTotalTime = 180, fightAdditionalTime = 60;
    static constexpr int trainingMaxCount = 4;
    static constexpr double trainChestTime = 15;
    /// Seconds for all the charges of the free chest, and of the crown chest.
    static constexpr double totalTimeFreeChest = 28800, totalTimeVantorChest = 172800;
    static constexpr double freeChestCount = 2, vantorChestCount = 2;
    static constexpr int totalVantorTowers = 3, totalStars = 3;
    static constexpr int maxNetLogs = 1000, clanMaxRating = 3000, minRamSize = 650;

    static constexpr const char *mobileAssetsPath = "assets/", *mobileSoundsPath = "sounds/";
    const std::string browserAssetsPath, browserSoundsPath;
    const std::string ANDROID_APP_LINK, ANDROID_GOOGLE_PLAY_INAPP_BILLING_KEY;
    static constexpr const char* IOS_APP_LINK = "iosAppLink";

    std::string developerId;
    /// Shows the leave button in every battle.
    bool forseExitFromFight;
};

}
