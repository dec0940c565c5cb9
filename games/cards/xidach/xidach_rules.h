#pragma once

// The rules of Xì dách on card ids alone: what a hand is worth, how a player's hand settles
// against the dealer's, what a bot does. Plain C++, shared by the table and the demo server.

#include <cstdint>
#include <span>
#include <string>

namespace games::cards::xidach::rules {

inline constexpr int kDeckSize = 52;
inline constexpr int kFirstCards = 2;
inline constexpr int kMaxCards = 5;
// A hand below this is "non" (too young to stay).
inline constexpr int kEnough = 16;
inline constexpr int kLimit = 21;
// Bots take cards while their points are below this.
inline constexpr int kBotStays = 15;

bool isCard(int card);
// Two to ten their number, J Q K ten, the ace one (hands may count it higher).
int baseValue(int card);
bool isAce(int card);

enum class Standing {
    Under,    // non: below kEnough
    Enough,   // đủ: kEnough to kLimit
    Bust,     // quắc: above kLimit
    FiveCard, // ngũ linh: five cards within kLimit
    XiLat,    // an ace and a ten-valued card
    XiBang,   // two aces
};

struct Hand {
    Standing standing = Standing::Under;
    int points = 0;
    int cards = 0;
    bool operator==(const Hand&) const = default;
};

// The best total within kLimit (an ace counts 11, 10 or 1 in two cards, 10 or 1 in three, 1
// in more), else the lowest. Ids outside the deck count nothing.
int points(std::span<const int> cards);
Hand judge(std::span<const int> cards);

// The point key the table shows for a hand: "point20" xì bàng, "point10" xì lát, "point5" ngũ
// linh, "point-1" twenty-one, "point0" đủ, "point-2" quắc, "point-3" non.
std::string pointKey(const Hand& hand);

enum class Outcome { Win, Draw, Loss };

// The player's result against the dealer. Non and quắc lose unless the dealer's hand is the
// same kind (a draw); a standing hand beats a dealer's non or quắc; otherwise the higher kind
// wins, đủ against đủ by points, ngũ linh against ngũ linh by the lower points.
Outcome settle(const Hand& player, const Hand& dealer);
// A win with xì bàng or ngũ linh is paid twice.
int multiplier(const Hand& winner);
// What the player's bet brings them: +bet × the player's multiplier on a win, -bet × the
// dealer's on a loss, 0 on a draw.
std::int64_t payout(const Hand& player, const Hand& dealer, std::int64_t bet);

// A bot takes another card while below kBotStays and short of kMaxCards.
bool botHits(const Hand& hand);

} // namespace games::cards::xidach::rules
