#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"

// Each window once: its constant and its text. The text of CONFIRMATION does begin with a Cyrillic letter.
// clang-format off
#define GULLHAVEN_WINDOWS(WINDOW) \
    WINDOW(ACHIEVE, "achieve") \
    WINDOW(INFO, "info") \
    WINDOW(SHOP_CARD, "shopCard") \
    WINDOW(BUY_ITEM, "buyItem") \
    WINDOW(SHOP_CHEST, "shopChest") \
    WINDOW(JOURNAL, "journal") \
    WINDOW(SETTINGS, "settings") \
    WINDOW(START_DEBUG, "startDebug") \
    WINDOW(CHEST_BOX, "chestBox") \
    WINDOW(TOP, "top") \
    WINDOW(FIGHT_END, "fightEnd") \
    WINDOW(PLAYER_PROFILE, "playerProfile") \
    WINDOW(CHANGE_NAME, "changeName") \
    WINDOW(CONNECTION_LOST, "connectionLost") \
    WINDOW(CONFIRMATION, "\u0441onfirmation") \
    WINDOW(ASK_TRAIN, "askTrain") \
    WINDOW(ASK_BATTLE, "askBattle") \
    WINDOW(CLAN_INFO, "clanInfo") \
    WINDOW(CLAN_EDIT, "clanEdit") \
    WINDOW(CLAN_BADGE, "clanBadge") \
    WINDOW(CLAN_LOCATIONS, "clanLocations") \
    WINDOW(SELECT_CARD_DONATE, "selectCardDonate") \
    WINDOW(LANGUAGE_SELECT, "languageSelect") \
    WINDOW(EXIT, "exit") \
    WINDOW(OFFER_POPUP, "offer_popup")
// clang-format on

namespace game::managers {

class WindowId : public common::system::Enum {
public:
    static void describe(Describe<WindowId>& type);

#define WINDOW(name, text) static const WindowId name;
    GULLHAVEN_WINDOWS(WINDOW)
#undef WINDOW

private:
    explicit WindowId(const char* text) : Enum(text) {}
};

/// The two window layers. Pop-ups lie over windows.
class WindowType : public common::system::Enum {
public:
    static void describe(Describe<WindowType>& type);

    static const WindowType WINDOWS, POPUP;

private:
    explicit WindowType(const char* text) : Enum(text) {}
};

struct WindowEvent : EventOf<WindowEvent> {
    using EventOf::EventOf;
    /// Not for a window that is reopened from a return path or from the queue.
    static constexpr std::string_view OPENED = "windowEvent.opened";
    /// While this runs, the window is still its layer's current one.
    static constexpr std::string_view CLOSED = "windowEvent.closed";
    static constexpr std::string_view CLOSED_ALL = "windowEvent.closedAll";

    /// Null for `CLOSED_ALL`.
    const WindowId* windowId() const { return as<WindowId>(data().object()); }
};

}
