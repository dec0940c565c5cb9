#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lobby {

// The top slide's made-up pots for a player not logged in: working copies that grow in place
// while shown, so the rows keep their order.
struct SlidePlaceholderPots {
    // Three per game position, in the order 100, 1000, 10000.
    std::array<std::int32_t, 21> topPots{535051, 9249616, 80071503, 550025,  9810709, 98206844, 777215,
                                         6377172, 117320110, 824931, 6207840, 93067324, 667659,  8171007,
                                         108177596, 965979, 8435642, 70763592, 987358, 5463971, 75903864};
    // Game positions 0..2 at level 500.
    std::array<std::int32_t, 3> top500{5578442, 4149930, 4755536};

    // The games shown at a level position (0..3), in falling order of their values.
    static const std::vector<int>& order(int level);
    // How much each value grows a second at a level position.
    static std::int32_t step(int level);
    // The value of game position `game` at a level position; null when there is none.
    std::int32_t* value(int level, int game);
};

} // namespace lobby
