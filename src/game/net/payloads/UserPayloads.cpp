/*
 * Gives the player, statistics, mail and achievement payloads their `describe` bodies, one field
 * list for each struct in the header.
 */
#include "game/net/payloads/UserPayloads.h"

namespace game::net {

// `language` stands between the two flags here but after them in the header: a list need not
// follow the order of declaration.
DESCRIBE_RECORD(UserSettingsInfo, sounds, language, music)
DESCRIBE_RECORD(UserInfo, name, id, serverKey, userAccessLevel, selectedDeck, canChangeName, donatedToday, banReason,
                timeToCLanChange, banRemainingTime, tutorialFinished, isLinked, shareReportText, createTime,
                timeBeforeChangeName, settings, trainingCount, timeFromLastCardsRequest)
DESCRIBE_RECORD(Rating, quantity)
DESCRIBE_RECORD(Experience, level, experience)
DESCRIBE_RECORD(Stats, wins, wins3crowns, maxRating, mostPlayedCard, cardsFound, cardsDonated)
DESCRIBE_RECORD(IdLevel, id, level)
DESCRIBE_RECORD(StatSummary, userInfo, wins, wins3crowns, maxRating, mostPlayedCard, cardsFound, cardsDonated,
                fightDeck)
DESCRIBE_RECORD(Mail, title, text, time, sender)
DESCRIBE_RECORD(Mails, items)
DESCRIBE_RECORD(UserAchievement, id, completed, claimed, value)
DESCRIBE_RECORD(UserAchievements, items)

}
