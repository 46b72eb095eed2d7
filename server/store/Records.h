#pragma once

#include "server/battle/Setup.h"
#include "server/core/Time.h"

#include <optional>

// Everything that is saved. The names of the fields are the format of the save file: a field may be added,
// with a default that suits older saves, but not renamed or removed.

namespace server {

constexpr int DECK_COUNT = 3;
constexpr int CHEST_SLOTS = 4;
constexpr int TRAINING_WINS = 4;

struct OwnedCard {
    int id = 0;
    int level = 1;
    int count = 0;
};
JSON_FIELDS(OwnedCard, id, level, count)

struct ChestSlot {
    int chestId = 0;    ///< 0 when empty.
    Millis readyAt = 0; ///< 0 until the chest is unlocked.
};
JSON_FIELDS(ChestSlot, chestId, readyAt)

struct Stats {
    int wins = 0;
    int threeCrownWins = 0;
    int bestRating = 0;
    int upgrades = 0;
    int chestsOpened = 0;
    int cardsDonated = 0;
    std::vector<CardCount> cardsPlayed;
};
JSON_FIELDS(Stats, wins, threeCrownWins, bestRating, upgrades, chestsOpened, cardsDonated, cardsPlayed)

struct Claim {
    int achievementId = 0;
    int levels = 0;
};
JSON_FIELDS(Claim, achievementId, levels)

/// The client knows the values by number.
enum class Rank { None, Member, Elder, CoLeader, Leader };
JSON_NAMES(Rank, None, Member, Elder, CoLeader, Leader)

struct Membership {
    int clanId = 0;
    Rank rank = Rank::None;
    Millis joinedAt = 0;
    int donated = 0;
    int received = 0;
};
JSON_FIELDS(Membership, clanId, rank, joinedAt, donated, received)

struct Invitation {
    int clanId = 0;
    int senderId = 0;
    Millis sentAt = 0;
};
JSON_FIELDS(Invitation, clanId, senderId, sentAt)

struct Preferences {
    std::string language = "en";
    bool sounds = true;
    bool music = true;
};
JSON_FIELDS(Preferences, language, sounds, music)

/// What starts afresh at midnight, UTC.
struct Daily {
    int day = 0;
    int startRating = 0;
    int donated = 0;
    std::vector<CardCount> shop; ///< The copies still on sale.
    /// Where today's change counts from for the clan, when the player joined one today: a member brings nothing that
    /// was won before the joining. Otherwise, and in older saves, it counts from `startRating`.
    std::optional<int> clanStartRating;
};
JSON_FIELDS(Daily, day, startRating, donated, shop, clanStartRating)

struct Account {
    int id = 0;
    bool isBot = false;
    std::string identityDigest; ///< Of the device or developer id, which is as good as a password.
    std::string keyDigest;
    int keyIssuedAt = 0;
    Millis createdAt = 0;
    Millis lastSeenAt = 0;

    std::string name;
    bool renamed = false;
    Preferences preferences;

    int gems = 0;
    int gold = 0;
    int giftedGold = 0; ///< Bought below the price of a gem, and not yet spent.
    int experience = 0;
    int rating = 0;
    int pastSeasonRating = 0;
    int trainingWins = 0;

    std::vector<OwnedCard> cards;
    std::array<std::array<int, DECK_SIZE>, DECK_COUNT> decks{};
    int selectedDeck = 0;

    std::array<ChestSlot, CHEST_SLOTS> chests{};
    Millis freeChestsFullAt = 0;
    Millis crownChestsFullAt = 0;
    int crowns = 0;

    Daily daily;
    Millis discountBoughtAt = 0;
    Millis bundleBoughtAt = 0;
    Stats stats;
    std::vector<Claim> claims;

    Membership membership;
    std::vector<Invitation> invitations;
    bool wasInvitedByBot = false;
    Millis cardsRequestedAt = 0;

    std::vector<int> journal; ///< Fight ids, oldest first.

    bool inTraining() const { return trainingWins < TRAINING_WINS; }
};
JSON_FIELDS(Account, id, isBot, identityDigest, keyDigest, keyIssuedAt, createdAt, lastSeenAt, name, renamed,
            preferences, gems, gold, giftedGold, experience, rating, pastSeasonRating, trainingWins, cards, decks,
            selectedDeck, chests, freeChestsFullAt, crownChestsFullAt, crowns, daily, discountBoughtAt, bundleBoughtAt,
            stats, claims, membership, invitations, wasInvitedByBot, cardsRequestedAt, journal)

struct ChatMessage {
    int senderId = 0;
    Millis sentAt = 0;
    std::string text; ///< From a bot, the key of a text: each reader gets it in their own language.
};
JSON_FIELDS(ChatMessage, senderId, sentAt, text)

/// The client knows the values by number.
enum class NoticeType { Joined = 1, Invited, Left = 4, Kicked, Promoted = 7, Demoted, SteppedDown, TookOver };
JSON_NAMES(NoticeType, Joined, Invited, Left, Kicked, Promoted, Demoted, SteppedDown, TookOver)

struct Notice {
    NoticeType type = NoticeType::Joined;
    Millis sentAt = 0;
    std::string subject;
    std::string actor;
};
JSON_FIELDS(Notice, type, sentAt, subject, actor)

struct Donation {
    int id = 0; ///< The donor's.
    int count = 0;
};
JSON_FIELDS(Donation, id, count)

struct CardRequest {
    int senderId = 0;
    int cardId = 0;
    int maxCards = 0;
    Millis sentAt = 0;
    std::vector<Donation> donations;
};
JSON_FIELDS(CardRequest, senderId, cardId, maxCards, sentAt, donations)

/// The client knows the values by number.
enum class JoinType { Open, ByInvitation, Closed };
JSON_NAMES(JoinType, Open, ByInvitation, Closed)

/// Its members are the accounts that name it.
struct Clan {
    int id = 0;
    std::string name;
    std::string icon;
    std::string description;
    std::string region;
    JoinType joinType = JoinType::Open;
    int requiredRating = 0;
    std::vector<ChatMessage> messages;
    std::vector<Notice> notices;
    std::vector<CardRequest> requests;
};
JSON_FIELDS(Clan, id, name, icon, description, region, joinType, requiredRating, messages, notices, requests)

/// A side of a fight as it was then.
struct Fighter {
    std::string name;
    int rating = 0;
    int clanId = 0;
    int crowns = 0;
    int ratingChange = 0;
};
JSON_FIELDS(Fighter, name, rating, clanId, crowns, ratingChange)

/// A replay is the battle run again from its plays.
struct FightRecord {
    int id = 0;
    int arena = 0;
    bool onTv = false;
    int views = 0;
    Millis endedAt = 0;
    std::string rulesVersion;
    Contenders contenders;
    std::array<Fighter, 2> fighters;
    std::vector<Play> plays;
};
JSON_FIELDS(FightRecord, id, arena, onTv, views, endedAt, rulesVersion, contenders, fighters, plays)

/// A store purchase that has been credited.
struct Order {
    int id = 0;
    std::string orderId;
    int accountId = 0;
    int productId = 0;
    bool tracked = false;
};
JSON_FIELDS(Order, id, orderId, accountId, productId, tracked)

}
