/*
 * Gathers the constants fixed at build time into one `Settings` value, which a caller may then
 * alter as its own copy.
 */
#include "game/Settings.h"

#include "BuildSettings.h"
#include "common/system/text/StringUtil.h"

namespace game {

using common::system::text::SplitFlags;
using common::system::text::StringUtil;

// Fields not named here, such as `productionPort`, keep their defaults. The share lines come as
// one text parted by `|`, and empty parts are dropped: `a||b` gives two lines.
Settings Settings::ofBuild() {
    return {.version = GULLHAVEN_VERSION,
            .productionHost = GULLHAVEN_PRODUCTION_HOST,
            .developmentHost = GULLHAVEN_DEVELOPMENT_HOST,
            .vkHost = GULLHAVEN_VK_HOST,
            .assetsAddress = GULLHAVEN_ASSETS_ADDRESS,
            .androidAppLink = GULLHAVEN_ANDROID_APP_LINK,
            .billingKey = GULLHAVEN_BILLING_KEY,
            .remotingPassword = GULLHAVEN_REMOTING_PASSWORD,
            .communityPage = GULLHAVEN_COMMUNITY_PAGE,
            .gamePage = GULLHAVEN_GAME_PAGE,
            .postPicture = GULLHAVEN_POST_PICTURE,
            .vkCommunityId = GULLHAVEN_VK_COMMUNITY_ID,
            .vkAttachments = GULLHAVEN_VK_ATTACHMENTS,
            .okSecretKey = GULLHAVEN_OK_SECRET_KEY,
            .okFriendsAddress = GULLHAVEN_OK_FRIENDS_ADDRESS,
            .mailRuPrivateKey = GULLHAVEN_MAILRU_PRIVATE_KEY,
            .fbContentServer = GULLHAVEN_FB_CONTENT_SERVER,
            .postTitle = GULLHAVEN_POST_TITLE,
            .shareLines = StringUtil::split(GULLHAVEN_SHARE_LINES, "|", StringUtil::NO_LIMIT, SplitFlags::REMOVE_EMPTY),
            .fbPostTitle = GULLHAVEN_FB_POST_TITLE,
            .fbPostLine = GULLHAVEN_FB_POST_LINE};
}

// Replaces just the production host, with the loopback address, and its port. All else, the
// development host included, stays as built. The port is taken as given, without a range check.
Settings Settings::forLocalServer(int port) {
    Settings settings = ofBuild();
    settings.productionHost = "127.0.0.1";
    settings.productionPort = port;
    return settings;
}

}
