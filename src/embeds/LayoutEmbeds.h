/*
 * Turns one list of name and file pairs into compile-time constants, each an `EmbeddedFile` that
 * holds a path. The list is a macro that takes another macro and applies it to every pair, so
 * whoever expands it decides what a row becomes. `LayoutEmbeds` expands it into its constants,
 * while `EffectLayoutEmbeds` stands apart and writes its path out by hand. Nothing is opened here:
 * a missing or misspelt file compiles, and shows itself only when `read()` is called.
 */
#pragma once

#include "base/Object.h"
#include "embeds/EmbeddedFile.h"

// Each layout once: the name of its constant, and its file in content/layouts.
// clang-format off
#define GULLHAVEN_LAYOUTS(LAYOUT) \
    LAYOUT(location_00, "location_00") \
    LAYOUT(location_01, "location_01") \
    LAYOUT(location_02, "location_02") \
    LAYOUT(location_03, "location_03") \
    LAYOUT(location_04, "location_04") \
    LAYOUT(location_05, "location_05") \
    LAYOUT(location_06, "location_06") \
    LAYOUT(location_07, "location_07") \
    LAYOUT(location_08, "location_08") \
    LAYOUT(location_09, "location_09") \
    LAYOUT(MAIN, "main_scene") \
    LAYOUT(UI_HEADER, "uiheader") \
    LAYOUT(SHOP, "shop_scene") \
    LAYOUT(MAIN_SCANE_BACKGROUND, "main_scane_background") \
    LAYOUT(MAIN_SCANE_BATTLE_BACKGROUND, "main_scane_battle_background") \
    LAYOUT(MAIN_SCANE_ITEM_BACKGROUND, "main_scane_item_background") \
    LAYOUT(SHOP_CARD, "shop_card") \
    LAYOUT(SHOP_CHEST_CARD, "shop_chest_card") \
    LAYOUT(MAIN_SCENE_BACKGROUND_BOTTOM_TAB_BAR, "main_scene_background_bottom_tab_bar") \
    LAYOUT(DECK_HEADER_SCENE, "deck_header_scene") \
    LAYOUT(DECK_SCENE, "deck_scene") \
    LAYOUT(DECK_OPENED, "deck_opened") \
    LAYOUT(DECK_FIND, "deck_find") \
    LAYOUT(CARD_CLOSED, "card_closed") \
    LAYOUT(CARD, "card") \
    LAYOUT(ACTION_CARD, "action_card") \
    LAYOUT(WINDOW_CARD_INFO, "window_card_info") \
    LAYOUT(BATTLE_DECK, "battle_deck") \
    LAYOUT(BATTLE_NOTIFICATIONS, "battle_notifications") \
    LAYOUT(DEPLOY_TIMER, "deploy_timer") \
    LAYOUT(WINDOW_SHOP_CARD, "window_shop_card") \
    LAYOUT(WINDOW_BACKGROUND, "window_background") \
    LAYOUT(WINDOW_BUY_GOLD, "window_buy_gold") \
    LAYOUT(WINDOW_SHOP_CHEST, "window_shop_chest") \
    LAYOUT(ENEMY_SEARCH, "enemy_search") \
    LAYOUT(WINDOW_JOURNAL, "window_journal") \
    LAYOUT(WINDOW_JOURNAL_ATTACK_PLACEHOLDER, "window_journal_attack_placeholder") \
    LAYOUT(WINDOW_JOURNAL_POST_PLACEHOLDER, "window_journal_post_placeholder") \
    LAYOUT(JOURNAL_CARD, "journal_card") \
    LAYOUT(WINDOW_SETTINGS, "window_settings") \
    LAYOUT(ARENA_SCENE, "arena_scene") \
    LAYOUT(ARENA_PLACEHOLDER, "arena_placeholder") \
    LAYOUT(OPEN_CARD_SCENE, "card_open") \
    LAYOUT(OPEN_CARD_PROPERTY, "card_open_property") \
    LAYOUT(WINDOW_START_DEBUG, "window_start_debug") \
    LAYOUT(RED_UNIT_HEALTH_BAR, "red_unit_health_bar") \
    LAYOUT(BLUE_UNIT_HEALTH_BAR, "blue_unit_health_bar") \
    LAYOUT(RED_KING_HEALTH_BAR, "red_king_health_bar") \
    LAYOUT(BLUE_KING_HEALTH_BAR, "blue_king_health_bar") \
    LAYOUT(MAIN_SCENE_CHEST_BOX, "main_scene_chest_box") \
    LAYOUT(CHEST_BOX_FREE, "chest_box_free") \
    LAYOUT(CHEST_BOX_CROWN, "chest_box_crown") \
    LAYOUT(WINDOW_CHEST_BOX, "window_chest_box") \
    LAYOUT(CHEST_SCREEN, "chest_screen") \
    LAYOUT(CHEST_SCREEN_CARD, "chest_screen_card") \
    LAYOUT(WINDOW_TOP, "window_top") \
    LAYOUT(WINDOW_TOP_PLACEHOLDER, "window_top_placeholder") \
    LAYOUT(WINDOW_TOP_CLAN_PLACEHOLDER, "window_top_clan_placeholder") \
    LAYOUT(WINDOW_FIGHT_END, "window_fight_end") \
    LAYOUT(WINDOW_PLAYER_PROFILE, "window_player_profile") \
    LAYOUT(BLUE_DEPLOY_TIMER, "blue_deploy_timer") \
    LAYOUT(RED_DEPLOY_TIMER, "red_deploy_timer") \
    LAYOUT(WINDOW_FIGHT_END_BACKGROUND, "window_fight_end_background") \
    LAYOUT(WINDOW_CHANGE_NAME, "window_change_name") \
    LAYOUT(WINDOW_CLAN_INFO, "window_clan_info") \
    LAYOUT(WINDOW_CLAN_INFO_PLACEHOLDER, "window_clan_info_placeholder") \
    LAYOUT(WINDOW_CLAN_BADGE, "window_clan_badge") \
    LAYOUT(WINDOW_CLAN_BADGE_PLACEHOLDER, "window_clan_badge_placeholder") \
    LAYOUT(WINDOW_CLAN_LOCATIONS, "window_clan_locations") \
    LAYOUT(WINDOW_CLAN_LOCATIONS_PLACEHOLDER, "window_clan_locations_placeholder") \
    LAYOUT(REPLAY_SCREEN, "replay_screen") \
    LAYOUT(CLAN_SCENE, "clan_scene") \
    LAYOUT(TV_SCENE, "tv_scene") \
    LAYOUT(WINDOW_CONNECTION_LOST, "window_connection_lost") \
    LAYOUT(WINDOW_CONFIRMATION, "window_confirmation") \
    LAYOUT(WINDOW_ASK_TRAIN, "window_ask_train") \
    LAYOUT(WINDOW_ACHIEVE, "window_achieve") \
    LAYOUT(WINDOW_ACHIEVE_PLACEHOLDER, "window_achieve_placeholder") \
    LAYOUT(RESOURCE_BUBBLE, "bubble_resource") \
    LAYOUT(WINDOW_ASK_BATTLE, "window_ask_battle") \
    LAYOUT(TOOL_TIP, "tool_tip") \
    LAYOUT(BATTLE_ADDITIONAL_TIME, "battle_additional_time") \
    LAYOUT(WAITING_TIMER, "waiting_timer") \
    LAYOUT(OBJECT_TITLE, "object_title") \
    LAYOUT(CLAN_LIST_ITEM, "clan_scene_clan_list_item") \
    LAYOUT(CLAN_LIST, "clan_scene_clan_list") \
    LAYOUT(CLAN_SEARCH, "clan_scene_clan_search") \
    LAYOUT(CLAN_CREATE, "clan_scene_clan_create") \
    LAYOUT(WINDOW_CLANEDIT, "window_clan_edit") \
    LAYOUT(CLAN_CHAT, "clan_scene_clan_chat") \
    LAYOUT(CLAN_NOT_AVAILABLE_SCENE, "clan_not_available_scene") \
    LAYOUT(TEXT_NOTIFICATION, "notification_item_placeholder") \
    LAYOUT(CHAT_JOIN_PLACEHOLDER, "join_placeholder") \
    LAYOUT(CHAT_LEAVE_PLACEHOLDER, "leave_placeholder") \
    LAYOUT(CHAT_MESSAGE_PLACEHOLDER, "message_placeholder") \
    LAYOUT(CHAT_MESSAGE_ME_PLACEHOLDER, "message_me_placeholder") \
    LAYOUT(CHAT_DONATE_PLACEHOLDER, "chat_donate") \
    LAYOUT(WINDOW_SELECT_CARD, "window_select_card") \
    LAYOUT(WINDOW_SELECT_LANGUAGE, "window_select_language") \
    LAYOUT(WINDOW_SELECT_LANGUAGE_PLACEHOLDER, "window_select_language_placeholder") \
    LAYOUT(WINDOW_EXIT, "window_exit") \
    LAYOUT(tutorial_battle_0, "tutorial_battle_0") \
    LAYOUT(OFFER_POPUP, "offer_window")
// clang-format on

namespace embeds {

// A constant's name and its file's name are independent, so neither can be worked out from the
// other: `OPEN_CARD_SCENE` stands for `card_open`, and `RESOURCE_BUBBLE` for `bubble_resource`.
// Two rows with the same constant do not compile, as the member would be declared twice. Two rows
// with the same file do compile, and give two constants with equal paths.
struct LayoutEmbeds : Object {
    // C++ cannot list a struct's static members at run time. `entriesOf` therefore works from a
    // described class, not from the declarations below.
    static void describe(Describe<LayoutEmbeds>& type);

// Neighbouring string literals are joined by the compiler, so `LAYOUT(SHOP, "shop_scene")` becomes
// `SHOP{"embeds/layouts/shop_scene.json"}`. This needs the second argument to be a literal,
// written without folder or extension. The joined text lasts as long as the program, which matters
// because `EmbeddedFile` keeps only a pointer to it. The semicolon belongs to the macro, since the
// rows have no separator of their own.
#define LAYOUT(name, file) static constexpr EmbeddedFile name{"embeds/layouts/" file ".json"};
    // Declares the constants in the order of the rows, from `location_00` to `OFFER_POPUP`. The
    // helper macro is needed for this expansion alone and is undefined right after, so that its
    // short name does not reach the files that include this one.
    GULLHAVEN_LAYOUTS(LAYOUT)
#undef LAYOUT
};

/// Layouts that animation descriptions name.
struct EffectLayoutEmbeds : Object {
    // Described as a class of its own, so one `entriesOf` call walks either this catalogue or
    // `LayoutEmbeds`.
    static void describe(Describe<EffectLayoutEmbeds>& type);

    // Written without the list's macro, so the path must carry its folder and extension itself.
    // The constant is spelled like its file because descriptions refer to it by text: renaming it
    // compiles, yet leaves those references behind.
    static constexpr EmbeddedFile spell_rage_animation{"embeds/layouts/spell_rage_animation.json"};
};

}
