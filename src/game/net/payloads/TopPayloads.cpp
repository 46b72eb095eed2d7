/*
 * Gives the ranking payloads their `describe` bodies, naming fields in an order of its own.
 */
#include "game/net/payloads/TopPayloads.h"

namespace game::net {

DESCRIBE_RECORD(TopUser, userId, position, name, level, ratingChange, clanInfo, rating)
DESCRIBE_RECORD(TopClan, id, position, name, icon, ratingChange, rating, membersCount)
DESCRIBE_RECORD(Top, ratingType, isPastSeason, users, clans)

}
