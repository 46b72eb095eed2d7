/*
 * Holds the texts that address a value in the designation table: a `DesignationType` constant
 * picks the group and a `DesignationKey` constant the entry within it. `DesignationRecordMap`
 * takes both as `std::string_view`, the type first, and matches them against the texts in the
 * records, so letter case and odd spellings count. Nothing here ties a key to its type or says
 * whether its value is a number or text. The caller has to pair them correctly and choose between
 * `getString` and `getInt`.
 */
#pragma once

namespace game::records {

// The first half of an address. Both halves have the same C++ type, so the compiler does not
// notice when they are passed in the wrong order.
struct DesignationType {
    using Name = const char*;

    // A `Name` is a bare pointer: `==` between two of them compares addresses. Wrap one side in a
    // `std::string_view` to compare the text.
    static constexpr Name OFFSET = "offset";
    static constexpr Name BUILDING = "building";
    static constexpr Name ITEM = "item";
    // The inner capital is part of the text; `clan_cost` would name another group.
    static constexpr Name CLAN_COST = "clanCost";
    static constexpr Name SOUND = "sound";
    static constexpr Name EFFECT = "effect";
    static constexpr Name WORKER = "worker";
    static constexpr Name TEXTURE = "texture";
    static constexpr Name HUMAN = "human";
    // Three separate groups. The shared prefix means nothing to `getByType`, which compares the
    // whole text, so asking for `hero_gui` gathers none of them.
    static constexpr Name HERO_GUI_AVAILABLE = "hero_gui_available";
    static constexpr Name HERO_GUI_DEFEATED = "hero_gui_defeated";
    static constexpr Name HERO_GUI_GUARD_BUTTON = "hero_gui_guard_button";
    static constexpr Name GLOBAL = "global";
    // The constant is plural but its text is singular, and only the text is looked up.
    static constexpr Name ADS = "ad";
};

// The second half of an address. A key needs to be unique only within its type, since each type
// has a table of its own.
struct DesignationKey {
    using Name = const char*;

    // The client reads the clan's size, price and lengths, the least level and the two waits (in seconds).
    static constexpr Name GEODATA_AVAILABLE = "geodata_available";
    static constexpr Name GEODATA_NOT_AVAILABLE = "geodata_not_available";
    static constexpr Name TARGET_BOTTOM = "target_bottom";
    static constexpr Name TARGET_LEFT = "target_left";
    static constexpr Name TARGET_RIGHT = "target_right";
    static constexpr Name TARGET_TOP = "target_top";
    static constexpr Name GEMS = "gems";
    static constexpr Name ENERGY = "energy";
    static constexpr Name TOXIN = "toxin";
    static constexpr Name CREDIT = "credit";
    // The lookup adds no prefix, so keys such as this one are passed whole, `sound_` included.
    static constexpr Name SOUND_COLLECT_TOXIN = "sound_collect_toxin";
    static constexpr Name SOUND_COLLECT_ENERGY = "sound_collect_energy";
    static constexpr Name SOUND_BUILDING_DESTROY = "sound_building_destroy";
    static constexpr Name SOUND_ERROR = "sound_error";
    static constexpr Name SOUND_DRAG_BUILDING = "sound_drag_building";
    static constexpr Name SOUND_DRAG_STOP_NOT_AVAILABLE = "sound_drag_stop_not_available";
    static constexpr Name SOUND_CLICK = "sound_click";
    static constexpr Name SOUND_UNIT_QUEUE_FULL = "sound_unit_queue_full";
    static constexpr Name SOUND_BUILDING_COMPLETE = "sound_building_complete";
    static constexpr Name SOUND_UPGRADE_COMPLETE = "sound_upgrade_complete";
    static constexpr Name SOUND_REPAIR_BASE = "sound_repair_base";
    static constexpr Name SOUND_TOXIN_FULL = "sound_toxin_full";
    static constexpr Name SOUND_ENERGY_FULL = "sound_energy_full";
    static constexpr Name SOUND_REMOVE_WEED = "sound_remove_weed";
    static constexpr Name SOUND_TRAIN_COMPLETE = "sound_train_complete";
    static constexpr Name SOUND_SPELL_COMPLETE = "sound_spell_complete";
    static constexpr Name SOUND_RESEARCH_COMPLETE = "sound_research_complete";
    static constexpr Name SOUND_BATTLE = "sound_battle";
    static constexpr Name SOUND_SCOUT = "sound_scout";
    static constexpr Name SOUND_AMBIENT = "sound_ambient";
    static constexpr Name SOUND_MAIN = "sound_main";
    static constexpr Name SOUND_WIN = "sound_win";
    // The spelling is data: change it only together with the records that carry it.
    static constexpr Name SOUND_LOOSE = "sound_loose";
    // `effect`, `worker` and `human` are also texts in `DesignationType`. They do not clash,
    // because type and key are searched at different levels.
    static constexpr Name EFFECT = "effect";
    static constexpr Name EFFECT2 = "effect2";
    static constexpr Name WORKER = "worker";
    static constexpr Name LOCATION_SELF = "location_self";
    static constexpr Name HUMAN = "human";
    static constexpr Name BARAN = "baran";
    static constexpr Name CHICKEN = "chicken";
    static constexpr Name SHOOT_BOMB = "shoot_bomb";
    static constexpr Name SHOOT_UNIT = "shoot_unit";
    static constexpr Name SHOOT_ROCKET = "shoot_rocket";
    static constexpr Name SOUND_MORTAR_EXPLODE = "sound_mortar_explode";
    static constexpr Name BOOST_BOTTOM = "boost_bottom";
    static constexpr Name BOOST_BUBBLE = "boost_bubble";
    static constexpr Name SHOOT_TUREL = "shoot_turel";
    static constexpr Name SHOOT_MORTIRA = "shoot_mortira";
    static constexpr Name SHOOT_FIREBALL = "shoot_fireball";
    static constexpr Name SHOOT_TOXIN = "shoot_toxin";
    // This text and the next use capitals and no underscore, unlike the keys around them.
    static constexpr Name WHITE_CIRCLE = "WhiteCircle";
    static constexpr Name YELLOW_CIRCLE = "YellowCircle";
    static constexpr Name SOUND_CLAN_CASTLE_FULL = "sound_clan_castle_full";
    static constexpr Name SOUND_CLAN_CASTLE_REQUEST = "sound_clan_castle_request";
    static constexpr Name OFFSET_ELECTRIC_COLLECT = "offset_electric_collect";
    static constexpr Name LOCATION_UNIT_SHADOW = "location_unit_shadow";
    static constexpr Name BUILDING_UNIT_SHADOW = "building_unit_shadow";
    static constexpr Name SPELL_ATLAS = "spell_atlas";
    static constexpr Name MIN_TIME_UNITS_REQUEST = "min_time_units_request";
    static constexpr Name DOWER_CHEST_MAX_RES_PRICE = "dower_chest_max_res_price";
    static constexpr Name CLAN_CASTLE_UNITS_CAPACITY = "clan_castle_units_capacity";
    static constexpr Name MAX_CLANS_MEMBERS = "max_clans_members";
    // As with `sound_loose`, the text is matched as it is spelled, `lider` included.
    static constexpr Name MIN_TIME_CLAN_LIDER_SEND_MAIL = "min_time_clan_lider_send_mail";
    // `getInt` returns a whole number, so a value with a fraction has to be read with `getString`.
    static constexpr Name PREMIUM_COEFFICIENT = "premium_coefficient";
    static constexpr Name MIN_TIME_SHARE_BATTLE_REPORT = "min_time_share_battle_report";
    static constexpr Name FLAGPOLE_CASUAL_CELL_CAPACITY = "flagpole_casual_cell_capacity";
    static constexpr Name FLAGPOLE_CASUAL_CELL_DONATE_MAX_UNIT_COUNT = "flagpole_casual_cell_donate_max_unit_count";
    static constexpr Name FLAGPOLE_RADIANT_CELL_CAPACITY = "flagpole_radiant_cell_capacity";
    static constexpr Name FLAGPOLE_RADIANT_CELL_DONATE_MAX_UNIT_COUNT = "flagpole_radiant_cell_donate_max_unit_count";
    static constexpr Name MAX_TIME_REVENGE = "max_time_revenge";
    static constexpr Name MAX_PAID_UNITS_IN_FIGHT = "max_paid_units_in_fight";
    static constexpr Name FINISH_BY_ADS_MAX_GEMS = "finish_by_ads_max_gems";
    // For this key and the next two the text lacks the `enable_ad` part of the constant's name, so
    // search the records for `android`.
    static constexpr Name ENABLE_AD_ANDROID = "android";
    static constexpr Name ENABLE_AD_ANDROID_FB = "android_fb";
    static constexpr Name ENABLE_AD_ANDROID_VK = "android_vk";
    static constexpr Name CLAN_CREATE_ITEM_COUNT = "clan_create_item_count";
    // Values are stored as text, and `getInt` converts them at each call. It takes decimal
    // notation only: a limit of 50 has to be written `50`, not `0x32`.
    static constexpr Name MAX_LENGTH_CLAN_NAME = "max_length_clan_name";
    static constexpr Name MAX_LENGTH_CLAN_DESCRIPTION = "max_length_clan_description";
    static constexpr Name MIN_LEVEL_FOR_CLAN = "min_level_for_clan";
    static constexpr Name TIME_BETWEEN_CARDS_REQUESTS = "time_between_cards_requests";
    static constexpr Name TIME_IN_CLAN_FOR_FIRST_CARDS_REQUEST = "time_in_clan_for_first_cards_request";
    // Separate from `ArenaRecord::maxDonatesSizePerDay`, which each arena record carries for
    // itself.
    static constexpr Name CARDS_MAX_DONATES_SIZE_PER_DAY = "cards_max_donates_size_per_day";
    static constexpr Name MAX_LENGTH_CLAN_CHAT_MESSAGE = "max_length_clan_chat_message";
};

}
