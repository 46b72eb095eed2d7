#pragma once

#include <string>
#include <vector>

namespace game {

/// What a build is told about the world outside: the GULLHAVEN_* variables of cmake/Settings.cmake.
/// The command line may replace the endpoint.
struct Settings {
    static Settings ofBuild();
    /// The same, with the server on that port of this machine.
    static Settings forLocalServer(int port);

    std::string version;
    std::string productionHost;
    int productionPort = 443;
    std::string developmentHost, vkHost;
    /// Where builds other than the phone's fetch assets and sounds. Empty is the application's own folder.
    std::string assetsAddress;
    std::string androidAppLink, billingKey;
    /// Empty switches the console's remoting off.
    std::string remotingPassword;

    // Of the portal that a build is made for.
    std::string communityPage, gamePage, postPicture;
    std::string vkCommunityId, vkAttachments;
    std::string okSecretKey, okFriendsAddress;
    std::string mailRuPrivateKey;
    std::string fbContentServer;
    std::string postTitle;
    /// One of them is shared at random.
    std::vector<std::string> shareLines;
    std::string fbPostTitle, fbPostLine;
};

}
