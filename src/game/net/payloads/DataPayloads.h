/*
 * Holds the packets that carry the game's tables, its languages and its resource links. Each is a
 * plain record of lists, whose elements are mostly record types defined elsewhere.
 */
#pragma once

#include "game/modules/resources/ResourceManager.h"
#include "game/net/payloads/UserPayloads.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/DesignationRecord.h"
#include "game/records/LocalizationRecord.h"
#include "game/records/ProgressRecords.h"
#include "game/records/ShopRecords.h"

// The game's static data, which comes after every login.
namespace game::net {

struct Initialization : Object {
    static void describe(Describe<Initialization>& type);

    std::vector<int> experiencePerLevel;
    RecordList<CardRecord> cards;
    RecordList<ChestRecord> chests;
    RecordList<GemRecord> gems;
    RecordList<GoldRecord> golds;
    RecordList<CardUpgradeRecord> cardsUpgradeRequirements;
    RecordList<ArenaRecord> arena;
    RecordList<Stats> stats;
    RecordList<AchievementRecord> achievements;
    // The one optional list here, so a packet without designations can be told from one whose list
    // is empty.
    std::optional<RecordList<DesignationRecord>> designations;
    // ClanLocation is an alias of regions::Location, not the battle's class called Location.
    RecordList<ClanLocation> locations;
    RecordList<PaidItem> itemsPaid;
};

struct Localization : Object {
    static void describe(Describe<Localization>& type);

    RecordList<LocalizationRecord> languages;
};

struct Resources : Object {
    static void describe(Describe<Resources>& type);

    RecordList<ResourceLink> links;
};

}
