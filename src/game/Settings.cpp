#include "game/Settings.h"

#include "BuildSettings.h"

namespace game {

Settings Settings::ofBuild() {
    return {.version = GULLHAVEN_VERSION,
            .productionHost = GULLHAVEN_PRODUCTION_HOST,
            .developmentHost = GULLHAVEN_DEVELOPMENT_HOST,
            .vkHost = GULLHAVEN_VK_HOST,
            .assetsAddress = GULLHAVEN_ASSETS_ADDRESS,
            .androidAppLink = GULLHAVEN_ANDROID_APP_LINK,
            .billingKey = GULLHAVEN_BILLING_KEY};
}

}
