/*
 * Names the fields of recorded fights, from the journal down to each player.
 */
#include "game/net/payloads/CombatPayloads.h"

namespace game::net {

DESCRIBE_RECORD(CombatUser, id, name, clanInfo, rating, crown, cards)
DESCRIBE_RECORD(Combat, id, ratingChange, time, views, available, users)
DESCRIBE_RECORD(CombatJournal, combats)

}
