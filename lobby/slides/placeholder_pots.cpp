/*
 * Serves the made-up values by level and game position from two arrays, as level 500 covers three
 * games and is kept apart from the three values a game has for the other levels.
 */
#include "lobby/slides/placeholder_pots.h"

#include <cstddef>

namespace lobby {

const std::vector<int>& SlidePlaceholderPots::order(int level)
{
    static const std::array<std::vector<int>, 4> orders{{
        {6, 5, 3, 2, 4, 1, 0},
        {0, 2, 1},
        {1, 0, 5, 4, 2, 3, 6},
        {2, 4, 1, 3, 0, 6, 5},
    }};
    // Static as well, so that the reference returned for an out-of-range level stays valid.
    static const std::vector<int> none;
    if (level < 0 || level >= int(orders.size()))
        return none;
    return orders[std::size_t(level)];
}

std::int32_t SlidePlaceholderPots::step(int level)
{
    switch (level) {
    case 0:
        return 10;
    case 1:
        return 50;
    case 2:
        return 100;
    default:
        return 1000;
    }
}

std::int32_t* SlidePlaceholderPots::value(int level, int game)
{
    if (level == 1)
        return game >= 0 && game < int(top500.size()) ? &top500[std::size_t(game)] : nullptr;
    if (level < 0 || level > 3 || game < 0 || game >= 7)
        return nullptr;
    // Level positions 0, 2, 3 read the first, second and third value of the game.
    const int k = level == 0 ? 0 : level - 1;
    // Game 1 at level 2 gives k = 1 and index 3 * 1 + 1 = 4, which starts as 9810709.
    return &topPots[std::size_t(3 * game + k)];
}

} // namespace lobby
