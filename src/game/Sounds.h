/*
 * Holds sound ids as compile-time C strings, so a misspelt constant fails to compile where a
 * misspelt literal would not. Commands hand the MUSIC_ ids to the sound manager's music().playLoop
 * and the SOUND_ ids to fx().play. What identifies a sound is the text, not the constant, and two
 * constants may hold the same text. Id is a plain pointer, so == between two of them compares
 * addresses; compare through std::string_view instead.
 */
#pragma once

namespace game {

/// The sound ids that the code names. Others come from the data tables.
struct Sounds {
    using Id = const char*;

    // Not an id to play but a file extension, with its dot included.
    static constexpr Id SOUND_TYPE = ".mp3";
    static constexpr Id MUSIC_MAIN = "music_main";
    static constexpr Id MUSIC_BATTLE = "music_battle";
    static constexpr Id MUSIC_WIN = "music_win";
    // The spelling belongs to the id: changing the text here alone would ask for a different
    // sound.
    static constexpr Id MUSIC_LOOSE = "music_loose";
    // The same text as SOUND_SELECT_ITEM, so a default click and the selection of an item sound
    // alike until one of the two texts changes.
    static constexpr Id INTERFACE_CLICK_DEFAULT = "sound_select_item";
    // The same text as SOUND_RETURN, and not that of SOUND_CLOSE_POPUP.
    static constexpr Id INTERFACE_CLICK_CLOSE_WINDOW = "sound_return";
    static constexpr Id SOUND_BATTLE_START = "sound_battle_start";
    static constexpr Id SOUND_DESTROY = "sound_destroy";
    static constexpr Id SOUND_SELECT_ITEM = "sound_select_item";
    static constexpr Id SOUND_CLOSE_POPUP = "sound_close_popup";
    static constexpr Id SOUND_SWITCH_SCREEN = "sound_switch_screen";
    static constexpr Id SOUND_SELECT_CARD = "sound_select_card";
    static constexpr Id SOUND_SHOW_CARD = "sound_show_card";
    static constexpr Id SOUND_SHOW_PARAMETER = "sound_show_parameter";
    static constexpr Id SOUND_IMPROVE_PARAMETER = "sound_improve_parameter";
    static constexpr Id SOUND_RETURN = "sound_return";
    static constexpr Id SOUND_EARN_XP = "sound_earn_xp";
    static constexpr Id SOUND_SELECT_CHEST = "sound_select_chest";
    static constexpr Id SOUND_SELECT_GEMS = "sound_select_gems";
    static constexpr Id SOUND_SELECT_GOLD = "sound_select_gold";
    static constexpr Id SOUND_START_TIMER = "sound_start_timer";
    static constexpr Id SOUND_OPEN_CHEST = "sound_open_chest";
    static constexpr Id SOUND_ADD_CARD = "sound_add_card";
    static constexpr Id SOUND_ADD_PARAMETER = "sound_add_parameter";
    static constexpr Id SOUND_REQUEST_BATTLE = "sound_request_battle";
    static constexpr Id SOUND_REQUEST_CARD = "sound_request_card";
    static constexpr Id SOUND_DONATE_CARD = "sound_donate_card";
    static constexpr Id SOUND_COLLECT_GOLD = "sound_collect_gold";
    static constexpr Id SOUND_START_GAME = "sound_start_game";
    static constexpr Id SOUND_NEXT_CARD = "sound_next_card";
    static constexpr Id SOUND_USE_CARD = "sound_use_card";
    static constexpr Id SOUND_CARD_LANDING = "sound_card_landing";
    static constexpr Id SOUND_GET_STAR = "sound_get_star";
    static constexpr Id SOUND_RETURN_SCENE = "sound_return_scene";
    static constexpr Id SOUND_SMILE = "sound_smile";
    static constexpr Id SOUND_MINUTE_LEFT = "sound_minute_left";
    static constexpr Id SOUND_SECOND_LEFT = "sound_second_left";
    static constexpr Id SOUND_TOWER_ATTACK = "sound_tower_attack";
    static constexpr Id SOUND_MAIN_TOWER_ATTACK = "sound_main_tower_attack";
    static constexpr Id SOUND_BATTLE_CAUTION = "sound_battle_caution";
    static constexpr Id SOUND_ELEXIR_ENOUGH = "sound_elexir_enough";
    static constexpr Id SOUND_SWIPE_CARD = "sound_swipe_card";
};

}
