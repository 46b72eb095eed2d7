/*
 * Routes packets about the player's profile, achievements, leaderboards and recorded fights to the
 * managers concerned. Each handle is a short forward to collaborators injected by PacketCommand,
 * so the rules for the data live in the managers. The commands share no state with each other
 * beyond those managers, of which UserManager serves three.
 */
#pragma once

#include "game/managers/achievements/AchieveManager.h"
#include "game/managers/battles/JournalManager.h"
#include "game/managers/battles/TVManager.h"
#include "game/managers/tops/TopManager.h"
#include "game/managers/user/StatsManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/commands/PacketCommand.h"

// The handlers of the player's profile, and of how he and others have fared.
namespace game::net {

struct UserInfoCommand : PacketCommand<UserInfoCommand, UserInfo, UserManager, IDispatcher> {
    using PacketCommand::PacketCommand;

    void handle(UserInfo& info) override {
        // The profile is updated before the event goes out, so listeners to INITIALIZE read the
        // new values and not the old ones.
        get<UserManager>()->updateInfo(info);
        get<IDispatcher>()->dispatchEventAs<UserEvent>(UserEvent::INITIALIZE);
    }
};

struct ExperienceCommand : PacketCommand<ExperienceCommand, Experience, UserManager> {
    using PacketCommand::PacketCommand;

    void handle(Experience& data) override {
        // The level goes first, so setExperience runs when the new level has already been given.
        get<UserManager>()->setLevel(data.level);
        get<UserManager>()->setExperience(data.experience);
    }
};

struct RatingCommand : PacketCommand<RatingCommand, Rating, UserManager> {
    using PacketCommand::PacketCommand;

    void handle(Rating& rating) override { get<UserManager>()->setRating(rating.quantity); }
};

struct StatsCommand : PacketCommand<StatsCommand, StatSummary, StatsManager> {
    using PacketCommand::PacketCommand;

    void handle(StatSummary& stats) override { get<StatsManager>()->update(stats); }
};

// Inherits an empty handle and lists no collaborators, so the packet has a handler but changes
// nothing.
struct MailsCommand : IgnoredPacketCommand<MailsCommand, Mails> {
    using IgnoredPacketCommand::IgnoredPacketCommand;
};

struct UserAchievementsCommand : PacketCommand<UserAchievementsCommand, UserAchievements, AchieveManager> {
    using PacketCommand::PacketCommand;

    void handle(UserAchievements& list) override { get<AchieveManager>()->setData(list.items); }
};

struct AchievementsUpdateCommand : PacketCommand<AchievementsUpdateCommand, UserAchievement, AchieveManager> {
    using PacketCommand::PacketCommand;

    // Takes a single achievement, where UserAchievementsCommand replaces the data with a list.
    void handle(UserAchievement& item) override { get<AchieveManager>()->updateData(item); }
};

struct TopCommand : PacketCommand<TopCommand, Top, TopManager> {
    using PacketCommand::PacketCommand;

    void handle(Top& top) override { get<TopManager>()->update(top); }
};

struct CombatJournalCommand : PacketCommand<CombatJournalCommand, CombatJournal, JournalManager> {
    using PacketCommand::PacketCommand;

    void handle(CombatJournal& list) override { get<JournalManager>()->updateCombats(list); }
};

// Shares the CombatJournal payload with CombatJournalCommand; the command, not the payload type,
// decides which manager receives the fights.
struct TVBattlesCommand : PacketCommand<TVBattlesCommand, CombatJournal, TVManager> {
    using PacketCommand::PacketCommand;

    void handle(CombatJournal& list) override { get<TVManager>()->updateData(list); }
};

}
