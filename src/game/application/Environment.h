/*
 * Answers questions about the platform by testing the capabilities that the current host reports.
 * Nothing is cached here: each call goes through currentHost() again, so an engine must exist
 * first. The player type is compared as a whole, while system and manufacturer are searched for a
 * part, so several answers can be true at once.
 */
#pragma once

#include "game/Prelude.h"
#include "host/Host.h"
#include "host/System.h"

namespace game {

/// The platform, as the running client's host reports it.
struct Environment {
    static const host::Capabilities& capabilities();

    static bool isDebugger() { return capabilities().isDebugger; }
    /// An installed application, on a phone too.
    static bool isDesktop() { return capabilities().playerType == "Desktop"; }
    static bool isActiveX() { return capabilities().playerType == "ActiveX"; }
    static bool isPlugIn() { return capabilities().playerType == "PlugIn"; }
    static bool isStandAlone() { return capabilities().playerType == "StandAlone"; }
    static bool isExternal() { return capabilities().playerType == "External"; }
    // In a browser page, by either kind of embedding; ConnectToServerCommand uses this to decide
    // where the server's address comes from.
    static bool isInPage() { return isActiveX() || isPlugIn(); }

    static bool isWindows() { return holds(capabilities().os, "Windows"); }
    static bool isMacOS() { return holds(capabilities().os, "Mac OS"); }
    // Looks at the system only: with os "Linux 5" and manufacturer "Android Linux", both this and
    // isAndroid() are true. Test for Android first where the two must differ.
    static bool isLinux() { return holds(capabilities().os, "Linux"); }
    static bool isAndroid() { return holds(capabilities().manufacturer, "Android"); }
    static bool isIOS() { return holds(capabilities().manufacturer, "iOS"); }
    static bool isIphone() { return holds(capabilities().os, "iPhone"); }
    static bool isIpad() { return holds(capabilities().os, "iPad"); }
    // Two tests read the manufacturer and two the system; one match is enough.
    static bool isMobile() { return isAndroid() || isIOS() || isIphone() || isIpad(); }

    static double screenDPI() { return capabilities().screenDpi; }
    static int screenResolutionX() { return capabilities().screen.width; }
    static int screenResolutionY() { return capabilities().screen.height; }
    static const std::string& language() { return capabilities().language; }
    /// None where the runtime keeps no list.
    static const std::optional<std::vector<std::string>>& languages() { return capabilities().languages; }

private:
    // Case counts, and the part may stand anywhere: "Windows 10" holds "Windows" but not
    // "windows".
    static bool holds(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
};

/// The running client's host: its clock, randomness, files and window.
host::Host& currentHost();

}
