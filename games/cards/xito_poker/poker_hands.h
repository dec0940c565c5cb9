#pragma once

// Poker hands on card ids alone, as both poker tables name and rank them: the Vietnamese name of
// a hand of any size (the own hand at Xì tố grows one card at a time), and the value of five
// cards, best of five to seven, that decides a showdown. Plain C++, shared by the tables and the
// demo server. The ace is high, and also low in the straight ace to five.

#include <array>
#include <compare>
#include <span>
#include <string>
#include <vector>

namespace games::cards::xito_poker::hands {

enum class Kind {
    HighCard,
    OnePair,
    TwoPairs,
    Three,
    Straight,
    Flush,
    FullHouse,
    Four,
    StraightFlush,
};

// Kind first, then the ranks that break a tie, highest first (2 = 2 ... 14 = the ace; the
// straight ace to five counts its five as the top).
struct Value {
    Kind kind = Kind::HighCard;
    std::array<int, 5> ranks{};
    auto operator<=>(const Value&) const = default;
};

struct Best {
    Value value;
    std::vector<int> cards; // the five cards making it, as given
};

// The name the tables show: "Thùng phá sảnh", "Tứ quý", "Cù lũ", "Thùng", "Sảnh", "Sám cô",
// "Thú", "Đôi" or "Mậu thầu" for five cards; below five, only what so few cards can hold:
// "Tứ" (four of a rank), "Sám cô", "Thú" (two pairs), "Đôi", else "Mậu thầu". Ids outside
// 0..51 and repeats are left out first. UTF-8.
std::string handName(std::span<const int> ids);

// The value of exactly five distinct valid cards.
Value valueOfFive(std::span<const int, 5> ids);
// The best five of five to seven cards; fewer than five: the value of what there is, with
// no straight or flush (the open cards of a stud hand before the last deal). Bad ids and
// repeats are left out.
Best best(std::span<const int> ids);

} // namespace games::cards::xito_poker::hands
