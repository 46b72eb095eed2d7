/*
 * Takes in the data that the game loads from the server: checksums, record tables, texts and
 * resource links. Each handler passes its payload to the managers or record maps it names, keeping
 * nothing for itself.
 */
#pragma once

#include "game/managers/checksums/ChecksumManager.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/net/commands/PacketCommand.h"
#include "game/net/payloads/DataPayloads.h"

// The handlers of the game's static data.
namespace game::net {

// Built on `NetCommandOf` directly, so it declares its one dependency itself in `describe`, while
// the other handlers here list theirs as template arguments.
class CheckSumsCommand : public NetCommandOf<CheckSums> {
public:
    using NetCommandOf::NetCommandOf;

    static void describe(Describe<CheckSumsCommand>& type);

private:
    void handle(CheckSums& sums) override { checksum_->update(sums); }

    Weak<ChecksumManager> checksum_;
};

struct InitializationCommand
    : PacketCommand<InitializationCommand, Initialization, CardRecordMap, ChestRecordMap, GemRecordMap, GoldRecordMap,
                    CardUpgradeRecordMap, ArenaRecordMap, AchievementRecordMap, DesignationRecordMap,
                    ExperiencePerLevelRecordMap, PaidItemsRecordMap, ClanManager> {
    using PacketCommand::PacketCommand;

    void handle(Initialization& data) override;
};

class LocalizationCommand : public PacketCommand<LocalizationCommand, Localization, LocalizationRecordMap,
                                                 LocalizationManager, SocialManager, UserManager> {
public:
    using PacketCommand::PacketCommand;

private:
    void handle(Localization& data) override;
    // Reads the parsed localization records, so `handle` may call it only after filling them. A
    // language picked in the user's settings comes before the portal's and the device's.
    std::string chooseLanguage() const;
};

struct ResourcesCommand : PacketCommand<ResourcesCommand, Resources, ResourceManager> {
    using PacketCommand::PacketCommand;

    void handle(Resources& resources) override { get<ResourceManager>()->load(resources.links); }
};

}
