#pragma once

#include "server/world/Request.h"

namespace server {

/// A client's countdown may end this much before the server's without the player paying for it.
constexpr Millis CLOCK_GRACE = 2 * SECOND;

constexpr int MAX_NAME_LENGTH = 20;

/// A new player's account, or a veteran's if the options say so.
Account& createAccount(World& world);

/// Resets the daily limits and stocks the daily shop.
void startDay(World& world, Account& account);

/// Stops short of what the client's numbers can hold.
void earn(int& balance, int amount);

/// Refuses when the balance is short.
void spend(int& balance, int price);

/// Spends gold, the gifted part first.
void spendGold(Account& account, int price);

void gainExperience(const Rules& rules, Account& account, int amount);
void setRating(Account& account, int rating);

/// A first copy opens the card at level 1, and still counts towards its upgrade.
void addCopies(Account& account, int cardId, int count);

std::vector<CardLevel> fightDeck(const Account& account);

/// Replaces the collection and all three decks.
void equip(Account& account, const std::vector<CardLevel>& deck);

int progressOf(const Account& account, Measure measure);
int completedLevels(const Account& account, const Achievement& achievement);
int claimedLevels(const Account& account, const Achievement& achievement);

/// The `count` of the entry with that id, which is added if there is none.
template <class Entry>
int& countOf(std::vector<Entry>& entries, int id) {
    for (Entry& entry : entries) {
        if (entry.id == id) return entry.count;
    }
    return entries.emplace_back(Entry{.id = id}).count;
}

}
