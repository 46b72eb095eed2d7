/*
 * Names the fields of the static data packets: game tables, languages and resource links.
 */
#include "game/net/payloads/DataPayloads.h"

namespace game::net {

DESCRIBE_RECORD(Initialization, experiencePerLevel, cards, chests, gems, golds, cardsUpgradeRequirements, arena, stats,
                achievements, designations, locations, itemsPaid)
DESCRIBE_RECORD(Localization, languages)
DESCRIBE_RECORD(Resources, links)

}
