#pragma once

// The deck every demo match deals from.

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace demo {

// The card ids 0 .. size-1 in the order `random` shuffles them.
inline std::vector<int> shuffledDeck(int size, std::mt19937& random)
{
    std::vector<int> deck(static_cast<size_t>(size));
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

} // namespace demo
