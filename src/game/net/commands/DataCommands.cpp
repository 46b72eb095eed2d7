/*
 * Spreads the server's static data over the record maps and managers that hold it, then picks the
 * language to show. The localization records must be parsed first, because both the manager's
 * update and the choice of language read them.
 */
#include "game/net/commands/DataCommands.h"

#include "base/Unicode.h"
#include "game/application/Environment.h"

namespace game::net {

namespace {

constexpr const char *DEFAULT_LANGUAGE = "en", *PORTAL_LANGUAGE = "ru";

bool isRussianPortal(int id) {
    return id == SocialType::VKONTAKTE || id == SocialType::MAILRU || id == SocialType::ODNOKLASSNIKI;
}

}

void CheckSumsCommand::describe(Describe<CheckSumsCommand>& type) {
    type.base<NetCommand>().inject("checksum", &CheckSumsCommand::checksum_);
}

void InitializationCommand::handle(Initialization& data) {
    get<CardRecordMap>()->parse(data.cards);
    get<ChestRecordMap>()->parse(data.chests);
    get<GemRecordMap>()->parse(data.gems);
    get<GoldRecordMap>()->parse(data.golds);
    get<CardUpgradeRecordMap>()->parse(data.cardsUpgradeRequirements);
    get<ArenaRecordMap>()->parse(data.arena);
    get<AchievementRecordMap>()->parse(data.achievements);
    get<DesignationRecordMap>()->parse(data.designations);
    get<ExperiencePerLevelRecordMap>()->parse(data.experiencePerLevel);
    get<ClanManager>()->parse(data.locations);
    // Called only once the clan manager has received its locations.
    get<ClanManager>()->initializeComandHendler();
    get<PaidItemsRecordMap>()->parse(data.itemsPaid);
}

void LocalizationCommand::handle(Localization& data) {
    get<LocalizationRecordMap>()->parse(data.languages);
    get<LocalizationManager>()->update(*get<LocalizationRecordMap>());
    get<LocalizationManager>()->setLanguage(chooseLanguage());
}

std::string LocalizationCommand::chooseLanguage() const {
    // The languages come again with every reconnection.
    if (const std::optional<std::string>& picked = get<UserManager>()->settings().language()) return *picked;
    // The social manager may be absent, so it is tested before its id is read.
    if (get<SocialManager>() && isRussianPortal(get<SocialManager>()->id())) return PORTAL_LANGUAGE;
    // Lower case is needed for the lookup: a device language of "DE" is sought as "de", and gives
    // "en" when the records lack it.
    const std::string device = toLowerCase(Environment::language());
    return get<LocalizationRecordMap>()->contains(device) ? device : DEFAULT_LANGUAGE;
}

}
