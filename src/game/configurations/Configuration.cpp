/*
 * Builds the settings record from the application's settings, filling gaps with the defaults that
 * ship in the header.
 */
#include "game/configurations/Configuration.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "host/Host.h"

namespace game::configurations {

namespace {

constexpr int DEVELOPER_IDS = 1000;

// One address serves both folders: when it is set, the assets path and the sounds path are the
// same string, and `ownFolder` counts only when it is empty.
std::string remoteOr(const Application& application, const char* ownFolder) {
    return application.settings.assetsAddress.empty() ? ownFolder : application.settings.assetsAddress;
}

}

void Configuration::describe(Describe<Configuration>& type) {
    type.constructor<const Application&>();
}

// `host` starts as the development host beside the header's port 8087;
// `ConnectionConfiguration::config` later overwrites both with the production pair kept here. A
// `random()` of 0.25 makes the developer id "250". The host must already be current, since it is
// asked for that number during construction.
Configuration::Configuration(const Application& application)
    : productionHost(application.settings.productionHost), productionPort(application.settings.productionPort),
      host(application.settings.developmentHost), vkHost(application.settings.vkHost),
      browserAssetsPath(remoteOr(application, mobileAssetsPath)),
      browserSoundsPath(remoteOr(application, mobileSoundsPath)), ANDROID_APP_LINK(application.settings.androidAppLink),
      ANDROID_GOOGLE_PLAY_INAPP_BILLING_KEY(application.settings.billingKey),
      developerId(std::to_string(toInt(currentHost().random() * DEVELOPER_IDS))),
      forseExitFromFight(Environment::isDebugger() && Environment::isStandAlone()) {}

}
