/*
 * Plain data about players: account and settings, rating and experience, statistics, mail and
 * achievements. The structs hold no logic; each has a `describe` whose body in the .cpp file lists
 * its fields. Numbers start at 0 and flags at false, so those can be read before anything has
 * filled them, while a `Ref` member may be empty and has to be checked first.
 */
#pragma once

#include "game/net/payloads/ClanPayloads.h"

namespace game::net {

struct UserSettingsInfo : Object {
    static void describe(Describe<UserSettingsInfo>& type);

    bool sounds = false, music = false;
    std::string language;
};

struct UserInfo : Object {
    static void describe(Describe<UserInfo>& type);

    int id = 0, userAccessLevel = 0, selectedDeck = 0, donatedToday = 0, trainingCount = 0;
    std::string name, serverKey, banReason;
    // The capital L in `timeToCLanChange` is repeated in the field list of the .cpp file, so a
    // rename has to touch both.
    int timeToCLanChange = 0, banRemainingTime = 0, createTime = 0, timeBeforeChangeName = 0;
    bool canChangeName = false, tutorialFinished = false, isLinked = false, shareReportText = false;
    Ref<UserSettingsInfo> settings;
    /// Seconds.
    double timeFromLastCardsRequest = 0;
};

struct Rating : Object {
    static void describe(Describe<Rating>& type);

    int quantity = 0;
};

struct Experience : Object {
    static void describe(Describe<Experience>& type);

    int level = 0, experience = 0;
};

// `StatSummary` repeats these six fields and does not derive from this struct, so a counter added
// here does not appear there.
struct Stats : Object {
    static void describe(Describe<Stats>& type);

    /// `mostPlayedCard` means none when it has no card record.
    int wins = 0, wins3crowns = 0, maxRating = 0, mostPlayedCard = 0, cardsFound = 0, cardsDonated = 0;
};

struct IdLevel : Object {
    static void describe(Describe<IdLevel>& type);

    int id = 0, level = 0;
};

/// A player as his profile shows him.
struct StatSummary : Object {
    static void describe(Describe<StatSummary>& type);

    Ref<ShortPlayerClanInfo> userInfo;
    /// `mostPlayedCard` means none when it has no card record.
    int wins = 0, wins3crowns = 0, maxRating = 0, mostPlayedCard = 0, cardsFound = 0, cardsDonated = 0;
    // A `Deck` holds bare card ids; here each entry brings its level along.
    RecordList<IdLevel> fightDeck;
};

struct Mail : Object {
    static void describe(Describe<Mail>& type);

    std::string title, text;
    int time = 0;
    Ref<ShortPlayerClanInfo> sender;
};

struct Mails : Object {
    static void describe(Describe<Mails>& type);

    RecordList<Mail> items;
};

// With `completed` at 3 and `claimed` at 1, two levels are reached but not yet rewarded.
struct UserAchievement : Object {
    static void describe(Describe<UserAchievement>& type);

    /// The numbers of levels reached and rewarded, and the progress.
    int id = 0, completed = 0, claimed = 0, value = 0;
};

struct UserAchievements : Object {
    static void describe(Describe<UserAchievements>& type);

    RecordList<UserAchievement> items;
};

}
